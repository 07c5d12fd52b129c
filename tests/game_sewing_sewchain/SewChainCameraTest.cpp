// The ordered-holes camera on a shipped level: the duration formulas of its zooms, zooming in
// on the next hole while the player drags and out when the finger lifts, the pan to the next
// hole after a capture, the lock after the last hole, and tweens that end with the level.
#include "tests/game_sewing_sewchain/SewChainFixture.h"

#include "platform/render/Camera.h"

#include <cmath>

namespace {

using sewchaintest::SewChainLevel;

class SewChainCameraTest : public SewChainLevel {
protected:
    float Size() const { return camera->camera->orthographicSize; }
    glm::vec2 At() const { return glm::vec2(camera->transform().position()); }
    void BeginDrag() { manager->sewingNeedle1Instance->onBeginDrag().Invoke(); }
    void EndDrag() { manager->sewingNeedle1Instance->onEndDrag().Invoke(); }
    void Wait(float seconds) { Steps(static_cast<int>(std::lround(seconds * 60.0f))); }
};

TEST_F(SewChainCameraTest, ZoomDurationsTimeOnlyThePartStillToGo) {
    Load();
    ASSERT_NE(camera, nullptr);
    struct Case {
        float size, zoom, zoomMult, zoomDelay;
        float in, out, outSpedUp;
    };
    const Case cases[] = {
        {15.0f, 6.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f},   // zoomed out
        {9.0f, 6.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.5f},    // zoomed in
        {12.0f, 6.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.25f},  // half-way
        {13.5f, 6.0f, 0.5f, 1.0f, 0.5f, 0.5f, 0.25f},  // zoomMult halves the zoom
        {12.0f, 6.0f, 1.0f, 2.0f, 1.0f, 1.0f, 0.5f},   // zoomDelay scales both
        {8.0f, 6.0f, 1.0f, 1.0f, 0.0f, 7.0f / 6.0f, 7.0f / 12.0f},  // beyond the zoom: never negative
        {16.0f, 6.0f, 1.0f, 1.0f, 7.0f / 6.0f, 0.0f, 0.0f},
        {12.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f},   // no zoom: no division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.zoom << " " << c.zoomMult << " " << c.zoomDelay);
        camera->zoom = c.zoom;
        camera->zoomMult = c.zoomMult;
        camera->zoomDelay = c.zoomDelay;
        camera->camera->orthographicSize = c.size;
        EXPECT_NEAR(camera->ZoomInDuration(), c.in, 1e-5f);
        EXPECT_NEAR(camera->ZoomOutDuration(false), c.out, 1e-5f);
        EXPECT_NEAR(camera->ZoomOutDuration(true), c.outSpedUp, 1e-5f);
    }
}

TEST_F(SewChainCameraTest, ADragZoomsInOnTheNextHoleAndTheEndOfItZoomsOut) {
    Load();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(Size(), 15.0f);
    BeginDrag();
    EXPECT_TRUE(camera->IsZooming());
    Wait(0.5f);
    EXPECT_GT(Size(), 9.0f);
    EXPECT_LT(Size(), 15.0f);
    Wait(0.6f);
    EXPECT_TRUE(camera->IsZoomed());
    EXPECT_FALSE(camera->IsZooming());
    EXPECT_NEAR(Size(), 9.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(At(), Where(1)), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->transform().position().z, -10.0f);

    // Fully zoomed in: a new drag zooms in with duration 0.
    EndDrag();
    BeginDrag();
    EXPECT_NEAR(camera->zoomTween->Duration(), 0.0f, 1e-5f);
    Steps(2);
    EXPECT_TRUE(camera->IsZoomed());

    EndDrag();
    EXPECT_FALSE(camera->IsZoomed());
    Wait(1.1f);
    EXPECT_FALSE(camera->IsZooming());
    EXPECT_NEAR(Size(), 15.0f, 1e-4f);
    EXPECT_NEAR(glm::length(At()), 0.0f, 1e-4f);
    // Fully zoomed out: the end of a drag zooms out with duration 0.
    EndDrag();
    EXPECT_NEAR(camera->zoomTween->Duration(), 0.0f, 1e-5f);
}

TEST_F(SewChainCameraTest, ACaptureDuringAZoomInPansToTheNextHoleWhileTheSizeKeepsShrinking) {
    Load();
    BeginDrag();
    Wait(0.3f);
    const float midway = Size();
    ReachFor(Where(1));  // two frames
    ASSERT_TRUE(Order(1).IsTaken());
    EXPECT_EQ(camera->holeIndex, 2);
    EXPECT_TRUE(camera->IsZooming());
    EXPECT_LT(Size(), midway);
    Wait(0.75f);
    EXPECT_NEAR(Size(), 9.0f, 1e-4f) << "the zoom went on";
    EXPECT_GT(glm::distance(At(), Where(2)), 1e-3f) << "the pan takes its own time";
    Wait(2.3f);
    EXPECT_NEAR(glm::distance(At(), Where(2)), 0.0f, 1e-3f);
    EXPECT_GT(glm::length(camera->Offset()), 0.0f);
}

TEST_F(SewChainCameraTest, TheEndOfADragDuringAMoveReturnsTheCameraToTheOrigin) {
    Load();
    BeginDrag();
    Wait(1.1f);
    ReachFor(Where(1));
    Wait(1.0f);  // moving to entry 2
    EndDrag();
    Wait(1.1f);
    EXPECT_NEAR(glm::length(At()), 0.0f, 1e-4f);
    EXPECT_NEAR(Size(), 15.0f, 1e-4f);
    Wait(3.0f);  // the stopped move does not come back
    EXPECT_NEAR(glm::length(At()), 0.0f, 1e-4f);
}

TEST_F(SewChainCameraTest, AfterTheLastHoleTheCameraZoomsOutOnceAndIgnoresEverythingElse) {
    Load();
    BeginDrag();
    SewUpTo(OrderSize() - 1);
    EXPECT_FALSE(camera->canBeZoom);
    Wait(1.2f);
    EXPECT_NEAR(Size(), 15.0f, 1e-4f);
    EXPECT_NEAR(glm::length(At()), 0.0f, 1e-4f);
    BeginDrag();
    Wait(0.5f);
    EndDrag();
    camera->MoveTo(glm::vec3(3.0f, 3.0f, 0.0f));
    Wait(0.5f);
    EXPECT_NEAR(Size(), 15.0f, 1e-4f);
    EXPECT_NEAR(glm::length(At()), 0.0f, 1e-4f);
}

TEST_F(SewChainCameraTest, TheCameraTweensEndWithTheLevel) {
    Load();
    BeginDrag();
    Steps(5);
    auto zoom = camera->zoomTween;
    auto move = camera->moveTween;
    ASSERT_TRUE(zoom && zoom->IsActive());
    engine::Destroy(root);
    Steps(2);
    EXPECT_FALSE(zoom->IsActive());
    EXPECT_FALSE(move->IsActive());
    EXPECT_EQ(Sewing::SewChainCamera::instance(), nullptr);
}

}  // namespace
