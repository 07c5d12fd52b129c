#pragma once
// Makes the toys closet's controller known to the game root (which creates one of every
// registered controller class), and the closet's components (toy, star, floor, stars counter,
// camera) known to templates by name.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterClosetTypes(reflect::Registry& registry);

}  // namespace Brodix
