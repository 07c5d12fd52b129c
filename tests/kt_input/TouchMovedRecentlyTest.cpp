// Drag detection with scripted pointers on a 1080 x 1920 screen: the threshold is 0.03 of the
// shorter side (32.4 px), a press that goes no further is a tap, and movedRecently stays true
// for 0.2 s after a drag.
#include "tests/ui/UiFixture.h"
#include "platform/engine/Time/Time.h"
#include "toolkit/Input/TouchMovedRecently.h"

using engine::InputScript;
using engine::TouchPhase;
using KestruneTools::TouchMovedRecently;

namespace {

class TouchMovedRecentlyTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        moved = &engine::SceneObject::Create("Moved").AddComponent<TouchMovedRecently>();
        Steps(1);
    }
    // A press at `from` that moves to `to` over two frames and stays held.
    void PressAndMove(int id, glm::vec2 from, glm::vec2 to) {
        auto s = std::make_shared<InputScript>();
        s->Pointer(0, id, TouchPhase::Began, from)
            .Pointer(1, id, TouchPhase::Moved, (from + to) * 0.5f)
            .Pointer(2, id, TouchPhase::Moved, to);
        engine::Input::RunScript(s);
        Steps(4);
    }
    void Release(int id, glm::vec2 at) {
        auto s = std::make_shared<InputScript>();
        s->Pointer(0, id, TouchPhase::Ended, at);
        engine::Input::RunScript(s);
    }
    TouchMovedRecently* moved = nullptr;
};

TEST_F(TouchMovedRecentlyTest, ThresholdIsThreeHundredthsOfTheShorterSide) {
    EXPECT_NEAR(moved->dragThresholdPxSqr, 32.4f * 32.4f, 1e-2f);
}

TEST_F(TouchMovedRecentlyTest, MovementsAtAndJustBeyondTheThreshold) {
    struct Case {
        int id;
        glm::vec2 from, offset;
        bool drag;
    } cases[] = {
        {-1, {100, 100}, {32.4f, 0}, false},  // exactly the threshold: not beyond it
        {-1, {100, 100}, {33, 0}, true},
        {-1, {540, 960}, {0, 32.4f}, false},
        {-1, {540, 960}, {0, -33}, true},
        {-1, {0, 0}, {32.4f, 0}, false},
        {0, {777.7f, 1234.5f}, {-32.4f, 0}, false},  // a finger is read the same way
        {0, {777.7f, 1234.5f}, {-33, 0}, true},
        {-1, {300, 300}, {20, 20}, false},  // 28.3 px diagonally
        {-1, {300, 300}, {24, 24}, true},   // 33.9 px diagonally
    };
    for (const Case& c : cases) {
        PressAndMove(c.id, c.from, c.from + c.offset);
        EXPECT_TRUE(moved->inTap);
        EXPECT_EQ(moved->inDraggingTap, c.drag) << c.from.x << "," << c.from.y << " by " << c.offset.x << ","
                                                << c.offset.y;
        EXPECT_EQ(moved->movedRecently(), c.drag);
        Release(c.id, c.from + c.offset);
        Steps(30);  // past the grace of a drag
        EXPECT_FALSE(moved->inTap);
        EXPECT_FALSE(moved->movedRecently());
    }
}

TEST_F(TouchMovedRecentlyTest, MovedRecentlyHoldsForTheGraceAfterADrag) {
    EXPECT_FALSE(moved->movedRecently());  // no drag has ended yet, also right after start-up
    PressAndMove(-1, {200, 200}, {300, 200});
    ASSERT_TRUE(moved->inDraggingTap);
    Release(-1, {300, 200});
    eng->Step();  // the mouse button is up: the first frame not pressed
    ASSERT_FALSE(moved->inDraggingTap);
    const float end = moved->draggingTapFinishTime;
    EXPECT_FLOAT_EQ(end, engine::Time::time());
    int frames = 0;
    while (moved->movedRecently() && frames < 100) {
        EXPECT_LT(engine::Time::time(), end + 0.2f);
        eng->Step();
        ++frames;
    }
    EXPECT_GE(engine::Time::time(), end + 0.2f - 1e-4f);
    EXPECT_NEAR(static_cast<float>(frames), 0.2f * 60.0f, 1.0f);  // about 12 frames at 60 fps
}

TEST_F(TouchMovedRecentlyTest, ATapLeavesNothingMovedRecently) {
    PressAndMove(-1, {200, 200}, {210, 200});
    EXPECT_FALSE(moved->inDraggingTap);
    Release(-1, {210, 200});
    Steps(2);
    EXPECT_FALSE(moved->movedRecently());
}

}  // namespace
