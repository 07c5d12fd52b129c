/*
 * Drives a mover through a private copy of a route's curve points. Update feeds the current point
 * to the mover, whose arrival event leads to GetNextPoint, which picks the next target or ends the
 * flight. Start clears the moving flag, so BeginMove has to come after it.
 */
#include "game/Sewing/Route/WayPointControl.h"

#include "game/Sewing/Route/Mover.h"
#include "game/Sewing/Route/WaypointCircuit.h"
#include "platform/base/Log.h"

namespace Brodix {

void WayPointControl::TakeRoutePoints() {
    const WaypointCircuit* route = _currentWaypoint.get();
    // The points are copied, so rebuilding the route's curve affects the next flight and not the
    // one in progress.
    _points = route ? route->curvePoints() : std::vector<glm::vec3>{};
    _pointIndex = 0;
    if (!_points.empty()) _currentPoint = _points.front();
}

void WayPointControl::Start() {
    _isMove = false;
    _currentWaypoint = _waypoints;
    TakeRoutePoints();
}

void WayPointControl::OnEnable() {
    if (Mover* mover = _objectMove.get()) {
        engine::Ref<WayPointControl> self(this);
        arrival_ = mover->OnEndOfRoad.Add(self, [self] {
            if (WayPointControl* control = self.get()) control->GetNextPoint();
        });
    }
}

void WayPointControl::OnDisable() {
    // The handle belongs to the mover seen in OnEnable, so `_objectMove` must not be swapped while
    // this component is enabled.
    if (Mover* mover = _objectMove.get()) mover->OnEndOfRoad.Remove(arrival_);
    arrival_ = {};
}

void WayPointControl::SetSpeedMover(float value) {
    if (Mover* mover = _objectMove.get()) mover->SetSpeed(value);
}

bool WayPointControl::BeginMove() {
    if (!_currentWaypoint) _currentWaypoint = _waypoints;
    TakeRoutePoints();
    if (_points.empty() || !_objectMove) {
        engine::Log::Error("comet {0} cannot fly: {1}", name(),
                           _objectMove ? "its route has no curve points (it needs two waypoints or more)"
                                       : "it has no mover");
        _isMove = false;
        return false;
    }
    _isMove = true;
    return true;
}

void WayPointControl::Update() {
    if (!_isMove) return;
    if (Mover* mover = _objectMove.get()) mover->Move(_currentPoint);
}

void WayPointControl::GetNextPoint() {
    if (!_isMove) return;
    // Reaching the first point counts as an arrival too: with 3 points, arrivals one and two set
    // indices 1 and 2, and the third ends the path.
    if (_pointIndex >= static_cast<int>(_points.size()) - 1) {
        EndPath();
        return;
    }
    ++_pointIndex;
    _currentPoint = _points[static_cast<std::size_t>(_pointIndex)];
    const WaypointCircuit* route = _currentWaypoint.get();
    if (route && !route->Circuit()) NextPoint.Invoke();
}

void WayPointControl::EndPath() {
    // The flag drops before EndPoint is raised, so a listener sees an idle flight and may call
    // BeginMove; the reload below then still leaves it at the first point.
    _isMove = false;
    EndPoint.Invoke();
    TakeRoutePoints();
}

}  // namespace Brodix
