// The closet camera on the shipped template, driven by scripted touches: the drag threshold,
// flings (none after a slow release; a full-speed one decays 0.01 a frame and stops), the
// scroll range, and moves to a floor (their targets, forced jumps, completions).
#include "tests/game_app_closet/ClosetPartsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using closettest::ClosetTest;

// Each test builds a camera through the fixture, injects pointer phases and steps frames so the
// camera reads them, then checks its height and flags. Heights are judged against the one recorded
// at creation, which is also the lower limit of the scroll range.
class ToysClosetCameraTest : public ClosetTest {
protected:
    void SetUp() override {
        ClosetTest::SetUp();
        camera = &MakeCamera();
        camera->maxPos = 100.0f;  // far enough not to clamp unless a test says so
        start = camera->height();
    }
    Brodix::ToysClosetCamera* camera = nullptr;
    float start = 0.0f;
};

TEST_F(ToysClosetCameraTest, APointerMovingThreePixelsOrLessNeverMovesTheCamera) {
    struct Row {
        float pixels;
        bool drags;
    };
    for (const Row row : {Row{1.0f, false}, Row{3.0f, false}, Row{-3.0f, false}, Row{4.0f, true}, Row{-40.0f, true}}) {
        // Starting 5 above the lower limit leaves room for the rows that move the camera down, so
        // a clamp cannot pass for an ignored drag.
        camera->SetHeight(start + 5.0f);
        const float before = camera->height();
        // Down on the screen (y falls) by `pixels`, in two steps, the pointer held.
        engine::Input::InjectPointer(0, engine::TouchPhase::Began, {270, 500});
        Steps(1);
        // Two half steps show that the threshold counts from the press and not per frame: the 4
        // pixel row moves 2 and then 2 more, and still becomes a drag.
        engine::Input::InjectPointer(0, engine::TouchPhase::Moved, {270, 500 - row.pixels / 2});
        Steps(1);
        engine::Input::InjectPointer(0, engine::TouchPhase::Moved, {270, 500 - row.pixels});
        Steps(1);
        EXPECT_EQ(camera->IsDrag, row.drags) << row.pixels;
        // Once the drag starts the whole distance from the press counts, so the 4 pixel row moves
        // the camera by 4 * speed * 0.01, not just by the part beyond 3.
        const float expected = row.drags ? before + row.pixels * camera->speed * 0.01f : before;
        EXPECT_FLOAT_EQ(camera->height(), expected) << row.pixels;
        engine::Input::InjectPointer(0, engine::TouchPhase::Ended, {270, 500 - row.pixels});
        Steps(2);
        EXPECT_FALSE(camera->IsDrag);
        EXPECT_FALSE(camera->isDragBeginned);
    }
}

TEST_F(ToysClosetCameraTest, OnlyAQuickLastFrameFlings) {
    // Pixels moved between the last held frame and the release.
    for (const float last : {0.0f, 5.0f, -5.0f, 6.0f, -8.0f}) {
        // The flinging rows are still gliding after their ten frames, so the glide must end before
        // the next row sets its height.
        camera->Stop();
        camera->SetHeight(start + 20.0f);
        engine::Input::InjectPointer(0, engine::TouchPhase::Began, {270, 500});
        Steps(1);
        engine::Input::InjectPointer(0, engine::TouchPhase::Moved, {270, 450});
        Steps(1);
        const float dragged = camera->height();
        engine::Input::InjectPointer(0, engine::TouchPhase::Ended, {270, 450 - last});
        Steps(1);
        // The comparison is strict: a last frame of exactly 5 pixels, either way, does not fling,
        // while 6 does.
        const bool flings = std::abs(last) > 5.0f;
        EXPECT_EQ(camera->isInertiaMove, flings) << last;
        Steps(10);
        if (flings) {
            EXPECT_EQ(camera->height() > dragged, last > 0.0f) << "a finger going down raises the camera";
            // inertia is a magnitude. The -8 row expects a positive value too, and its direction
            // shows only in the height.
            const float flung = std::min(std::abs(last) * camera->speed * camera->inertiaSpeed, camera->maxInertiaSpeed);
            EXPECT_NEAR(camera->inertia, flung - 10 * camera->inertiaSpeedDec, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(camera->height(), dragged) << last;
        }
    }
}

TEST_F(ToysClosetCameraTest, AFullSpeedFlingDecaysAndStopsAfterAbout495Frames) {
    engine::Input::InjectPointer(0, engine::TouchPhase::Began, {270, 800});
    Steps(1);
    engine::Input::InjectPointer(0, engine::TouchPhase::Moved, {270, 700});
    Steps(1);
    engine::Input::InjectPointer(0, engine::TouchPhase::Ended, {270, 500});
    Steps(1);
    ASSERT_TRUE(camera->isInertiaMove);
    EXPECT_FLOAT_EQ(camera->inertia, camera->maxInertiaSpeed) << "limited to the maximum";
    const float released = camera->height();
    int frames = 0;
    float travelled = 0.0f, speed = camera->inertia;
    // The frame limit keeps a fling that never stops from hanging the test.
    while (camera->isInertiaMove && frames < 1000) {
        // The distance is added before the speed drops. The other order would come out about 495 *
        // 0.01 / 60 = 0.08 shorter, more than the 0.05 allowed below.
        travelled += speed / 60.0f;
        speed -= 0.01f;
        Steps(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 495, 2);
    EXPECT_NEAR(camera->height() - released, travelled, 0.05f);
    const float stopped = camera->height();
    Steps(5);
    EXPECT_FLOAT_EQ(camera->height(), stopped);
}

TEST_F(ToysClosetCameraTest, TheHeightStaysBetweenTheStartAndTheTopFloor) {
    // maxPos is a distance above the start, not an absolute height: three floors give 8.9 * 2 =
    // 17.8.
    camera->maxPos = 8.9f * (3 - 1);  // three floors
    // Repeating the last point leaves the final frame without movement, so no fling follows the
    // swipe.
    for (int k = 0; k < 3; ++k) Swipe({{270, 900}, {270, 100}, {270, 100}});  // far down: up to the top
    EXPECT_FLOAT_EQ(camera->height(), start + camera->maxPos);
    for (int k = 0; k < 3; ++k) Swipe({{270, 100}, {270, 950}, {270, 950}});  // far up: back to the start
    EXPECT_FLOAT_EQ(camera->height(), start);
    camera->SetHeight(start - 3.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(camera->height(), start) << "never below the start";
}

TEST_F(ToysClosetCameraTest, MoveToFloorTargetsTheMiddleOfTheFloor) {
    ASSERT_EQ(camera->CurrentFloorIndex(), 0);
    struct Row {
        int floor;
        bool forced;
        float target;
        bool completes;  // the completion runs (forced moves carry none)
    };
    const float h = host->floorHeight;
    // Row order matters, as each move starts where the last one ended. Floor 0 targets the start
    // height instead of its middle. The fourth row asks for the floor the camera is already on,
    // and there the completion runs although the move is forced.
    for (const Row row : {Row{0, false, start, true}, Row{2, true, 2 * h + h / 2, false}, Row{1, false, h + h / 2, true},
                          Row{1, true, h + h / 2, true}, Row{3, false, 3 * h + h / 2, true}}) {
        int completions = 0;
        camera->MoveToFloor(row.floor, row.forced, [&] { ++completions; });
        // Forced moves get no frames, so their height, floor index and completion must be right as
        // soon as the call returns.
        if (!row.forced) Steps(70);  // the move lasts one second
        EXPECT_NEAR(camera->height(), row.target, 1e-4f) << row.floor;
        EXPECT_EQ(completions, row.completes ? 1 : 0) << row.floor;
        EXPECT_EQ(camera->CurrentFloorIndex(), row.floor);
    }
}

TEST_F(ToysClosetCameraTest, AForcedJumpStopsAMoveAndAPressStopsBoth) {
    int completions = 0;
    camera->MoveToFloor(3, false, [&] { ++completions; });
    Steps(20);
    camera->MoveToFloor(1, true);
    Steps(70);
    EXPECT_NEAR(camera->height(), 1.5f * host->floorHeight, 1e-4f) << "the animated move was stopped";
    // A stopped move drops its completion instead of running it early.
    EXPECT_EQ(completions, 0);
    camera->MoveToFloor(3, false, [&] { ++completions; });
    Steps(10);
    engine::Input::InjectPointer(0, engine::TouchPhase::Began, {270, 500});
    Steps(1);
    // Read after the frame that handles the press, since the move may still have changed the
    // height before it.
    const float pressed = camera->height();
    Steps(70);
    EXPECT_FLOAT_EQ(camera->height(), pressed) << "a press stops the move";
    EXPECT_EQ(completions, 0);
    engine::Input::InjectPointer(0, engine::TouchPhase::Ended, {270, 500});
    Steps(1);
}

TEST_F(ToysClosetCameraTest, ALockedCameraIgnoresThePointer) {
    camera->isLocked = true;
    // This swipe would raise the camera if it were obeyed, so the lower limit cannot hide a
    // failure.
    Swipe({{270, 900}, {270, 600}, {270, 300}});
    EXPECT_FLOAT_EQ(camera->height(), start);
    EXPECT_FALSE(camera->isDragBeginned);
}

}  // namespace
