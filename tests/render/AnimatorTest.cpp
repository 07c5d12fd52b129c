// The animation-state player: states by clip name, normalised time under the game clock and
// speed, cross-fades, and what it does with unknown states and bad steps.
#include "tests/engine/EngineFixture.h"
#include "platform/base/Log.h"
#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include <limits>

using render::Animator;

namespace {

class AnimatorTest : public enginetest::EngineTest {
protected:
    Animator& Make() {
        engine::SceneObject& o = engine::SceneObject::Create("Star");
        Animator& a = o.AddComponent<Animator>();
        a.clips = {{"idle", 2.0f}, {"pop", 0.5f}, {"flash", 0.0f}};
        return a;
    }
};

TEST_F(AnimatorTest, FirstClipPlaysWhenEnabledAndRunsWithTheClock) {
    // Clips set after AddComponent: the first state starts with the first frame's enable.
    engine::SceneObject& o = engine::SceneObject::Create("Star", nullptr);
    o.SetActive(false);
    Animator& a = o.AddComponent<Animator>();
    a.clips = {{"idle", 2.0f}, {"pop", 0.5f}};
    EXPECT_EQ(a.currentClip(), nullptr);
    EXPECT_EQ(a.normalizedTime(), 1.0f);
    o.SetActive(true);
    ASSERT_NE(a.currentClip(), nullptr);
    EXPECT_EQ(a.currentClip()->name, "idle");
    a.speed = 2.0f;
    for (int i = 0; i < 30; ++i) eng->Step();  // half a second at 60 frames a second
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, PlayAndAdvance) {
    Animator& a = Make();
    struct Case {
        const char* state;
        float from;
        float step;
        float expected;
    };
    const Case cases[] = {
        {"pop", 0.0f, 0.25f, 0.5f},
        {"pop", 0.5f, 0.5f, 1.5f},  // keeps growing past the end
        {"idle", 0.75f, 0.0f, 0.75f},
        {"flash", 0.0f, 0.0f, 1.0f},  // a clip of no length is over at once
        {"pop", std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f},
        {"pop", 0.2f, -1.0f, 0.2f},   // a negative step is ignored
        {"pop", 0.2f, std::numeric_limits<float>::infinity(), 0.2f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(a.Play(c.state, c.from)) << c.state;
        a.Advance(c.step);
        EXPECT_EQ(a.currentClip()->name, c.state);
        EXPECT_NEAR(a.normalizedTime(), c.expected, 1e-5f) << c.state << " " << c.from << " " << c.step;
        EXPECT_FALSE(a.isInTransition());
    }
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
    Animator& a = Make();
    a.Play("pop", 0.5f);
    engine::LogCapture log;
    EXPECT_FALSE(a.Play("Pop"));
    EXPECT_FALSE(a.CrossFade("missing", 0.2f));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(a.currentClip()->name, "pop");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, CrossFadeSwitchesAtOnceAndEndsAfterItsDuration) {
    Animator& a = Make();
    a.Play("idle");
    ASSERT_TRUE(a.CrossFade("pop", 0.2f));
    EXPECT_EQ(a.currentClip()->name, "pop");
    EXPECT_TRUE(a.isInTransition());
    EXPECT_FLOAT_EQ(a.transitionProgress(), 0.0f);
    a.Advance(0.1f);
    EXPECT_NEAR(a.transitionProgress(), 0.5f, 1e-5f);
    EXPECT_NEAR(a.normalizedTime(), 0.2f, 1e-5f);
    a.Advance(0.1f);
    EXPECT_FALSE(a.isInTransition());
    EXPECT_EQ(a.transitionProgress(), 1.0f);
    ASSERT_TRUE(a.CrossFade("idle", 0.0f));  // no fade: a plain switch
    EXPECT_FALSE(a.isInTransition());
}

TEST_F(AnimatorTest, ClipsReplacedUnderAPlayingState) {
    Animator& a = Make();
    a.Play("flash");
    a.clips = {{"only", 1.0f}};
    EXPECT_EQ(a.currentClip(), nullptr);
    EXPECT_EQ(a.normalizedTime(), 1.0f);
    a.Advance(0.1f);
    EXPECT_EQ(a.currentClip(), nullptr);
}

}  // namespace
