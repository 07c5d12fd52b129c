#pragma once
// Every type the game's templates and saves name, in one call: the sewing level's types, the
// canvas UI and the toolkit's windows, widgets, tweens, effects, sprites and safe-area
// components, the sound and music managers and the particle effects manager, the coin counter,
// the levels view and its configs, the skin configs and the general balance config. Safe to call
// more than once; scenes call it before they build from templates.
namespace reflect {
class Registry;
}

namespace Brodix {

void RegisterGameTypes(reflect::Registry& registry);

}  // namespace Brodix
