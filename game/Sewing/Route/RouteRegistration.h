#pragma once
// Makes the comet route's components (WaypointCircuit, WayPointControl, Mover) creatable by
// name in templates.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterRouteTypes(reflect::Registry& registry);

}  // namespace Brodix
