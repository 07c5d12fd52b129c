// The effect pools: a finished effect deactivates itself and is reused, a new instance is made
// only while every one is still playing, an instance destroyed from outside is skipped (its
// entry kept), and every shipped effect template plays where it is asked and ends by itself.
#include "game/App/Effects/EffectsManager.h"
#include "game/App/Effects/RegisterEffectsTypes.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/Template.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Json;

// Drives an effect pool frame by frame at 0.02 s per step. PlayEffect looks through the list for
// an instance whose object is inactive, moves it and switches it on, or makes another from the
// template when there is none. An instance comes back to the pool by its particle system's stop
// action, which deactivates the object, so nothing has to return it by hand. The last tests load
// the shipped templates, where a missing stop action would show as an effect that never ends.
class EffectsListTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(0.02f);
        // The template names its component by a type string, so the effect types are registered
        // before any instance is made from it.
        Brodix::RegisterEffectsTypes(reflect::Registry::Default());
        eng = std::make_unique<engine::Engine>();
        holder = &engine::SceneObject::Create("Effects");
        list.parent = engine::Ref<engine::Transform>(&holder->transform());
        // A burst whose particles live 0.2 s, deactivating its object when done.
        list.template_ = std::make_shared<engine::Template>(Json::parse(R"({
          "name": "Burst", "active": false,
          "components": [{"type": "render.ParticleSystem", "fields": {
            "main": {"duration": 0.05, "looping": false, "startLifetime": {"min": 0.2, "max": 0.2},
                     "startSpeed": {"min": 1, "max": 1}, "stopAction": "Disable"},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 5}]}}}]})"));
    }
    void TearDown() override {
        // The engine goes while the list still exists, so the list's references must cope with
        // objects that are already gone.
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }

    std::unique_ptr<engine::Engine> eng;
    engine::SceneObject* holder = nullptr;
    EffectsList list;
};

TEST_F(EffectsListTest, TwoPlaysWithinALifetimeUseTwoInstancesAndAThirdReusesTheFirst) {
    render::ParticleSystem* first = list.PlayEffect({1, 2, -3});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().parent(), &holder->transform());
    EXPECT_EQ(first->transform().position(), glm::vec3(1, 2, -3));
    Steps(2);
    EXPECT_GT(first->particleCount(), 0);
    // 0.04 s after the first play its particles, which live 0.2 s, are still in the air, so its
    // object is active and can't be taken.
    render::ParticleSystem* second = list.PlayEffect({0, 0, -3});
    EXPECT_NE(second, first);
    EXPECT_EQ(list.list.size(), 2u);

    // 0.6 s, well over the 0.05 s of the burst's duration plus the 0.2 s its particles live.
    Steps(30);  // both have finished
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
    render::ParticleSystem* third = list.PlayEffect({4, 0, -3});
    // Both are free by now; the search starts at the front, so the older one is taken.
    EXPECT_EQ(third, first);
    EXPECT_EQ(list.list.size(), 2u);
    EXPECT_TRUE(third->gameObject().activeSelf());
    EXPECT_EQ(third->transform().position(), glm::vec3(4, 0, -3));
    Steps(2);
    EXPECT_GT(third->particleCount(), 0);  // it plays again from its activation
}

TEST_F(EffectsListTest, AnInstanceDestroyedFromOutsideIsSkippedAndItsEntryKept) {
    render::ParticleSystem* first = list.PlayEffect({0, 0, 0});
    // Lets the effect finish first. Its entry would be the one to reuse, so a pool that didn't
    // check for a destroyed object would pick it.
    Steps(30);
    engine::DestroyImmediate(&first->gameObject());
    render::ParticleSystem* next = list.PlayEffect({0, 0, 0});
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(list.list.size(), 2u);
    // A reference to a destroyed object tests false. The dead entry keeps its place and the new
    // instance goes behind it, so the list has grown to 2.
    EXPECT_FALSE(list.list[0]);
    EXPECT_EQ(list.list[1].get(), next);
}

TEST_F(EffectsListTest, ClearDestroysEveryInstance) {
    list.PlayEffect({0, 0, 0});
    list.PlayEffect({0, 0, 0});
    list.Clear();
    EXPECT_TRUE(list.list.empty());
    // The list is empty at once, but the scene objects are checked after a frame, which leaves
    // room for a destruction deferred to the frame's end.
    Steps(1);
    EXPECT_EQ(holder->transform().childCount(), 0);
}

TEST_F(EffectsListTest, WithoutATemplateNothingPlays) {
    EffectsList empty;
    engine::LogCapture log;
    EXPECT_EQ(empty.PlayEffect({0, 0, 0}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // A template without a particle system gives nothing to play: the result is null and no entry
    // is left in the list.
    empty.template_ = std::make_shared<engine::Template>(Json::parse(R"({"name": "NotAnEffect"})"));
    EXPECT_EQ(empty.PlayEffect({0, 0, 0}), nullptr);
    EXPECT_TRUE(empty.list.empty());
}

TEST_F(EffectsListTest, EveryShippedEffectPlaysAtItsPlaceAndEndsByItself) {
    const auto source = engine::Resources::LoadTemplate("templates/effects/EffectsManager");
    ASSERT_TRUE(source);
    engine::SceneObject* object = engine::Instantiate(source);
    ASSERT_NE(object, nullptr);
    EffectsManager* manager = EffectsManager::instance();
    ASSERT_NE(manager, nullptr);
    const glm::vec3 hole{0.5f, -1.0f, 0.0f};
    // Three units back against the forward axis, which puts the effect at z = -3 in front of a
    // hole at z = 0.
    const glm::vec3 atHole = hole - 3.0f * EffectsManager::kForward;
    struct Case {
        const char* name;
        render::ParticleSystem* effect;
        glm::vec3 position;
    };
    // The five effects start before the first step, so they run side by side, and each must keep
    // its own position and parent.
    const Case cases[] = {
        {"pick hole", manager->PlayPickHoleEffect(atHole), atHole},
        {"pick dot", manager->PlayPickHoleEffectStarChain(atHole), atHole},
        {"perfect", manager->PlayerPerfectEffect(-5.0f * EffectsManager::kForward), {0, 0, -5}},
        {"coin", manager->PlayCoinEffect({0, 0, -3}), {0, 0, -3}},
        {"default", manager->PlayEffect(manager->defaultEffect, {1, 1, -3}), {1, 1, -3}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.effect, nullptr) << c.name;
        EXPECT_EQ(c.effect->transform().position(), c.position) << c.name;
        EXPECT_EQ(c.effect->transform().parent(), &object->transform()) << c.name;
    }
    EXPECT_EQ(atHole.z, -3.0f);
    // A few frames for the particles to appear; checking straight after the call would find none
    // emitted yet.
    Steps(3);
    for (const Case& c : cases) EXPECT_GT(c.effect->particleCount(), 0) << c.name;
    Steps(150);  // three seconds
    for (const Case& c : cases) EXPECT_FALSE(c.effect->gameObject().activeSelf()) << c.name << " never ended";
}

TEST_F(EffectsListTest, TheStarGlowTemplateGlowsUntilStopped) {
    const auto source = engine::Resources::LoadTemplate("templates/effects/StarGlow");
    ASSERT_TRUE(source);
    engine::SceneObject* glow = engine::Instantiate(source);
    ASSERT_NE(glow, nullptr);
    auto* ps = glow->GetComponent<render::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    // Two seconds with no call to stop it. Unlike the pooled effects, the glow must still be
    // active and have particles.
    Steps(100);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_GT(ps->particleCount(), 0);
}

}  // namespace
