// Debug lines: drawn over the scene by the render system and dropped when their time is up.
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugLines.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <array>

using namespace render;

namespace {

// One orthographic camera of size 5 at z -10 over a headless 540 x 960 target: one world unit
// is 96 pixels, the origin is pixel (270, 480); frames advance the clock by 0.25 s.
class DebugLinesTest : public ::testing::Test {
protected:
    // The target and the engine come first because the render system is built from both. The line
    // list, its width and the frame step are static and shared between tests, so they are set here
    // and put back in TearDown.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(0.25f);
        RenderTargetOptions o;
        o.headless = true;
        target = RenderTarget::Create(o);
        ASSERT_TRUE(target);
        eng = std::make_unique<engine::Engine>();
        system = std::make_unique<RenderSystem>(*eng, *target);
        auto& cam = engine::SceneObject::Create("Main Camera");
        cam.transform().SetPosition({0, 0, -10});
        auto& c = cam.AddComponent<Camera>();
        c.orthographic = true;
        c.backgroundColor = Color::White();
        DebugLines::Clear();
        DebugLines::SetWidth(0.1f);
    }
    void TearDown() override {
        DebugLines::Clear();
        DebugLines::SetWidth(0.02f);
        // The system goes before the engine and the target it was built from.
        system.reset();
        eng.reset();
        target.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    std::array<int, 3> AtWorld(float x, float y) {
        auto px = target->ReadPixels();
        // ReadPixels gives rows from the top, so the height is turned over: world (0, 0.5) is 528
        // pixels from the bottom and row 431 from the top.
        int sx = 270 + static_cast<int>(x * 96), sy = 959 - (480 + static_cast<int>(y * 96));
        std::size_t i = (static_cast<std::size_t>(sy) * 540 + static_cast<std::size_t>(sx)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<RenderSystem> system;
};

constexpr std::array<int, 3> kRed{255, 0, 0}, kBlue{0, 0, 255};

TEST_F(DebugLinesTest, DrawnOverTheSceneForTheirDuration) {
    auto& quad = engine::SceneObject::Create("quad");
    quad.transform().SetPosition({0, 0, -5});  // nearer the camera than the line
    auto& r = quad.AddComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(Mesh::Quad({2, 2}));
    r.color = Color::Blue();

    DebugLines::Add({-3, 0, 0}, {3, 0, 0}, Color::Red());        // one frame
    DebugLines::Add({0, -3, 0}, {0, 3, 0}, Color::Red(), 0.5f);  // two frames of 0.25 s
    eng->Step();
    // This point is on the horizontal line and off the vertical one, and the next is the reverse.
    // Both are inside the blue quad, so blue shows once a line is gone.
    EXPECT_EQ(AtWorld(0.5f, 0), kRed);
    EXPECT_EQ(AtWorld(0, 0.5f), kRed);
    EXPECT_EQ(DebugLines::lines().size(), 1u);

    eng->Step();
    EXPECT_EQ(AtWorld(0.5f, 0), kBlue);
    EXPECT_EQ(AtWorld(0, 0.5f), kRed);
    // The second frame uses up the 0.5 s, and the line is dropped after that frame has drawn it.
    EXPECT_TRUE(DebugLines::lines().empty());

    eng->Step();
    EXPECT_EQ(AtWorld(0, 0.5f), kBlue);
}

TEST_F(DebugLinesTest, LinesNeverRenderedAreDroppedOnceTheirTimeHasPassed) {
    // Without the system, Step still moves the clock by 0.25 s but draws no lines, so they can
    // leave only because their time has passed.
    system.reset();  // nothing renders
    DebugLines::Add({0, 0, 0}, {1, 0, 0}, Color::Red());
    DebugLines::Add({0, 0, 0}, {1, 0, 0}, Color::Red(), 1.0f);
    DebugLines::Add({0, 0, 0}, {1, 0, 0}, Color::Red(), -1.0f);
    EXPECT_EQ(DebugLines::lines().size(), 3u);
    eng->Step();
    DebugLines::Add({0, 0, 0}, {0, 1, 0}, Color::Green());
    // The lines of zero and negative duration are gone, leaving the 1 s line and the new green
    // one. The 1 s line is still first and its stored duration is not counted down.
    ASSERT_EQ(DebugLines::lines().size(), 2u);
    EXPECT_EQ(DebugLines::lines()[0].duration, 1.0f);
}

}  // namespace
