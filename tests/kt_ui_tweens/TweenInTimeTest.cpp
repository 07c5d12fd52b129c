// Time tweens: the triangle-wave progress, stopping after a number of cycles, restarts by Play
// on a running tween, real-time tweens under a stopped clock, awaiting a play, and what each
// subclass does with a progress.
#include "tests/engine/EngineFixture.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Core/Image.h"
#include "toolkit/UI/Tweens/RegisterTweenComponents.h"
#include "toolkit/UI/Tweens/TransformRotation.h"
#include "toolkit/UI/Tweens/TweenColor.h"
#include "toolkit/UI/Tweens/TweenRotation.h"
#include "toolkit/UI/Tweens/TweenScale.h"
#include "toolkit/UI/Tweens/TweenShake.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace KestruneTools::UI;

namespace {

// Records what the base hands to its subclass.
class ProgressLog : public TweenInTime {
public:
    // Holds the values in the order they arrived, so back() is the latest progress and an exact
    // comparison also shows that nothing else was handed over.
    std::vector<float> progress;
    // Counts real changes of the enabled state. Restarting a running tween or setting the state it
    // already has leaves it alone.
    int enabledChanges = 0;

protected:
    void OnProgress(float p) override { progress.push_back(p); }
    void OnEnabledChanged() override { ++enabledChanges; }
};

// Awaits a play of a tween from a routine of its own.
class Awaiter : public engine::Component {
public:
    bool done = false;
    int doneFrame = -1;
    // The routine runs on the Awaiter, not on the tween, so it can still finish after the tween's
    // object is destroyed.
    void Begin(TweenInTime& tween) { StartRoutine(Wait(tween)); }

private:
    // Runs up to the wait at once, which is why the tween is already enabled when Begin returns.
    // After the wait the tween may be gone, so the reference must not be used there.
    engine::Routine Wait(TweenInTime& tween) {
        co_await tween.PlayingOnce();
        done = true;
        doneFrame = engine::Time::frameCount();
    }
};

class Tweens : public enginetest::EngineTest {
protected:
    template <class T>
    T& Make(float duration = 1) {
        // The component is created on an active object before its fields are set. A test whose
        // tween reads fields at creation, such as startsEnabled or a start colour, has to build it
        // on an inactive object instead.
        auto& t = engine::SceneObject::Create("Tween").AddComponent<T>();
        t.duration = duration;
        return t;
    }
};

TEST(TweenProgress, TriangleWaveRisesToOneAtHalfAndBackEachDuration) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        float elapsed, duration, want;
    };
    // The fraction of the cycle is doubled up to one half and falls back after it: 1.5 of 2 is
    // 0.75, which gives 0.5. -0.25 of 1 wraps to 0.75 and gives the same. Durations that are zero,
    // negative or not finite give 0.
    const Case cases[] = {
        {0, 2, 0},      {0.5f, 2, 0.5f}, {1, 2, 1},   {1.5f, 2, 0.5f}, {2, 2, 0},  {2.5f, 2, 0.5f},
        {3, 2, 1},      {0.25f, 1, 0.5f}, {-0.25f, 1, 0.5f},  // a negative time wraps like any other
        {0.5f, 0, 0},   {0.5f, -1, 0},   {nan, 1, 0}, {inf, 1, 0},     {1, inf, 0}, {1, nan, 0},
    };
    for (const Case& c : cases) {
        const float p = TweenInTime::TriangleProgress(c.elapsed, c.duration);
        EXPECT_NEAR(p, c.want, 1e-5f) << "elapsed " << c.elapsed << ", duration " << c.duration;
        EXPECT_FALSE(std::isnan(p));
    }
}

TEST_F(Tweens, StartsEnabledCopiesAtCreationAndSetEnabledActsOnlyOnAChange) {
    auto& obj = engine::SceneObject::Create("Off");
    // Keeps the tween from being created in full until startsEnabled is set. On an active object
    // the flag would come too late.
    obj.SetActive(false);
    auto& t = obj.AddComponent<ProgressLog>();
    t.startsEnabled = true;
    obj.SetActive(true);
    EXPECT_TRUE(t.enabled);
    Steps(10);
    const float elapsed = t.elapsed;
    EXPECT_GT(elapsed, 0.1f);
    t.SetEnabled(true);  // no change: keeps running where it is
    EXPECT_EQ(t.elapsed, elapsed);
    // Starting through startsEnabled is not reported as a change either, so the count is still 0
    // here.
    EXPECT_EQ(t.enabledChanges, 0);
    t.SetEnabled(false);
    // Stopping rewinds the clock and hands over progress 0, which lets a subclass return its
    // target to the start pose.
    EXPECT_EQ(t.elapsed, 0);
    EXPECT_EQ(t.progress.back(), 0);
    EXPECT_EQ(t.enabledChanges, 1);
}

TEST_F(Tweens, PlayOnceStopsOnTheFirstFrameBeyondOneDurationAndAppliesProgressZero) {
    auto& t = Make<ProgressLog>(1);
    t.PlayOnce();
    // Progress 0 arrives inside PlayOnce, before any frame has run, so the target does not keep an
    // old pose until the next update.
    EXPECT_EQ(t.progress, std::vector<float>{0.0f});
    EXPECT_EQ(t.enabledChanges, 1);
    float lastRunning = 0;
    int frames = 0;
    // The limit of 200 frames turns a tween that never stops into a failed check instead of a
    // hang.
    while (t.enabled && frames < 200) {
        lastRunning = t.elapsed;
        Steps(1);
        ++frames;
    }
    EXPECT_FALSE(t.enabled);
    EXPECT_LE(lastRunning, 1.0f);
    EXPECT_EQ(frames, 61);  // 60 frames of 1/60 s reach 1 but do not exceed it
    EXPECT_EQ(t.progress.back(), 0.0f);
    EXPECT_EQ(t.enabledChanges, 2);
    EXPECT_NEAR(*std::max_element(t.progress.begin(), t.progress.end()), 1.0f, 0.02f);
}

TEST_F(Tweens, EndlessLoopCountsNeverStopAndADurationOfZeroGivesNoNaN) {
    for (int loops : {-1, 0}) {
        auto& t = Make<ProgressLog>(0.5f);
        t.Play(loops);
        // 300 frames are 5 s, ten cycles of 0.5 s. elapsed is not wrapped at the end of a cycle,
        // so it reads 5.
        Steps(300);
        EXPECT_TRUE(t.enabled) << loops;
        EXPECT_NEAR(t.elapsed, 5.0f, 0.01f) << loops;
    }
    auto& zero = Make<ProgressLog>(0);
    zero.PlayLooped();
    Steps(3);
    for (float p : zero.progress) EXPECT_EQ(p, 0.0f);
    auto& once = Make<ProgressLog>(0);
    once.PlayOnce();
    // One frame puts elapsed at 1/60, which already exceeds one cycle of length 0.
    Steps(1);
    EXPECT_FALSE(once.enabled);  // one cycle of no length is over at once
}

TEST_F(Tweens, PlayOnARunningTweenRestartsItFromProgressZero) {
    auto& t = Make<ProgressLog>(1);
    t.PlayOnce();
    // 30 frames are half of the cycle, the top of the wave.
    Steps(30);
    EXPECT_NEAR(t.progress.back(), 1.0f, 0.02f);
    // Emptied so that the comparison below sees just what the second PlayOnce hands over.
    t.progress.clear();
    t.PlayOnce();
    EXPECT_EQ(t.elapsed, 0.0f);
    EXPECT_EQ(t.progress, std::vector<float>{0.0f});
    EXPECT_EQ(t.enabledChanges, 1);  // it never stopped
    // 75 frames have passed since the first PlayOnce. Without the restart the tween would have
    // stopped at frame 61.
    Steps(45);
    EXPECT_TRUE(t.enabled) << "a full cycle from the restart";
    // 45 + 16 = 61 frames since the restart, the first frame beyond one duration.
    Steps(16);
    EXPECT_FALSE(t.enabled);
}

TEST_F(Tweens, RealtimeTweenRunsWhileTheGameClockStands) {
    auto& game = Make<ProgressLog>(1);
    auto& real = Make<ProgressLog>(1);
    real.realtime = true;
    game.PlayLooped();
    real.PlayLooped();
    engine::Time::SetTimeScale(0);
    Steps(30);
    // The time scale is global, so it is set back before the checks. A failed check then cannot
    // leave the clock stopped for later tests.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(game.elapsed, 0.0f);
    EXPECT_NEAR(real.elapsed, 0.5f, 1e-3f);
    EXPECT_NEAR(real.progress.back(), 1.0f, 0.01f);
}

TEST_F(Tweens, PlayingOnceCompletesAtTheEndOfTheFrameTheTweenStopsAndWhenItIsGone) {
    auto& t = Make<ProgressLog>(0.5f);
    auto& waiter = engine::SceneObject::Create("Waiter").AddComponent<Awaiter>();
    waiter.Begin(t);
    EXPECT_TRUE(t.enabled);
    int stoppedFrame = -1;
    // The tween needs 31 frames to pass 0.5 s, so 60 leaves room, and a wait that never ends fails
    // at the assertion below.
    for (int i = 0; i < 60 && !waiter.done; ++i) {
        Steps(1);
        if (!t.enabled && stoppedFrame < 0) stoppedFrame = engine::Time::frameCount();
    }
    ASSERT_TRUE(waiter.done);
    // The waiter goes on in the same frame in which the tween stops, not one frame later.
    EXPECT_EQ(waiter.doneFrame, stoppedFrame);

    // Ten seconds cannot run out in these five frames, so the wait can end only because the object
    // is destroyed.
    auto& doomed = Make<ProgressLog>(10);
    auto& second = engine::SceneObject::Create("Waiter2").AddComponent<Awaiter>();
    second.Begin(doomed);
    Steps(2);
    engine::Destroy(&doomed.gameObject());
    Steps(3);
    EXPECT_TRUE(second.done);
}

TEST_F(Tweens, ColourBlendsFromTheCapturedStartAndStoppingPutsItBack) {
    auto& obj = engine::SceneObject::Create("Pic");
    obj.AddComponent<ui::RectTransform>();
    auto& pic = obj.AddComponent<ui::Image>();
    pic.color = render::Color(0, 0, 1, 1);
    // The start colour is captured when the tween is created, so the target has to be set before
    // the object is switched on.
    obj.SetActive(false);
    auto& t = obj.AddComponent<TweenColor>();
    t.tgt = &pic;
    t.tgtColor = render::Color(1, 0, 0, 1);
    obj.SetActive(true);
    EXPECT_EQ(t.startCol, render::Color(0, 0, 1, 1));
    t.PlayLooped();
    Steps(15);  // a quarter cycle: progress 0.5
    EXPECT_NEAR(pic.color.r, 0.5f, 0.02f);
    EXPECT_NEAR(pic.color.b, 0.5f, 0.02f);
    t.SetEnabled(false);
    EXPECT_EQ(pic.color, render::Color(0, 0, 1, 1));
    // A colour set while the tween stands is its new start colour: starting does not paint
    // the old one back.
    pic.color = render::Color(0, 1, 0, 1);
    t.PlayOnce();
    EXPECT_EQ(t.startCol, render::Color(0, 1, 0, 1));
    EXPECT_EQ(pic.color, render::Color(0, 1, 0, 1));
}

TEST_F(Tweens, RotationScaleAndSpinApplyTheirProgress) {
    auto& rot = Make<TweenRotation>(1);
    rot.tgt = &rot.transform();
    rot.angleEnd = {0, 0, 90};
    auto& scale = Make<TweenScale>(1);
    scale.tgt = &scale.transform();
    scale.tgtScale = 3;
    auto& spin = Make<TransformRotation>(1);
    spin.tgt = &spin.transform();
    spin.angleSpeed = {0, 0, 60};
    for (TweenInTime* t : std::vector<TweenInTime*>{&rot, &scale, &spin}) t->PlayLooped();
    Steps(6);  // elapsed 0.1: progress 0.2
    // Rotation is eased and scale is not: at progress 0.2 smoothstep gives 0.104, about 9.4
    // degrees of 90, while the scale is a straight 1 + 0.2 * 2 = 1.4. The spin fits 60 degrees per
    // second, 6 after 0.1 s.
    const float s = 0.2f * 0.2f * (3 - 2 * 0.2f);  // smoothstep
    EXPECT_NEAR(rot.transform().localEulerAngles().z, 90 * s, 0.05f);
    EXPECT_NEAR(scale.transform().localScale().y, 1 + 0.2f * 2, 1e-3f);
    EXPECT_NEAR(spin.transform().localEulerAngles().z, 6.0f, 0.05f);
    Steps(24);  // progress 1
    EXPECT_NEAR(rot.transform().localEulerAngles().z, 90, 0.05f);
    EXPECT_NEAR(scale.transform().localScale().x, 3, 1e-3f);
    EXPECT_NEAR(spin.transform().localEulerAngles().z, 30.0f, 0.05f);
}

TEST_F(Tweens, ShakeIsASawtoothThatShakesThenIdlesAndPlayOnceStopsAfterThe91Percent) {
    auto& t = Make<TweenShake>(1);  // its own transform: tgt left empty
    struct Case {
        float elapsed;
        float progress, scale, angle;
    };
    // Shake phase: q = p / 0.09, a = pp(2q); idle: q = (p - 0.09) / 0.91, a = pp(2q).
    const float qShake = 0.045f / 0.09f;  // 0.5: the swell's top
    // At 0.045, q is 0.5 and the swell is full: scale 1.2 and angle 5 * cos(5), about 1.4 degrees.
    // At 0.09 the shake ends with pp(2) = 0 and the idle phase begins with pp(0) = 0, so the two
    // meet without a jump. 1.045 falls back to 0.045, as a sawtooth does.
    const Case cases[] = {
        {0.045f, 0.045f, 1.2f, 5 * std::cos(10 * qShake)},
        {0.09f, 0.09f, 1.0f, 0.0f},
        {0.545f, 0.545f, 1.05f, 0.0f},  // half way into the idle phase: the breath's top
        {1.045f, 0.045f, 1.2f, 5 * std::cos(10 * qShake)},
    };
    t.PlayLooped();
    for (const Case& c : cases) {
        // Sets the time directly and applies it by hand, so the poses are checked at exact points
        // that frames of 1/60 s would miss.
        t.elapsed = c.elapsed;
        EXPECT_NEAR(t.GetProgress(), c.progress, 1e-4f) << c.elapsed;
        t.OnProgress();
        EXPECT_NEAR(t.transform().localScale().x, c.scale, 1e-3f) << c.elapsed;
        const glm::quat r = t.transform().localRotation();
        // Gives the signed angle of a turn about z.
        EXPECT_NEAR(glm::degrees(2 * std::atan2(r.z, r.w)), c.angle, 0.01f) << c.elapsed;
    }
    t.SetEnabled(false);
    t.PlayOnce();
    // PlayOnce asks for 0.91 of a cycle instead of a whole one. That is 54.6 frames, so the tween
    // still runs after 54 and has stopped after 56.
    EXPECT_NEAR(t.loopsCount, 0.91f, 1e-6f);
    Steps(54);  // 0.9 s
    EXPECT_TRUE(t.enabled);
    Steps(2);  // 0.933 s
    EXPECT_FALSE(t.enabled);
    t.duration = 0;
    EXPECT_EQ(t.GetProgress(), 0.0f);  // no duration: no NaN
}

TEST_F(Tweens, TemplatesCarryTweensAndCopiesAimAtTheirOwnTargets) {
    // Registered before the copy is made, so that Instantiate can find the tween's fields.
    RegisterTweenComponents(reflect::Registry::Default());
    auto& t = Make<TweenScale>(2.5f);
    t.tgt = &t.transform();
    t.tgtScale = 1.5f;
    t.loopsCount = 3;
    t.realtime = true;
    auto* copy = engine::Instantiate(t);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->duration, 2.5f);
    EXPECT_EQ(copy->loopsCount, 3.0f);
    EXPECT_TRUE(copy->realtime);
    EXPECT_EQ(copy->tgtScale, 1.5f);
    // A target inside the copied object is redirected to the matching part of the copy. Otherwise
    // the copy would go on scaling the original.
    EXPECT_EQ(copy->tgt.get(), &copy->transform());
}

}  // namespace
