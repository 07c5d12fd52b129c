#pragma once
// Makes the game's sound types known to templates: the sound and music managers, the button
// click sound, the two settings switches, the audio clip record and the placement enum (with
// the platform's audio source and clip fields). Safe to call more than once.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterSoundTypes(reflect::Registry& registry);

}  // namespace Brodix
