/*
 * Runs tweens on scene objects inside a real engine: once the manager is attached, each engine
 * step moves the tweens, so the tests step the engine and never call Update. The tweens are bound
 * to the transform or component they change, which lets them be killed by target and end quietly
 * when it is destroyed. The tests also fix the order within a frame, tweens after LateUpdate, and
 * the split between game time and real time. Engine time settings are static, so the fixture puts
 * them back after each test.
 */
#include "platform/base/Log.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/tween/TargetTweens.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tween;
using engine::SceneObject;

namespace {

// A power of two, so frame times add up without rounding error: 0.25 s is exactly 16 frames.
constexpr float kFrame = 1.0f / 64.0f;

struct Tinted : engine::Component {
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
};

// Writes its own x in LateUpdate: a tween on the same object must win, as it runs after.
struct LateWriter : engine::Component {
    void LateUpdate() override {
        glm::vec3 p = transform().localPosition();
        p.x = -1.0f;
        transform().SetLocalPosition(p);
    }
};

class TargetTweensTest : public ::testing::Test {
protected:
    // The frame delta is fixed before any step, so the results do not depend on how fast the
    // machine runs.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(kFrame);
        eng = std::make_unique<engine::Engine>();
        tweens.AttachTo(*eng);
    }
    // Without the resets, a time scale of 0 or the fixed delta would carry over into whatever test
    // runs next in the process.
    void TearDown() override {
        eng.reset();
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedFrameDelta(0.0f);
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) eng->Step();
    }
    TweenManager tweens;
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace

TEST_F(TargetTweensTest, TransformTweensReachTheirEndValues) {
    auto& parent = SceneObject::Create("parent");
    // The parent's offset tells world from local space: Move aims at world x 0, which under a
    // parent at x 10 is local x -10.
    parent.transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    auto& obj = SceneObject::Create("toy", &parent.transform());
    int completes = 0;
    TargetTweens::Move(obj.transform(), {0.0f, 2.0f, 0.0f}, 0.5f, tweens)->OnComplete([&] { ++completes; });
    TargetTweens::Rotate(obj.transform(), glm::vec3(0.0f, -30.0f, 0.0f), 0.5f, tweens);
    // OutFlash overshoots on its way, but the scale still has to land on exactly 1.2.
    TargetTweens::Scale(obj.transform(), 1.2f, 0.25f, tweens)->SetEase(Ease::OutFlash);
    auto& other = SceneObject::Create("other");
    // A delay of 0.25 plus 0.25 of movement: still at the origin at the first check, and at its
    // end well before the second.
    TargetTweens::MoveLocal(other.transform(), {1.0f, 1.0f, 1.0f}, 0.25f, tweens)->SetDelay(0.25f);
    Seconds(0.25f);
    EXPECT_EQ(other.transform().localPosition(), glm::vec3(0.0f));
    Seconds(0.5f);
    glm::vec3 world = obj.transform().position();
    EXPECT_NEAR(world.x, 0.0f, 1e-4f);
    EXPECT_NEAR(world.y, 2.0f, 1e-4f);
    EXPECT_NEAR(obj.transform().localPosition().x, -10.0f, 1e-4f);
    EXPECT_NEAR(obj.transform().eulerAngles().y, -30.0f, 1e-3f);
    EXPECT_EQ(obj.transform().localScale(), glm::vec3(1.2f));
    EXPECT_EQ(other.transform().localPosition(), glm::vec3(1.0f));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TargetTweensTest, DestroyedTargetEndsItsTweensQuietly) {
    auto& obj = SceneObject::Create("toy");
    SceneObject* raw = &obj;
    int updates = 0, completes = 0;
    auto move = TargetTweens::Move(obj.transform(), {5.0f, 0.0f, 0.0f}, 1.0f, tweens);
    // Callbacks that touch the object through a raw pointer: they must never run once it is gone.
    move->OnUpdate([&] { updates += raw->name().empty() ? 0 : 1; }).OnComplete([&] { completes += raw->activeSelf(); });
    auto& tinted = SceneObject::Create("tinted").AddComponent<Tinted>();
    Tinted* tint = &tinted;
    // The tween reaches the colour only through the two lambdas; the component passed first ties
    // it to that object, so destroying the component must kill the fade.
    auto fade = TargetTweens::Fade(
        tinted, [tint] { return tint->color; }, [tint](const glm::vec4& c) { tint->color = c; }, 0.0f, 1.0f, tweens);
    auto seq = tweens.NewSequence();
    auto part = TargetTweens::Scale(obj.transform(), 2.0f, 1.0f, tweens);
    bool seqDone = false;
    seq->Append(part).OnComplete([&] { seqDone = true; });
    Seconds(0.25f);
    EXPECT_GT(updates, 0);
    engine::Destroy(raw);
    engine::Destroy(&tinted);
    eng->Step();  // the destroys happen at the end of this frame
    // Counted only after the frame of the destroy, as the tween may still have run during it.
    const int before = updates;
    move->Kill(true);  // completing a tween of a dead target runs nothing either
    // Carries the clock past 1 s, the length of all three tweens and the sequence, so a completion
    // that wrongly fired would be seen.
    Seconds(1.5f);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(move->IsKilled());
    EXPECT_TRUE(fade->IsKilled());
    EXPECT_TRUE(part->IsKilled());
    EXPECT_TRUE(seqDone);  // the sequence itself owns nothing that died: it plays on to its end
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TargetTweensTest, RealTimeRunsAndGameTimeStallsAtTimeScaleZero) {
    auto& game = SceneObject::Create("game");
    auto& real = SceneObject::Create("real");
    TargetTweens::Move(game.transform(), {1.0f, 0.0f, 0.0f}, 0.5f, tweens);
    TargetTweens::Move(real.transform(), {1.0f, 0.0f, 0.0f}, 0.5f, tweens)->SetIgnoreTimeScale(true);
    bool called = false;
    // The last argument puts the call on real time, as SetIgnoreTimeScale does for the tween
    // above.
    tweens.DelayedCall(0.25f, [&] { called = true; }, true);
    engine::Time::SetTimeScale(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(game.transform().position().x, 0.0f);
    EXPECT_EQ(real.transform().position().x, 1.0f);
    EXPECT_TRUE(called);
    // The stalled tween was held, not dropped: with the scale back at 1 it finishes its 0.5 s.
    engine::Time::SetTimeScale(1.0f);
    Seconds(1.0f);
    EXPECT_EQ(game.transform().position().x, 1.0f);
}

TEST_F(TargetTweensTest, TweensRunAfterLateUpdateAndKillByTarget) {
    auto& obj = SceneObject::Create("obj");
    obj.AddComponent<LateWriter>();
    auto move = TargetTweens::MoveLocal(obj.transform(), {3.0f, 3.0f, 0.0f}, 10.0f, tweens);
    auto scale = TargetTweens::Scale(obj.transform(), 3.0f, 10.0f, tweens);
    auto& other = SceneObject::Create("other");
    auto keep = TargetTweens::Scale(other.transform(), 3.0f, 10.0f, tweens);
    // Only a twentieth of the 10 s has passed, so all three tweens are still running when the kill
    // by target comes.
    Seconds(0.5f);
    EXPECT_GT(obj.transform().localPosition().x, -0.9f);  // the tween wrote last in the frame
    // The transform is the target, not the scene object. Two tweens share it; the one on the other
    // object has to stay.
    EXPECT_EQ(tweens.Kill(&obj.transform()), 2);
    EXPECT_TRUE(move->IsKilled());
    EXPECT_TRUE(scale->IsKilled());
    EXPECT_TRUE(keep->IsPlaying());
    // With the tween gone nothing writes after LateWriter, so its -1 stands.
    Seconds(0.1f);
    EXPECT_EQ(obj.transform().localPosition().x, -1.0f);
}

TEST_F(TargetTweensTest, AttachingToANewEngineStartsFromAFreshWorld) {
    float value = 0.0f;
    auto t = tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    eng.reset();
    eng = std::make_unique<engine::Engine>();
    // Attaching to a new engine kills the tweens left from the old one; otherwise this one would
    // run on the new engine's frames and change value.
    tweens.AttachTo(*eng);
    EXPECT_TRUE(t->IsKilled());
    Seconds(1.0f);
    EXPECT_EQ(value, 0.0f);
}
