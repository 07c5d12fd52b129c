/*
 * Turns waypoint transforms into cached positions, running distances and a list of curve points.
 * BuildCurve refreshes the cache first, because the route length and the spline samples are read
 * from it, and then fills the curve in the way the route type asks. GetRoutePosition answers from
 * the same cache, and leaves the indices and blend factor of its last query in member fields, so
 * even a query changes the object.
 */
#include "game/Sewing/Route/WaypointCircuit.h"

#include "platform/base/Log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Brodix {

namespace {
// `from` moved towards `to` by at most `distance`; a longer move stops on `to`.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float distance) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    // The zero-length test matters for a negative distance, where the first test fails and the
    // division below would be by zero.
    if (len <= distance || len == 0.0f) return to;
    return from + d / len * distance;
}

int ClampSetting(int value, int lo, int hi, const char* field, const std::string& where) {
    if (value >= lo && value <= hi) return value;
    engine::Log::Error("route {0}: {1} {2} is outside {3}..{4}, {5} is used", where, field, value, lo, hi,
                       std::clamp(value, lo, hi));
    return std::clamp(value, lo, hi);
}

// C++ keeps the sign of the dividend in %, so n is added back: Wrap(-1, 5) goes -1, 4, 4.
int Wrap(int i, int n) { return ((i % n) + n) % n; }
}  // namespace

void WaypointCircuit::Awake() {
    if (_waypointList._items.size() > 1) CachePositionsAndDistances();
    _numPoints = static_cast<int>(_waypointList._items.size());
    BuildCurve();
}

glm::vec3 WaypointCircuit::WaypointPosition(int index) const {
    const engine::Transform* t = _waypointList._items[static_cast<std::size_t>(index)].get();
    return t ? t->position() : glm::vec3(0.0f);
}

void WaypointCircuit::CachePositionsAndDistances() {
    const int n = static_cast<int>(_waypointList._items.size());
    // The extra entry closes the loop: entry n repeats waypoint 0 and holds the full loop length.
    // Three waypoints with legs 3, 4 and 5 give distances 0, 3, 7, 12.
    _points.assign(static_cast<std::size_t>(n) + 1, glm::vec3(0.0f));
    _distances.assign(static_cast<std::size_t>(n) + 1, 0.0f);
    if (n == 0) return;
    float accumulated = 0.0f;
    for (int i = 0; i <= n; ++i) {
        const engine::Transform* a = _waypointList._items[static_cast<std::size_t>(i % n)].get();
        const engine::Transform* b = _waypointList._items[static_cast<std::size_t>((i + 1) % n)].get();
        if (!a || !b) continue;
        _points[static_cast<std::size_t>(i)] = a->position();
        _distances[static_cast<std::size_t>(i)] = accumulated;
        accumulated += glm::distance(a->position(), b->position());
    }
}

void WaypointCircuit::BuildCurve() {
    _curvePoints.clear();
    const int n = static_cast<int>(_waypointList._items.size());
    _numPoints = n;
    if (n < 2) return;
    CachePositionsAndDistances();
    // With those legs a closed route is 12 long, while an open one leaves out the leg back to the
    // start and is 7 long.
    _length = _circuit ? _distances[static_cast<std::size_t>(n)] : _distances[static_cast<std::size_t>(n - 1)];
    switch (_routeType) {
        case RouteType::Plain:
            for (int i = 0; i < n; ++i) {
                if (_waypointList._items[static_cast<std::size_t>(i)]) _curvePoints.push_back(WaypointPosition(i));
            }
            break;
        case RouteType::External: BuildExternal(); break;
        case RouteType::Internal: BuildInternal(); break;
    }
}

void WaypointCircuit::BuildExternal() {
    if (!(_length > 0.0f)) return;
    const int samples = ClampSetting(_curveSmoothing, 4, 50, "_curveSmoothing", name());
    const float step = _length / static_cast<float>(samples);
    // The end of the route itself is not meant to be sampled: length 100 with 50 samples gives 0,
    // 2, ... 98. On a closed route the end would repeat the first point.
    for (int k = 0; static_cast<float>(k) * step < _length; ++k) {
        _curvePoints.push_back(GetRoutePosition(static_cast<float>(k) * step));
    }
}

void WaypointCircuit::BuildInternal() {
    const int n = static_cast<int>(_waypointList._items.size());
    const int k = ClampSetting(_curveSmoothingInternal, 4, 50, "_curveSmoothingInternal", name());
    std::vector<glm::vec3> corner(static_cast<std::size_t>(k));
    // An open route has no corner at its first waypoint. At its last one `next` is the waypoint
    // itself, so the curve there finishes exactly on it.
    for (int i = _circuit ? 0 : 1; i < n; ++i) {
        const glm::vec3 p = WaypointPosition(i);
        const int next = i + 1 < n ? i + 1 : (_circuit ? 0 : i);
        const int previous = i > 0 ? i - 1 : n - 1;
        _curveStartPoint = MoveTowards(p, WaypointPosition(next), _entryDistance);
        _curveEndPoint = MoveTowards(p, WaypointPosition(previous), _exitDistance);
        for (int j = 0; j < k; ++j) {
            // The clamp to at least 4 points keeps k - 1 above zero. For a corner at the origin
            // with neighbours at (10, 0) and (0, 10) and both distances 2, the curve runs from (2,
            // 0) to (0, 2) and passes (0.5, 0.5) halfway.
            const float t = static_cast<float>(j) / static_cast<float>(k - 1);
            corner[static_cast<std::size_t>(j)] =
                (1.0f - t) * (1.0f - t) * _curveStartPoint + 2.0f * t * (1.0f - t) * p + t * t * _curveEndPoint;
        }
        // The corner was computed from the next waypoint's side back to the previous one's, so it
        // is appended in reverse to follow the travel direction.
        _curvePoints.insert(_curvePoints.end(), corner.rbegin(), corner.rend());
    }
}

glm::vec3 WaypointCircuit::GetRoutePosition(float dist) {
    const int n = _numPoints;
    if (n < 2 || _points.size() != static_cast<std::size_t>(n) + 1) return _points.empty() ? glm::vec3(0.0f) : _points[0];
    // A route of no length has one position; an unusable distance reads as its start.
    if (!(_length > 0.0f) || !std::isfinite(dist)) return _points[0];
    // Taking the floor also wraps negative distances: -1 on a route of length 10 becomes 9. The
    // clamp below absorbs rounding at the ends.
    dist = dist - _length * std::floor(dist / _length);
    dist = std::clamp(dist, 0.0f, _length);

    int point = n;
    for (int i = 0; i <= n; ++i) {
        // Finds the first entry at or beyond `dist`. With distances 0, 3, 7, 12 a `dist` of 5
        // stops at entry 2, between 3 and 7, so the blend factor is 0.5.
        if (!(_distances[static_cast<std::size_t>(i)] < dist)) {
            point = i;
            break;
        }
    }
    _p1N = Wrap(point - 1, n);
    _p2N = point;
    const float d1 = _distances[static_cast<std::size_t>(_p1N)];
    const float d2 = _distances[static_cast<std::size_t>(_p2N)];
    // At distance 0 `point` is 0 and the previous index wraps to n - 1; both differences are then
    // equal, the factor is 1 and the result is waypoint 0.
    _i = d1 == d2 ? 0.0f : std::clamp((dist - d1) / (d2 - d1), 0.0f, 1.0f);

    if (_routeType == RouteType::External) {
        _p0N = Wrap(point - 2, n);
        _p2N = Wrap(point, n);
        _p3N = Wrap(point + 1, n);
        _p0 = _points[static_cast<std::size_t>(_p0N)];
        _p1 = _points[static_cast<std::size_t>(_p1N)];
        _p2 = _points[static_cast<std::size_t>(_p2N)];
        _p3 = _points[static_cast<std::size_t>(_p3N)];
        const float i = _i, i2 = i * i, i3 = i2 * i;
        // Catmull-Rom blend: factor 0 gives `_p1` and 1 gives `_p2`, so the curve passes through
        // the waypoints. The factor comes from straight-leg distances, not from the length of the
        // spline.
        return 0.5f * (2.0f * _p1 + (_p2 - _p0) * i + (2.0f * _p0 - 5.0f * _p1 + 4.0f * _p2 - _p3) * i2 +
                       (-_p0 + 3.0f * _p1 - 3.0f * _p2 + _p3) * i3);
    }
    const glm::vec3 a = _points[static_cast<std::size_t>(_p1N)];
    const glm::vec3 b = _points[static_cast<std::size_t>(point)];
    return a + (b - a) * _i;
}

RoutePoint WaypointCircuit::GetRoutePoint(float dist) {
    const glm::vec3 p1 = GetRoutePosition(dist);
    const glm::vec3 p2 = GetRoutePosition(dist + 0.1f);
    const glm::vec3 delta = p2 - p1;
    const float len = glm::length(delta);
    return RoutePoint(p1, len < 0.00001f ? glm::vec3(0.0f) : delta / len);
}

}  // namespace Brodix
