/*
 * Registers the route enum, the waypoint list struct and the three route components with the
 * reflection registry, once.
 */
#include "game/Sewing/Route/RouteRegistration.h"

#include "game/Sewing/Route/Mover.h"
#include "game/Sewing/Route/WayPointControl.h"
#include "game/Sewing/Route/WaypointCircuit.h"
#include "platform/engine/Scene/ComponentTypes.h"

namespace Brodix {

void RegisterRouteTypes(reflect::Registry& registry) {
    // WaypointCircuit stands for the whole set here: once its name is found, a repeated call
    // registers nothing.
    if (engine::ComponentTypes::Find("Brodix.WaypointCircuit")) return;
    registry.Enum<RouteType>("Brodix.RouteType");
    registry.Struct<WaypointCircuit::WaypointList>("Brodix.WaypointCircuit.WaypointList");
    engine::RegisterComponent<WaypointCircuit>(registry, "Brodix.WaypointCircuit");
    engine::RegisterComponent<WayPointControl>(registry, "Brodix.WayPointControl");
    engine::RegisterComponent<Mover>(registry, "Brodix.Mover");
}

}  // namespace Brodix
