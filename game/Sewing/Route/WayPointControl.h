#pragma once
// Flies a Mover from curve point to curve point of a route. Each arrival sets the next curve
// point as the target; on an open route it then raises NextPoint. Reaching the last curve
// point raises EndPoint and readies the flight to start again from the first. A route without
// curve points cannot be flown: BeginMove then refuses (logged) and nothing moves.
//
// The flight listens to its mover only while this component is enabled on an active object,
// so hiding the comet's object pauses it where it is.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Brodix {

class Mover;
class WaypointCircuit;

class WayPointControl : public engine::Component {
public:
    engine::Ref<WaypointCircuit> _waypoints;
    engine::Ref<Mover> _objectMove;
    bool _isMove = true;  // false from the first frame until a flight starts
    engine::Ref<WaypointCircuit> _currentWaypoint;
    std::vector<glm::vec3> _points;
    glm::vec3 _currentPoint{0.0f};
    int _pointIndex = 0;

    engine::Event<> NextPoint;
    engine::Event<> EndPoint;

    void SetSpeedMover(float value);
    // Starts a flight from the first curve point; false (logged) when the route has none.
    bool BeginMove();
    bool isMoving() const { return _isMove; }

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GetNextPoint();
    void EndPath();
    void TakeRoutePoints();

    engine::EventHandle arrival_;

    BOOST_DESCRIBE_CLASS(WayPointControl, (), (_waypoints, _objectMove), (), ())
};

}  // namespace Brodix
