// The comet route: curve points by route kind, the flight's events in order with at least one
// frame per curve point, and routes too short to fly.
#include "game/Sewing/Route/Mover.h"
#include "game/Sewing/Route/RouteRegistration.h"
#include "game/Sewing/Route/WayPointControl.h"
#include "game/Sewing/Route/WaypointCircuit.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Brodix::RouteType;

// Each test gets a new engine with a fixed 1/60 s step, so frame numbers and travelled distances
// are repeatable. Route() builds a path, Comet() puts a flier on it and records its events, and
// Steps() advances the engine. Tests call BeginMove() between these and then compare the recorded
// events and positions.
class RouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        Brodix::RegisterRouteTypes(reflect::Registry::Default());
        eng = std::make_unique<engine::Engine>();
    }
    // The engine goes first, while the fixed step is still in force. The step is static state that
    // would outlive the fixture, so it is set back to 0 for whatever runs next.
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    // A route through points, built at its creation (the waypoints exist first).
    Brodix::WaypointCircuit& Route(const std::vector<glm::vec3>& at, RouteType type, bool circuit) {
        auto& holder = engine::SceneObject::Create("Route");
        // The holder stays inactive while the component is added and filled, because the curve is
        // built on activation. Activated earlier, the route would be built from an empty waypoint
        // list and default settings.
        holder.SetActive(false);
        auto& route = holder.AddComponent<Brodix::WaypointCircuit>();
        route._routeType = type;
        route._circuit = circuit;
        for (std::size_t i = 0; i < at.size(); ++i) {
            auto& w = engine::SceneObject::Create("W" + std::to_string(i));
            w.transform().SetPosition(at[i]);
            route._waypointList._items.emplace_back(&w.transform());
        }
        holder.SetActive(true);
        return route;
    }
    // The event handlers keep a raw pointer to this record, so it must outlive any step in which
    // its comet can raise an event.
    struct Flight {
        Brodix::WayPointControl* control;
        Brodix::Mover* mover;
        std::vector<std::string> events;  // "next@frame" / "end@frame"
    };
    std::unique_ptr<Flight> Comet(Brodix::WaypointCircuit& route, float speed) {
        auto flight = std::make_unique<Flight>();
        auto& comet = engine::SceneObject::Create("Comet");
        flight->mover = &comet.AddComponent<Brodix::Mover>();
        flight->mover->_speedMove = speed;
        flight->control = &comet.AddComponent<Brodix::WayPointControl>();
        flight->control->_waypoints = &route;
        flight->control->_objectMove = flight->mover;
        // AddComponent ran OnEnable before the mover was named: subscribe again.
        comet.SetActive(false);
        comet.SetActive(true);
        // The record lives on the heap, so the captured pointer stays valid when the unique_ptr is
        // returned to the test.
        Flight* f = flight.get();
        f->control->NextPoint.Add([f] { f->events.push_back("next@" + std::to_string(engine::Time::frameCount())); });
        f->control->EndPoint.Add([f] { f->events.push_back("end@" + std::to_string(engine::Time::frameCount())); });
        return flight;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    std::unique_ptr<engine::Engine> eng;
};

// A 3-4-5 right triangle: the legs add up to 7 for an open route, and the closing edge of 5 makes
// a circuit 12 long.
const std::vector<glm::vec3> kAbc = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};

TEST_F(RouteTest, CurvePointsByKind) {
    struct Case {
        RouteType type;
        bool circuit;
        std::size_t points;
    } cases[] = {
        {RouteType::Plain, false, 3},     // the waypoints themselves
        {RouteType::Plain, true, 3},
        {RouteType::External, true, 50},  // _curveSmoothing samples over the closed loop
        {RouteType::Internal, false, 20}, // waypoint 0 skipped on an open route, 10 per corner
        {RouteType::Internal, true, 30},
    };
    for (const Case& c : cases) {
        // The trace number joins both settings: the last digit is 1 for a circuit and 0 for an
        // open route, the digits before it are the route type.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.circuit);
        auto& route = Route(kAbc, c.type, c.circuit);
        EXPECT_EQ(route.curvePoints().size(), c.points);
        EXPECT_FLOAT_EQ(route._length, c.circuit ? 12.0f : 7.0f);
    }
    auto& plain = Route(kAbc, RouteType::Plain, false);
    for (std::size_t i = 0; i < kAbc.size(); ++i) EXPECT_EQ(plain.curvePoints()[i], kAbc[i]);
}

TEST_F(RouteTest, ExternalCircuitPositionsStartAtTheFirstWaypointAndWrap) {
    auto& route = Route(kAbc, RouteType::External, true);
    EXPECT_LT(glm::distance(route.GetRoutePosition(0.0f), kAbc[0]), 1e-5f);
    EXPECT_LT(glm::distance(route.GetRoutePosition(3.0f), kAbc[1]), 1e-5f);
    // Distances wrap at the circuit's length of 12: 15 - 12 = 3 and -9 + 12 = 3, so both must give
    // the second waypoint's position.
    EXPECT_LT(glm::distance(route.GetRoutePosition(12.0f + 3.0f), route.GetRoutePosition(3.0f)), 1e-4f);
    EXPECT_LT(glm::distance(route.GetRoutePosition(-9.0f), route.GetRoutePosition(3.0f)), 1e-4f);
    const Brodix::RoutePoint p = route.GetRoutePoint(1.0f);
    EXPECT_NEAR(glm::length(p._direction), 1.0f, 1e-4f);
}

TEST_F(RouteTest, OpenPlainRouteRaisesNextAtEachArrivalThenEndAtTheLastWithAFramePerPoint) {
    auto& route = Route(kAbc, RouteType::Plain, false);
    auto flight = Comet(route, 1000.0f);  // far faster than one point a frame
    // The comet starts on the first point, raised by the 0.5 offset, so the arrival at A falls in
    // the first step after BeginMove().
    flight->control->transform().SetPosition({0.0f, 0.5f, 0.0f});
    Steps(1);
    ASSERT_TRUE(flight->control->BeginMove());
    // Read after BeginMove() and before the next step, so the first frame of the flight is begun +
    // 1.
    const int begun = engine::Time::frameCount();
    Steps(10);
    ASSERT_EQ(flight->events.size(), 3u);
    // A (target B), B (target C), then only the end at C: one arrival a frame at most.
    EXPECT_EQ(flight->events[0], "next@" + std::to_string(begun + 1));
    EXPECT_EQ(flight->events[1], "next@" + std::to_string(begun + 2));
    EXPECT_EQ(flight->events[2], "end@" + std::to_string(begun + 3));
    // With the default offset the comet travels 0.5 above the route.
    EXPECT_LT(glm::distance(flight->control->transform().position(), kAbc[2] + glm::vec3(0, 0.5f, 0)), 1e-4f);
    EXPECT_FALSE(flight->control->isMoving());
}

TEST_F(RouteTest, CircuitOfTheSamePointsRaisesNoNextAndEndsAtTheLastPoint) {
    auto& route = Route(kAbc, RouteType::Plain, true);
    auto flight = Comet(route, 2.0f);
    Steps(1);
    ASSERT_TRUE(flight->control->BeginMove());
    // Eight seconds of game time at 60 steps a second. The test fixes which event comes and how
    // many, not the frame it comes in.
    Steps(60 * 8);
    ASSERT_EQ(flight->events.size(), 1u);
    // rfind with position 0 matches only at the start of the string, so this checks the event's
    // kind and ignores its frame number.
    EXPECT_EQ(flight->events[0].rfind("end@", 0), 0u);
    // The mover's own position is compared with the bare route point, whereas the open-route test
    // finds the transform 0.5 above it.
    EXPECT_LT(glm::distance(flight->mover->Position(), kAbc[2]), 1e-3f);
    // Ready for the next flight, from the first point.
    EXPECT_EQ(flight->control->_currentPoint, kAbc[0]);
}

TEST_F(RouteTest, RoutesWithFewerThanTwoWaypointsHaveNoCurveAndCannotBeFlown) {
    for (std::size_t n : {0u, 1u}) {
        SCOPED_TRACE(n);
        auto& route = Route(std::vector<glm::vec3>(kAbc.begin(), kAbc.begin() + static_cast<long>(n)), RouteType::Plain, false);
        EXPECT_TRUE(route.curvePoints().empty());
        // With no waypoint the position is the origin; with one, the distance makes no difference,
        // so 5 and 0 give the same point.
        EXPECT_EQ(route.GetRoutePosition(5.0f), n == 0 ? glm::vec3(0.0f) : route.GetRoutePosition(0.0f));
        auto flight = Comet(route, 5.0f);
        Steps(1);
        const glm::vec3 before = flight->control->transform().position();
        EXPECT_FALSE(flight->control->BeginMove());
        Steps(5);
        // A refused BeginMove() must leave no trace: after five more steps the comet has neither
        // moved nor raised an event.
        EXPECT_EQ(flight->control->transform().position(), before);
        EXPECT_TRUE(flight->events.empty());
    }
}

TEST_F(RouteTest, ASettingOutsideItsRangeIsClampedNotDividedBy) {
    auto& holder = engine::SceneObject::Create("Route");
    holder.SetActive(false);
    auto& route = holder.AddComponent<Brodix::WaypointCircuit>();
    // Set before activation so that the build sees the zero. The curve must still come out with 4
    // points, and a division by zero would show up as non-finite coordinates.
    route._curveSmoothing = 0;
    for (std::size_t i = 0; i < kAbc.size(); ++i) route._waypointList._items.emplace_back(&engine::SceneObject::Create("W").transform());
    // Positions may be set after the waypoints are listed, because the route holds their
    // transforms and is not built until the holder is activated below.
    for (std::size_t i = 0; i < kAbc.size(); ++i) route._waypointList._items[i]->SetPosition(kAbc[i]);
    holder.SetActive(true);
    EXPECT_EQ(route.curvePoints().size(), 4u);
    for (const glm::vec3& p : route.curvePoints()) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
