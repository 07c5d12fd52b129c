// The global press gate: frames of delay, the on/off switch, and presses held back on a real
// button through scripted pointer input.
#include "tests/ui/UiFixture.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Events/EventSystem.h"
#include "toolkit/UI/UI.h"

#include <climits>

using Gate = KestruneTools::UI::UI;
using engine::InputScript;

namespace {

// Each test starts with an event system and then watches its enabled flag, which is what the gate
// turns off and on. The gate itself is not made here: the first static call creates it, and it is
// shared by all tests, which is why TearDown has to reopen it.
class PressGate : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        system = &engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    }
    void TearDown() override {
        // The gate's state is the run's: leave it open for the next test.
        Gate::SetPressEnabled(true);
        Gate::DelayPressing(0);
        UiTest::TearDown();
    }
    ui::EventSystem* system = nullptr;
};

// With a delay of 3 set at count c, the system is off at c, c+1 and c+2 and on again from c+3. The
// loop runs past that point to check that it also stays on.
TEST_F(PressGate, DelayKeepsEventsOffForThatManyFrames) {
    for (const int delay : {1, 3, 5}) {
        Gate::DelayPressing(delay);
        const int c = Gate::currFrame();
        EXPECT_FALSE(system->enabled()) << "off at once, delay " << delay;
        for (int step = 0; step < delay + 2; ++step) {
            Steps(1);
            EXPECT_EQ(system->enabled(), Gate::currFrame() >= c + delay)
                << "delay " << delay << " at count " << Gate::currFrame() << " from " << c;
        }
        EXPECT_TRUE(system->enabled());
    }
    EXPECT_EQ(Gate::FramesDelay, 3);
}

TEST_F(PressGate, SwitchOverridesTheDelayAndFollowsEveryFrame) {
    Gate::SetPressEnabled(false);
    Steps(5);
    EXPECT_FALSE(Gate::pressEnabled());
    EXPECT_FALSE(system->enabled());
    system->SetEnabled(true);  // someone else switches it on: the gate takes it back next frame
    Steps(1);
    EXPECT_FALSE(system->enabled());
    // Both directions of the switch act within the call; no frame is needed.
    Gate::SetPressEnabled(true);
    EXPECT_TRUE(system->enabled());
    EXPECT_TRUE(Gate::pressEnabled());
}

TEST_F(PressGate, HugeDelayDoesNotWrapAround) {
    // Added to the current frame count this exceeds the int range. A sum that wrapped to a
    // negative number would open the gate at once.
    Gate::DelayPressing(INT_MAX);
    Steps(3);
    EXPECT_GE(Gate::minPressingFrame(), Gate::currFrame());
    EXPECT_FALSE(system->enabled());
    // A new delay replaces the old one even when it is shorter, so zero reopens the gate
    // immediately.
    Gate::DelayPressing(0);
    EXPECT_TRUE(system->enabled());
}

TEST_F(PressGate, OneGateMadeOnDemandSurvivesSceneLoadsAndFindsANewEventSystem) {
    Gate::DelayPressing(1);
    Gate* gate = Gate::instance();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->gameObject().name(), "UI");
    Gate::DelayPressing(2);
    EXPECT_EQ(Gate::instance(), gate);

    Gate::DelayPressing(0);
    // Destroyed at once, so the gate can no longer rely on the system it used before and has to
    // find the new one.
    engine::DestroyImmediate(&system->gameObject());
    ui::EventSystem& next = engine::SceneObject::Create("EventSystem2").AddComponent<ui::EventSystem>();
    Gate::SetPressEnabled(false);
    EXPECT_FALSE(next.enabled());
    Gate::SetPressEnabled(true);
    EXPECT_TRUE(next.enabled());
}

TEST_F(PressGate, PressesDuringTheDelayDoNotClick) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& img = MakeImage(canvas, "Button", {0, 0}, {300, 150});
    auto& button = img.gameObject().AddComponent<ui::Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Steps(1);
    const glm::vec2 centre{540, 960};

    auto tap = [&](int extra) {
        auto script = std::make_shared<InputScript>();
        script->Tap(0, centre);
        Play(script, extra);
    };
    Gate::DelayPressing(4);
    // Played with no extra frames, so that the whole tap falls within the four frames of delay.
    tap(0);
    EXPECT_EQ(clicks, 0);
    Steps(4);
    tap(1);
    // Exactly one click: the tap made during the delay is dropped, not kept and delivered later.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
