// Line drawing base: the spine's segment rule and length cut, smoothing choices and
// parameters, the Catmull-Rom curve, and the painter's plane point.
#include "game/Line/LineConfig.h"
#include "game/Line/LineCurves.h"
#include "game/Line/LinePainter.h"
#include "game/Line/LinePainterSmoothener.h"
#include "game/Line/LinePainterSpine.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/Camera.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Holds one spine whose own transform is the pen: Pen moves it, CheckForAddPoint samples where it
// is, and DragTo repeats the pair along a straight path. The stroke tests set the limits and the
// pen's start, call Init, then drag and read back points and CurrentLength. The other tests fill
// the points by hand, call the static helpers, or add a painter to the same object. The engine
// owns the scene, so spine is valid only until TearDown.
class LineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        eng = std::make_unique<engine::Engine>();
        auto& o = engine::SceneObject::Create("Line");
        spine = &o.AddComponent<Line::LinePainterSpine>();
    }
    void TearDown() override { eng.reset(); }
    void Pen(float x, float y) { spine->transform().SetPosition({x, y, 0}); }
    // Drags the pen along a straight path in small steps, as frames would.
    void DragTo(glm::vec2 from, glm::vec2 to, int steps) {
        // Starts at 1 because the pen already stands at `from`; the last step has a factor of
        // exactly 1, so the stroke ends on `to`.
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division in floats; in integers it would give 0 until the last
            // step and the pen would jump.
            const glm::vec2 p = from + (to - from) * (static_cast<float>(i) / steps);
            Pen(p.x, p.y);
            spine->CheckForAddPoint();
        }
    }

    std::unique_ptr<engine::Engine> eng;
    Line::LinePainterSpine* spine = nullptr;
};

TEST_F(LineTest, LongStrokeKeepsTheNewestMaxLengthOnTheOldPath) {
    spine->maxLength = 10.0f;
    Pen(0, 0);
    spine->Init();
    // Both legs move 0.1 unit a step, so the cut is made many times during the stroke, not once at
    // its end.
    DragTo({0, 0}, {15, 0}, 150);
    DragTo({15, 0}, {15, 10}, 100);  // 25 units drawn in all
    EXPECT_NEAR(spine->CurrentLength(), 10.0f, 1e-3f);
    const glm::vec3 oldest = spine->points.front();
    // The newest 10 units run from (15, 10) down to (15, 0): the oldest kept point lies there.
    EXPECT_NEAR(oldest.x, 15.0f, 1e-3f);
    EXPECT_NEAR(oldest.y, 0.0f, 1e-3f);
    // Compared exactly: the length is taken off the old end, and the newest point stays on the
    // pen.
    EXPECT_EQ(spine->points.back(), glm::vec3(15, 10, 0));
}

TEST_F(LineTest, PenJumpAddsWholeSegmentsAndEndsOnThePen) {
    spine->segmentLength = 1.0f;
    spine->isEndless = true;
    Pen(0, 0);
    spine->Init();
    Pen(3.5f, 0);
    // One call covers the whole jump: 3.5 at segment length 1 gives points at 1, 2 and 3, and the
    // last 0.5 is closed by a shorter segment.
    spine->CheckForAddPoint();
    ASSERT_EQ(spine->points.size(), 5u);  // start, three segment points, pen
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(spine->points[static_cast<std::size_t>(i)].x, static_cast<float>(i), 1e-5f);
    EXPECT_EQ(spine->points.back(), glm::vec3(3.5f, 0, 0));
    EXPECT_NEAR(spine->CurrentLength(), 3.5f, 1e-5f);
}

TEST_F(LineTest, SmoothTypeChoosesTheSmoothPoints) {
    auto& cfgObject = engine::SceneObject::Create("Config");
    auto& config = cfgObject.AddComponent<Line::LineConfig>();
    // CalcSmoothPoints isn't handed a config, so the changes below reach it only if the static
    // instance is this one.
    ASSERT_EQ(Line::LineConfig::instance(), &config);
    spine->points = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    spine->UseSmoothPoints = true;

    config.smoothType = 0;
    EXPECT_EQ(spine->CalcSmoothPoints(5), spine->points);
    config.smoothType = 1;
    // Five steps for each of the three gaps, plus the final point: 16.
    EXPECT_EQ(spine->CalcSmoothPoints(5).size(), 3u * 5u + 1u);
    // Type 2 spaces points by distance, not by gap: three legs of 1.414 units at 0.15 make about
    // 28 steps, so the bound of 20 leaves slack.
    config.smoothType = 2;
    const auto resampled = spine->CalcSmoothPoints(5);
    EXPECT_GT(resampled.size(), 20u);  // about 4.24 units at 0.15
    EXPECT_EQ(resampled.front(), spine->points.front());
    EXPECT_EQ(resampled.back(), spine->points.back());
}

TEST_F(LineTest, SmoothParamsFollowTheSpeedRange) {
    struct Case {
        float speed, segment;
        int smooth;
    } cases[] = {{0, 1.0f, 5}, {15, 1.0f, 5}, {100, 8.65f, 9}, {1000, 10.0f, 10}};
    for (const auto& c : cases) {  // without a config: its defaults
        const auto info = Line::Utils::LinePainterSmoothener::CalcSmoothParams(c.speed);
        EXPECT_NEAR(info.segmentLength, c.segment, 1e-4f) << c.speed;
        EXPECT_EQ(info.smooth, c.smooth) << c.speed;
    }
}

TEST(LineCurves, CatmullRomPassesThroughEveryPoint) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {1, 2, 0}, {3, 1, 0}, {4, 3, 0}};
    const auto curve = Line::Utils::CatmullRom(points, 4);
    // Three gaps of 4 steps plus the end make 13, which puts input point i at index i * 4.
    ASSERT_EQ(curve.size(), 13u);
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_LT(glm::length(curve[i * 4] - points[i]), 1e-5f) << i;
    EXPECT_EQ(Line::Utils::CatmullRom({{0, 0, 0}, {1, 0, 0}}, 4).size(), 2u);  // too short: unchanged
}

TEST_F(LineTest, TouchPointIsOnThePlaneOrZero) {
    auto& camObject = engine::SceneObject::Create("Camera");
    camObject.transform().SetPosition({1, 2, -10});
    auto& cam = camObject.AddComponent<render::Camera>();
    cam.orthographic = true;
    auto& painter = spine->gameObject().AddComponent<Line::LinePainter>();
    painter.Init(&cam);
    // Taking the screen point from the camera itself keeps the test independent of the screen
    // size.
    const glm::vec3 centre = cam.WorldToScreenPoint({1, 2, 0});
    const glm::vec3 hit = painter.GetTouchPoint(centre);
    EXPECT_NEAR(hit.x, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.y, 2.0f, 1e-3f);
    EXPECT_EQ(hit.z, 0.0f);

    // The view ray now runs parallel to the z = 0 plane and never meets it, so there is no hit to
    // return.
    camObject.transform().SetEulerAngles({0, 90, 0});  // looking along the plane
    EXPECT_EQ(painter.GetTouchPoint(centre), glm::vec3(0.0f));
    painter.Init(nullptr);
    EXPECT_EQ(painter.GetTouchPoint(centre), glm::vec3(0.0f));
}

}  // namespace
