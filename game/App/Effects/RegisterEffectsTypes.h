#pragma once
// Makes the effects manager ("EffectsManager") and its pools ("EffectsList") known to
// templates, with the particle system they play. Safe to call more than once.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterEffectsTypes(reflect::Registry& registry);

}  // namespace Brodix
