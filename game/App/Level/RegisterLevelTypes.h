#pragma once
// Registers the in-level buttons, the level manager's host and the HUD views by their full
// names, so templates can name them.
namespace reflect {
class Registry;
}

namespace Brodix {

void RegisterLevelTypes(reflect::Registry& registry);

}  // namespace Brodix
