// The dot-to-dot camera: the durations of a full and a partial zoom and of a follow move, the
// pan offset that only follow moves add to, a zoom-in cut short by a zoom-out, and its one
// movement ending with the camera.
#include "game/Sewing/StarChain/StarChainCamera.h"
#include "game/Sewing/StarChain/StarChainRegistration.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>

namespace {

using Sewing::StarChainCamera;

// Simulated length of one engine step. Timing checks allow 2.5 of these steps, or 0.025 s, so a
// 0.3 s zoom passes when it takes 28 to 32 frames.
constexpr float kFrame = 1.0f / 100.0f;

// Fixture with one object carrying both the render camera and the StarChainCamera under test. Each
// test calls the view directly, then steps the engine so the shared tween manager can advance the
// movement, and reads the result back from the camera's size, the transform and the view's flags.
class StarChainCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // The fixed delta is global engine state, so TearDown sets it back to 0 once the engine is
        // gone.
        engine::Time::SetFixedFrameDelta(kFrame);
        Sewing::RegisterStarChainTypes(reflect::Registry::Default());
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        auto& object = engine::SceneObject::Create("LevelCamera");
        object.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &object.AddComponent<render::Camera>();
        camera->orthographic = true;
        view = &object.AddComponent<StarChainCamera>();
        // One step lets the new component run its first frame. The tests then start from size 15,
        // which this setup does not assign itself.
        eng->Step();
    }
    void TearDown() override {
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    // Frames until `done` holds (at most `limit` seconds); the seconds it took.
    template <class F>
    float SecondsUntil(F done, float limit = 5.0f) {
        // The condition is checked before each step, so one that already holds returns 0. Reaching
        // the limit is not reported as a failure, which lets callers pass a condition that is
        // always false simply to let a set time go by.
        int frames = 0;
        while (!done() && frames * kFrame < limit) {
            eng->Step();
            ++frames;
        }
        return static_cast<float>(frames) * kFrame;
    }
    float Size() const { return camera->orthographicSize; }

    std::unique_ptr<engine::Engine> eng;
    render::Camera* camera = nullptr;
    StarChainCamera* view = nullptr;
};

TEST_F(StarChainCameraTest, StartsZoomedOutAtItsSize) {
    EXPECT_FLOAT_EQ(Size(), 15.0f);
    EXPECT_FALSE(view->IsZoomed());
    EXPECT_FALSE(view->IsZooming());
    EXPECT_EQ(StarChainCamera::instance(), view);
}

// Runs one full cycle of zoom-in, two follow moves and zoom-out on the same view, so each stage
// starts where the previous one ended.
TEST_F(StarChainCameraTest, FullZoomsTakeTheZoomDelayAndFollowMovesTakeASecondWhateverTheDistance) {
    view->ZoomIn({2.0f, 3.0f, 0.0f});
    EXPECT_TRUE(view->IsZooming());
    EXPECT_NEAR(SecondsUntil([&] { return view->IsZoomed(); }), 0.3f, 2.5f * kFrame);
    EXPECT_FLOAT_EQ(Size(), 12.0f);
    EXPECT_FALSE(view->IsZooming());
    EXPECT_EQ(view->transform().position(), glm::vec3(2.0f, 3.0f, -10.0f));  // its own z kept
    EXPECT_EQ(view->Offset(), glm::vec3(0.0f));                               // a zoom does not pan

    // A short and a long distance must both take one second, which means the speed follows the
    // distance. The 7 added to the target's z must leave both the camera's z and the offset's z
    // untouched.
    for (float far : {0.5f, 6.0f}) {
        SCOPED_TRACE(far);
        const glm::vec3 from = view->transform().position();
        view->MoveTo(from + glm::vec3(far, 0.0f, 7.0f));
        // The offset carries over from one pass to the next, so the pan is measured as a
        // difference: 0.5 after the first move, then 6 more on top of it.
        const glm::vec3 offset0 = view->Offset();
        const float t = SecondsUntil([&] { return view->transform().position().x >= from.x + far - 1e-4f; });
        EXPECT_NEAR(t, 1.0f, 2.5f * kFrame);
        EXPECT_NEAR(view->Offset().x - offset0.x, far, 1e-4f);
        EXPECT_EQ(view->Offset().z, 0.0f);
        EXPECT_EQ(view->transform().position().z, -10.0f);
        EXPECT_TRUE(view->IsZoomed());
    }

    view->ZoomOut(false);
    EXPECT_FALSE(view->IsZoomed());
    EXPECT_NEAR(SecondsUntil([&] { return !view->IsZooming(); }), 0.3f, 2.5f * kFrame);
    EXPECT_FLOAT_EQ(Size(), 15.0f);
    EXPECT_EQ(view->transform().position(), glm::vec3(0.0f, 0.0f, -10.0f));
}

// Duration scales with the share of the size range left. From 13.5 back to 15 is 1.5 of the full 3
// units, so half of 0.3 s, or 0.15 s, and speeding up halves that again to 0.075 s.
TEST_F(StarChainCameraTest, OnlyThePartOfAZoomStillToGoIsTimed) {
    struct Case {
        const char* what;
        float from;
        bool speedUp;
        float seconds;
    };
    const Case cases[] = {
        {"zoom-out from halfway", 13.5f, false, 0.15f},
        {"zoom-out from halfway, sped up", 13.5f, true, 0.075f},
        {"zoom-out from fully zoomed, sped up", 12.0f, true, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writing the size directly puts the camera partway through a zoom without having to run a
        // zoom-in first.
        camera->orthographicSize = c.from;
        view->ZoomOut(c.speedUp);
        EXPECT_NEAR(SecondsUntil([&] { return !view->IsZooming(); }), c.seconds, 2.5f * kFrame);
        EXPECT_FLOAT_EQ(Size(), 15.0f);
    }
    // A zoom-in from halfway has the other half to go.
    camera->orthographicSize = 13.5f;
    view->ZoomIn({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(SecondsUntil([&] { return view->IsZoomed(); }), 0.15f, 2.5f * kFrame);
}

TEST_F(StarChainCameraTest, AZoomInCutShortByAZoomOutNeverCountsAsZoomed) {
    int zoomedOut = 0;
    view->onZoomOut = [&] { ++zoomedOut; };
    view->ZoomIn({1.0f, 1.0f, 0.0f});
    // Stops after 0.1 s of a 0.3 s zoom-in. The two assertions that follow confirm the size has
    // begun to shrink but the zoom is not complete.
    SecondsUntil([] { return false; }, 0.1f);
    ASSERT_FALSE(view->IsZoomed());
    ASSERT_LT(Size(), 15.0f);
    view->ZoomOut(false);
    bool everZoomed = false;
    while (view->IsZooming()) {
        eng->Step();
        // Checked after each frame, because a brief zoomed state in the middle of the reversal
        // would be gone by the end.
        everZoomed = everZoomed || view->IsZoomed();
    }
    EXPECT_FALSE(everZoomed);
    EXPECT_EQ(zoomedOut, 1);
    EXPECT_FLOAT_EQ(Size(), 15.0f);
}

TEST_F(StarChainCameraTest, AZoomOutDuringAFollowKeepsThePanUntilTheNextReset) {
    view->ZoomIn({0.0f, 0.0f, 0.0f});
    SecondsUntil([&] { return view->IsZoomed(); });
    view->MoveTo({4.0f, 0.0f, 0.0f});
    // Half of the one-second follow move. The bounds on the pan prove that the zoom-out really
    // interrupts it, having neither barely started nor nearly arrived at 4.
    SecondsUntil([] { return false; }, 0.5f);
    const glm::vec3 pan = view->Offset();
    ASSERT_GT(pan.x, 0.5f);
    ASSERT_LT(pan.x, 3.5f);
    view->ZoomOut(false);
    SecondsUntil([&] { return !view->IsZooming(); });
    EXPECT_EQ(view->Offset(), pan);  // the zoom-out's own movement does not pan
    view->ResetOffset();
    EXPECT_EQ(view->Offset(), glm::vec3(0.0f));
}

TEST_F(StarChainCameraTest, ACameraThatCannotZoomStaysPutAndADegenerateZoomIsInstant) {
    view->canBeZoom = false;
    view->ZoomIn({3.0f, 3.0f, 0.0f});
    view->MoveTo({3.0f, 3.0f, 0.0f});
    view->ZoomOut(false);
    // Longer than a full zoom, so a movement wrongly started by one of the three calls would have
    // changed the size by now.
    SecondsUntil([] { return false; }, 0.5f);
    EXPECT_FLOAT_EQ(Size(), 15.0f);
    EXPECT_FALSE(view->IsZooming());

    view->canBeZoom = true;
    view->zoom = 0.0f;  // no zoom at all: nothing to time, never a division by zero
    view->ZoomIn({1.0f, 0.0f, 0.0f});
    SecondsUntil([&] { return view->IsZoomed(); }, 0.5f);
    EXPECT_TRUE(view->IsZoomed());
    // With a zoom of 0 the zoomed-in size equals the starting size, so the view counts as zoomed
    // while the size stays at 15.
    EXPECT_FLOAT_EQ(Size(), 15.0f);
}

TEST_F(StarChainCameraTest, ItsMovementEndsWithTheCamera) {
    int zoomedOut = 0;
    view->onZoomOut = [&] { ++zoomedOut; };
    camera->orthographicSize = 12.0f;
    view->ZoomOut(false);
    // One frame puts the 0.3 s zoom-out under way before its owner is destroyed.
    eng->Step();
    engine::Destroy(&view->gameObject());
    // Twice the zoom-out's duration, so a movement that outlived the camera would have finished
    // and raised the callback.
    SecondsUntil([] { return false; }, 0.6f);
    EXPECT_EQ(zoomedOut, 0);
    EXPECT_EQ(StarChainCamera::instance(), nullptr);
    EXPECT_EQ(tween::TweenManager::Instance().ActiveCount(), 0);
}

}  // namespace
