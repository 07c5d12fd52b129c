/*
 * Covers single tweens on a bare TweenManager: values, delays, loops, kills, pausing, targets and
 * links, callbacks and the types that can be tweened. Each Update takes game time and real time,
 * and the tween picks one of them, so a test can stall the first while the second runs. Tweens
 * hand their values to a setter, mostly one that writes the fixture's `value`, and are held by
 * shared handles that stay valid after a kill. Steps of 0.1 are not exact in binary, so checks are
 * either tolerant or made past the end.
 */
#include "platform/base/Log.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <stdexcept>
#include <string>
#include <vector>

using namespace tween;

namespace {

// It has no arithmetic operators, so a tween of it has to blend the members one by one.
struct Rgba {  // a colour type of its own, as the renderers and the UI have
    float r, g, b, a;
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    // Advances in steps of dt (both clocks alike unless told otherwise).
    void Run(float seconds, float dt = 0.1f, float timeScale = 1.0f) {
        // Adding a half rounds to the nearest whole count, so a quotient that falls just under 6
        // still gives 6 steps.
        int steps = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < steps; ++i) tweens.Update(dt * timeScale, dt);
    }
    TweenManager tweens;
    float value = 0.0f;
};

}  // namespace

TEST_F(TweenTest, ValueTweenFollowsItsEaseAndEndsExactlyOnce) {
    int completes = 0;
    auto t = tweens.Value(2.0f, 4.0f, 1.0f, [&](float v) { value = v; });
    t->SetEase(Ease::InQuad).OnComplete([&] { ++completes; });
    Run(0.5f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);  // 2 + 2 * 0.25
    EXPECT_TRUE(t->IsPlaying());
    // 1.1 s in all, a step beyond the end: the value must stop at 4 and not run past it.
    Run(0.6f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    Run(1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DefaultEaseAndZeroDurationTween) {
    auto t = tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    EXPECT_EQ(t->GetEase(), kDefaultEase);
    // Removes the first tween, which would otherwise go on writing the same value.
    tweens.KillAll();
    bool done = false;
    tweens.Value(0.0f, 5.0f, 0.0f, [&](float v) { value = v; })->OnComplete([&] { done = true; });
    // No time passes, so only the zero duration itself can end the tween.
    tweens.Update(0.0f, 0.0f);  // completes at once, even with the game paused
    EXPECT_EQ(value, 5.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, DelayedToTweenReadsItsStartWhenItStarts) {
    value = 1.0f;
    // To is given a getter and an end, no start; the start is read when the delay is over. Value,
    // by contrast, is given its start when it is made.
    auto t = tweens.To<float>([&] { return value; }, [&](const float& v) { value = v; }, 3.0f, 1.0f);
    t->SetDelay(0.5f).SetEase(Ease::Linear);
    Run(0.3f);
    EXPECT_EQ(value, 1.0f);
    value = 2.0f;  // changed during the delay: the tween starts from here
    Run(0.2f);
    // The delay ended at 0.5 s, so this is half of the tween: 2 + (3 - 2) * 0.5 = 2.5. A start
    // read at creation would give 2.
    Run(0.5f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_EQ(t->StartValue(), 2.0f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    struct Case {
        int loops;
        LoopType type;
        float at;
        float expected;
        bool active;
        int steps;
    };
    // Yoyo turns on every second pass. At 10.25 ten passes are done and the eleventh runs
    // forwards, 2.5; at 11.25 the twelfth runs back, 10 - 2.5 = 7.5. A finished yoyo rests at 0
    // after an even count and at 10 after an odd one.
    const Case cases[] = {
        {2, LoopType::Restart, 1.5f, 5.0f, true, 1},
        {2, LoopType::Restart, 2.5f, 10.0f, false, 2},
        {2, LoopType::Yoyo, 1.25f, 7.5f, true, 1},
        {2, LoopType::Yoyo, 2.5f, 0.0f, false, 2},
        {3, LoopType::Yoyo, 3.5f, 10.0f, false, 3},
        {-1, LoopType::Yoyo, 10.25f, 2.5f, true, 10},
        {-1, LoopType::Yoyo, 11.25f, 7.5f, true, 11},
        {-1, LoopType::Restart, 10.5f, 5.0f, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops, yoyo " << (c.type == LoopType::Yoyo) << " at " << c.at);
        TweenManager m;
        float v = -1.0f;
        int steps = 0;
        auto t = m.Value(0.0f, 10.0f, 1.0f, [&](float x) { v = x; });
        t->SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        // The sample times lie well between loop ends, so rounding in the 0.05 steps cannot change
        // the number of finished loops.
        for (int i = 0; i < static_cast<int>(c.at / 0.05f + 0.5f); ++i) m.Update(0.05f, 0.05f);
        EXPECT_NEAR(v, c.expected, 1e-3f);
        EXPECT_EQ(t->IsActive(), c.active);
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(TweenTest, OneLongFrameCrossesEveryLoopItSpans) {
    int steps = 0;
    int completes = 0;
    auto t = tweens.Value(0.0f, 1.0f, 0.25f, [&](float v) { value = v; });
    t->SetLoops(5, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    // 1.1 / 0.25 = 4.4, so this one update finishes four loops and must report each of them.
    tweens.Update(1.1f, 1.1f);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(t->CompletedLoops(), 4);
    // Far more time than is left, but only the fifth loop remains, so just one more step callback
    // comes.
    tweens.Update(10.0f, 10.0f);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(value, 1.0f);  // an odd count of yoyo loops ends at the end value
}

TEST_F(TweenTest, KillInsideCallbacks) {
    // A tween that kills itself from its update callback gets no completion.
    bool selfCompleted = false;
    std::shared_ptr<Tweener<float>> self;
    self = tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    self->OnUpdate([&] {
        // The kill comes while the manager is still updating this very tween, so the update has to
        // notice it before going on to completion.
        if (value > 0.3f) self->Kill();
    }).OnComplete([&] { selfCompleted = true; });
    // One tween kills another that comes later in the same frame; the victim never moves.
    float victim = 0.0f;
    auto other = tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { victim = v; });
    auto killer = tweens.DelayedCall(0.2f, [&] { other->Kill(); });
    (void)killer;
    Run(0.5f);
    float frozen = value;
    // Long enough for a tween still alive to reach 1, so an unchanged value shows that it really
    // stopped.
    Run(1.0f);
    EXPECT_EQ(value, frozen);
    EXPECT_LT(frozen, 0.6f);
    EXPECT_FALSE(selfCompleted);
    EXPECT_TRUE(self->IsKilled());
    EXPECT_LT(victim, 0.5f);
    EXPECT_TRUE(other->IsKilled());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    self.reset();  // the callback held a reference to its own handle
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    struct Case {
        int loops;
        LoopType type;
        float expected;
    };
    // The end depends on the loops: a single pass stops at 8, two yoyo passes are back at 0, and
    // an endless yoyo, having no last pass, is put at its end value, 8.
    for (const Case& c : {Case{1, LoopType::Restart, 8.0f}, Case{2, LoopType::Yoyo, 0.0f}, Case{-1, LoopType::Yoyo, 8.0f}}) {
        TweenManager m;
        float v = 0.0f;
        int completes = 0;
        auto t = m.Value(0.0f, 8.0f, 1.0f, [&](float x) { v = x; });
        t->SetLoops(c.loops, c.type).SetDelay(0.5f).OnComplete([&] { ++completes; });
        // Still inside the 0.5 s delay, so completing has to work on a tween that has not yet
        // moved.
        m.Update(0.1f, 0.1f);
        t->Kill(true);
        EXPECT_EQ(v, c.expected);
        EXPECT_EQ(completes, 1);
        EXPECT_TRUE(t->IsKilled());
        // A second kill of the same tween must do nothing, so completion is reported only once.
        t->Kill(true);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, PlayRestartsFromProgressZeroPauseResumeKeepsPosition) {
    auto t = tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    t->SetEase(Ease::Linear);
    Run(0.6f);
    t->Play();  // running: back to the start
    // Checked with no update in between: Play writes the start value itself.
    EXPECT_EQ(value, 0.0f);
    Run(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    t->Pause();
    Run(1.0f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // Resume goes on from 0.5, so 0.5 s more reaches the end; Play would have gone back to 0.
    t->Resume();
    Run(0.5f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(t->IsComplete());
    t->Play();  // finished: plays again from the start
    Run(0.3f);
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    t->Kill();
    t->Play();  // killed stays killed
    Run(0.3f);
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, RealTimeCallsRunWhileGameTimeStallsAtTimeScaleZero) {
    std::vector<std::string> log;
    // 0.65 lies between two steps of 0.1, so rounding cannot decide in which one the call fires.
    // The final true selects real time.
    tweens.DelayedCall(0.65f, [&] { log.push_back("real"); }, true);
    tweens.DelayedCall(0.65f, [&] { log.push_back("game"); });
    float real = 0.0f, game = 0.0f;
    tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { real = v; })->SetIgnoreTimeScale(true);
    tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { game = v; });
    // A time scale of 0 gives game time steps of 0 while real time gets the full 0.1.
    Run(2.0f, 0.1f, 0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"real"});
    EXPECT_EQ(real, 1.0f);
    EXPECT_EQ(game, 0.0f);
    Run(1.0f, 0.1f, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
    EXPECT_EQ(game, 1.0f);
}

TEST_F(TweenTest, RepeatingDelayedCall) {
    int ticks = 0;
    auto timer = tweens.DelayedCall(1.5f, [&] { ++ticks; });
    timer->SetLoops(-1);
    // The calls are due at 1.5, 3.0 and 4.5: two by 4.4 s, the third by 4.6 s.
    Run(4.4f);
    EXPECT_EQ(ticks, 2);
    Run(0.2f);
    EXPECT_EQ(ticks, 3);
    timer->Kill();
    Run(5.0f);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TweenTest, KillByTargetAndQuietEndWhenTheLinkDies) {
    // Only the addresses of these serve as targets; their values are not used.
    int a = 0, b = 0;
    auto ta = tweens.Value(0.0f, 1.0f, 1.0f, [](float) {});
    ta->SetTarget(&a);
    auto tb = tweens.Value(0.0f, 1.0f, 1.0f, [](float) {});
    tb->SetTarget(&b);
    EXPECT_TRUE(tweens.IsTweening(&a));
    EXPECT_EQ(tweens.Kill(&a), 1);
    EXPECT_FALSE(tweens.IsTweening(&a));
    EXPECT_TRUE(tb->IsActive());
    // A null target matches no tween, so nothing is killed.
    EXPECT_EQ(tweens.Kill(nullptr), 0);

    bool alive = true;
    int calls = 0;
    auto linked = tweens.Value(0.0f, 1.0f, 1.0f, [&](float) { ++calls; });
    // The setter and the completion share one counter, so an unchanged count proves that neither
    // ran after the link died.
    linked->SetLink([&] { return alive; }).OnComplete([&] { ++calls; });
    Run(0.3f);
    int before = calls;
    alive = false;
    Run(1.0f);
    EXPECT_EQ(calls, before);
    EXPECT_TRUE(linked->IsKilled());
}

TEST_F(TweenTest, TweenCreatedInACallbackStartsNextFrame) {
    // -1 lies outside the tween's range, so even a single write of 0 in the first frame would
    // show.
    float second = -1.0f;
    std::shared_ptr<Tweener<float>> next;
    tweens.DelayedCall(0.1f, [&] {
        next = tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { second = v; });
        next->SetEase(Ease::Linear);
    });
    tweens.Update(0.1f, 0.1f);
    EXPECT_EQ(second, -1.0f);
    // Half a second gives exactly half the way: the new tween inherits no time from the update
    // that created it.
    tweens.Update(0.5f, 0.5f);
    EXPECT_NEAR(second, 0.5f, 1e-4f);
}

TEST_F(TweenTest, ExceptionsAreLoggedNeverPassedOn) {
    engine::LogCapture cap;
    bool completed = false;
    auto noisy = tweens.Value(0.0f, 1.0f, 0.2f, [&](float v) { value = v; });
    // The callback throws on every update, yet the tween has to keep writing values and still
    // complete.
    noisy->OnUpdate([] { throw std::runtime_error("update broke"); }).OnComplete([&] { completed = true; });
    // A setter that throws leaves the tween with nowhere to write, so this one is ended, unlike
    // the one above.
    auto broken = tweens.Value(0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("setter broke"); });
    EXPECT_NO_THROW(Run(0.5f));
    EXPECT_TRUE(completed);  // a failing callback does not stop its tween
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(broken->IsKilled());  // a failing setter ends the tween, once
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "update broke"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "setter broke"));
}

TEST_F(TweenTest, VectorColourFadeAndRotationTweens) {
    glm::vec3 pos(0.0f);
    tweens.FromTo(glm::vec3(0.0f), glm::vec3(2.0f, 4.0f, -6.0f), 1.0f, [&](const glm::vec3& p) { pos = p; })
        ->SetEase(Ease::Linear);
    glm::vec4 colour(0.2f, 0.4f, 0.6f, 1.0f);
    // The setter gets a whole colour, but only alpha may differ: red has to stay at 0.2 while
    // alpha falls from 1 to 0.
    tweens.Fade([&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, 0.0f, 1.0f)->SetEase(Ease::Linear);
    Rgba tint{0.0f, 0.0f, 0.0f, 1.0f};
    tweens.To<Rgba>([&] { return tint; }, [&](const Rgba& c) { tint = c; }, Rgba{1.0f, 0.5f, 0.0f, 0.0f}, 1.0f)
        ->SetEase(Ease::Linear);
    // The w part comes first in this constructor, so this is the identity rotation.
    glm::quat rot(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat end = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    tweens.To<glm::quat>([&] { return rot; }, [&](const glm::quat& q) { rot = q; }, end, 1.0f)->SetEase(Ease::Linear);
    // Halfway through linear tweens: y is 4 * 0.5 = 2, green 0.5 * 0.5 = 0.25, and the 90 degree
    // turn stands at 45.
    Run(0.5f);
    EXPECT_NEAR(pos.y, 2.0f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(colour.r, 0.2f);
    EXPECT_NEAR(glm::degrees(glm::angle(rot)), 45.0f, 1e-2f);
    EXPECT_NEAR(tint.r, 0.5f, 1e-4f);
    EXPECT_NEAR(tint.g, 0.25f, 1e-4f);
    EXPECT_NEAR(tint.a, 0.5f, 1e-4f);
    Run(0.6f);
    EXPECT_EQ(pos, glm::vec3(2.0f, 4.0f, -6.0f));
    EXPECT_EQ(colour.a, 0.0f);
    EXPECT_NEAR(glm::degrees(glm::angle(rot)), 90.0f, 1e-2f);
}

TEST_F(TweenTest, HandlesOutliveTheirManager) {
    std::shared_ptr<Tween> t;
    {
        // The inner scope destroys the manager while the outer handle still holds the tween, which
        // has to count as killed from then on.
        TweenManager m;
        t = m.Value(0.0f, 1.0f, 1.0f, [](float) {});
    }
    EXPECT_TRUE(t->IsKilled());
    // Neither call may reach for the manager, which is gone; both leave the tween inactive.
    t->Play();
    t->Kill(true);
    EXPECT_FALSE(t->IsActive());
}
