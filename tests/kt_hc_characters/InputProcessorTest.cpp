// Swipes from tracked pointers: the direction table, one swipe per touch, the movement
// threshold, the active pointer and the awaitable swipe.
#include "tests/ui/UiFixture.h"
#include "toolkit/HcUtils/Characters/InputProcessor.h"
#include "toolkit/Input/TouchesManager.h"

#include <vector>

using engine::InputScript;
using engine::TouchPhase;
using HcUtils::InputProcessor;
using Swipe = HcUtils::InputProcessor::SwipeType;

namespace {

TEST(SwipeProcessing, DirectionTable) {
    struct Case {
        glm::vec2 delta;
        Swipe expected;
    } cases[] = {
        {{0, 12}, Swipe::Up},       // dx 0 reads as 0.001: a steep slope
        {{0, -20}, Swipe::Down},
        {{20, 0}, Swipe::Right},
        {{-20, 5}, Swipe::Left},    // r = 0.25
        {{11, 5}, Swipe::None},     // r = 0.45: between the slopes
        {{10, 7.5f}, Swipe::Up},    // r = 0.75
        {{-10, -8}, Swipe::Down},   // r = 0.8
        {{10, 2.9f}, Swipe::Right}, // r = 0.29
        {{10, -3.1f}, Swipe::None}, // r = 0.31
        {{-10, 7}, Swipe::None},    // r = 0.7 is not above 0.7
        {{0, 0}, Swipe::None},      // no movement
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputProcessor::SwipeProcessing(c.delta), c.expected) << c.delta.x << "," << c.delta.y;
}

class Swipes : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        KestruneTools::TouchesManager::instance();  // updates before the processor each frame
        processor = &engine::SceneObject::Create("Input").AddComponent<InputProcessor>();
        Steps(1);
    }
    // A finger (or the mouse) that goes down at `from` and moves by `step` each frame, `moves`
    // times, staying down.
    void Move(int id, glm::vec2 from, glm::vec2 step, int moves) {
        auto s = std::make_shared<InputScript>();
        s->Pointer(0, id, TouchPhase::Began, from);
        for (int i = 1; i <= moves; ++i) s->Pointer(i, id, TouchPhase::Moved, from + step * static_cast<float>(i));
        engine::Input::RunScript(s);
        for (int i = 0; i <= moves + 1; ++i) {
            eng->Step();
            seen.push_back(processor->lastSwipe);
        }
    }
    void Lift(int id, glm::vec2 at) {
        auto s = std::make_shared<InputScript>();
        s->Pointer(0, id, TouchPhase::Ended, at);
        engine::Input::RunScript(s);
        Steps(3);
    }
    int Count(Swipe type) const {
        int n = 0;
        Swipe last = Swipe::None;
        for (Swipe s : seen) {
            if (s == type && last != type) ++n;
            last = s;
        }
        return n;
    }
    InputProcessor* processor = nullptr;
    std::vector<Swipe> seen;
};

TEST_F(Swipes, SlowMovementNeverSwipes) {
    Move(0, {500, 500}, {0, 6}, 10);
    EXPECT_EQ(processor->lastSwipe, Swipe::None);
    EXPECT_EQ(processor->usedTouch, nullptr);
}

TEST_F(Swipes, OneSwipePerTouchUntilItIsLifted) {
    Move(0, {500, 500}, {0, 12}, 6);
    EXPECT_EQ(processor->lastSwipe, Swipe::Up);
    EXPECT_EQ(Count(Swipe::Up), 1);
    ASSERT_NE(processor->usedTouch, nullptr);
    EXPECT_EQ(processor->usedTouch, processor->ActiveTouch());
    // The same touch going left gives nothing more.
    processor->lastSwipe = Swipe::None;
    auto more = std::make_shared<InputScript>();
    more->Pointer(0, 0, TouchPhase::Moved, {400, 572}).Pointer(1, 0, TouchPhase::Moved, {300, 572});
    engine::Input::RunScript(more);
    Steps(3);
    EXPECT_EQ(processor->lastSwipe, Swipe::None);
    Lift(0, {300, 572});
    EXPECT_EQ(processor->usedTouch, nullptr);
    Move(0, {500, 500}, {-15, 0}, 2);
    EXPECT_EQ(processor->lastSwipe, Swipe::Left);
}

TEST_F(Swipes, AnUnclearMovementUsesUpTheTouch) {
    Move(-1, {500, 500}, {11, 5}, 1);
    EXPECT_EQ(processor->lastSwipe, Swipe::None);
    ASSERT_NE(processor->usedTouch, nullptr);
    auto more = std::make_shared<InputScript>();
    more->Pointer(0, -1, TouchPhase::Moved, {511, 600});
    engine::Input::RunScript(more);
    Steps(2);
    EXPECT_EQ(processor->lastSwipe, Swipe::None);  // the clear "up" that follows is ignored
}

TEST_F(Swipes, TheMouseIsFollowedBeforeFingerZero) {
    auto s = std::make_shared<InputScript>();
    s->Pointer(0, 1, TouchPhase::Began, {100, 100});
    engine::Input::RunScript(s);
    Steps(2);
    EXPECT_EQ(InputProcessor::GetActiveTouch(), nullptr);  // finger 1 alone is not followed
    Lift(1, {100, 100});
    auto m = std::make_shared<InputScript>();
    m->Pointer(0, -1, TouchPhase::Began, {270, 1440});
    engine::Input::RunScript(m);
    Steps(2);
    ASSERT_NE(processor->ActiveTouch(), nullptr);
    EXPECT_EQ(processor->ActiveTouch()->id, -1);
    const glm::vec2 off = processor->GetScreenCenterOffset();
    EXPECT_NEAR(off.x, -0.25f, 1e-6f);
    EXPECT_NEAR(off.y, 0.25f, 1e-6f);
}

TEST_F(Swipes, NoPointerMeansNoCentreOffset) {
    EXPECT_EQ(processor->GetScreenCenterOffset(), glm::vec2(0, 0));
}

// Waits for an up swipe, then for no touch, recording when each wait ended.
class SwipeWaiter : public engine::Component {
public:
    std::vector<std::string> log;
    engine::Routine Wait(InputProcessor* p) {
        engine::Routine swipe = p->AwaitSwipe(Swipe::Up);
        co_await swipe;
        log.push_back("up");
        engine::Routine released = p->AwaitNoTouch();
        co_await released;
        log.push_back("no touch");
    }
};

TEST_F(Swipes, AwaitingASwipeConsumesIt) {
    auto& waiter = engine::SceneObject::Create("Waiter").AddComponent<SwipeWaiter>();
    waiter.StartRoutine(waiter.Wait(processor));
    Move(0, {500, 500}, {20, 0}, 2);  // right: not awaited
    EXPECT_TRUE(waiter.log.empty());
    Lift(0, {540, 500});
    Move(0, {500, 500}, {0, 30}, 2);
    EXPECT_EQ(waiter.log, std::vector<std::string>{"up"});
    EXPECT_EQ(processor->lastSwipe, Swipe::None);  // consumed
    Lift(0, {500, 560});
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"up", "no touch"}));
}

}  // namespace
