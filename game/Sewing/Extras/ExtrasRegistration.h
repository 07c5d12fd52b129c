#pragma once
// Makes the optional level and main-scene components (the auto-tighten button, the debug
// overlay, the phone manager, the camera's outline switch and the small level components)
// creatable by name in templates; registers the sewing core's types first. Called by whoever
// builds scenes that carry them (the main scene's builder, tests).
#include "platform/reflect/Registry.h"

namespace Sewing {

void RegisterSewingExtrasTypes(reflect::Registry& registry);

}  // namespace Sewing
