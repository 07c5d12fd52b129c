#pragma once
// A route through a list of waypoint transforms. At creation it caches the waypoints' world
// positions and the distance along the route to each, and builds the curve points a comet
// follows (by its RouteType); later movement of the waypoints does not change them. A route
// needs two waypoints or more: with fewer its curve stays empty and every position query
// answers the first waypoint (or the origin).
//
// Whoever fills the waypoint list in code does so before the route's Awake (an object earlier
// in the tree), or calls BuildCurve again.
#include "game/Sewing/Route/RoutePoint.h"
#include "game/Sewing/Route/RouteType.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Brodix {

class WaypointCircuit : public engine::Component {
public:
    struct WaypointList {
        engine::Ref<WaypointCircuit> _circuit;               // back reference (editor drawing)
        std::vector<engine::Ref<engine::Transform>> _items;  // the waypoints in route order
    };

    // --- Template settings ----------------------------------------------------------------
    RouteType _routeType = RouteType::External;
    bool _circuit = true;            // closed: the last waypoint leads back to the first
    float _entryDistance = 2.0f;     // Internal: corner start towards the next waypoint (0..100)
    float _exitDistance = 2.0f;      // Internal: corner end towards the previous one (0..100)
    int _curveSmoothing = 50;        // External: samples along the whole route (4..50)
    int _curveSmoothingInternal = 10;  // Internal: points of each corner curve (4..50)
    bool _isAlwaysDraw = false;      // editor drawing only
    WaypointList _waypointList;

    // --- State, filled by the cache and the curve -----------------------------------------
    float _length = 0.0f;
    int _numPoints = 0;
    std::vector<glm::vec3> _points;   // waypoint positions, one more entry than waypoints
    std::vector<float> _distances;    // distance along the route to each entry of _points
    glm::vec3 _curveStartPoint{0.0f};
    glm::vec3 _curveEndPoint{0.0f};
    int _p0N = 0, _p1N = 0, _p2N = 0, _p3N = 0;
    float _i = 0.0f;
    glm::vec3 _p0{0.0f}, _p1{0.0f}, _p2{0.0f}, _p3{0.0f};
    std::vector<glm::vec3> _curvePoints;

    const std::vector<engine::Ref<engine::Transform>>& WaypointData() const { return _waypointList._items; }
    bool Circuit() const { return _circuit; }
    void SetCircuit(bool circuit) { _circuit = circuit; }
    const std::vector<glm::vec3>& curvePoints() const { return _curvePoints; }

    // The route position `dist` along the route (wrapped into its length).
    glm::vec3 GetRoutePosition(float dist);
    // That position with the unit direction towards the position 0.1 further on.
    RoutePoint GetRoutePoint(float dist);

    // Caches the waypoints and rebuilds the curve points.
    void BuildCurve();

protected:
    void Awake() override;

private:
    void CachePositionsAndDistances();
    void BuildExternal();
    void BuildInternal();
    glm::vec3 WaypointPosition(int index) const;

    BOOST_DESCRIBE_CLASS(WaypointCircuit, (),
                         (_routeType, _circuit, _entryDistance, _exitDistance, _curveSmoothing,
                          _curveSmoothingInternal, _isAlwaysDraw, _waypointList),
                         (), ())
};

BOOST_DESCRIBE_STRUCT(WaypointCircuit::WaypointList, (), (_circuit, _items))

}  // namespace Brodix
