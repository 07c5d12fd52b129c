// The light dot of an ordered-holes hole: the relative scale range, growth to a new scale, the
// endless pulse that a re-aimed light drops at once, and the way it goes out.
#include "tests/game_sewing_sewchain/SewChainFixture.h"

#include "game/Sewing/SewChain/HoleLighter.h"
#include "platform/base/Random.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace {

using Sewing::HoleLighter;

class HoleLighterTest : public sewchaintest::SewChainLevel {
protected:
    void MakeLight() {
        // As a template builds it: fields first, creation once the object is active.
        auto& holeObject = engine::SceneObject::Create("Hole");
        holeObject.SetActive(false);
        auto& dot = engine::SceneObject::Create("Dot", &holeObject.transform());
        dot.SetActive(false);
        dotObject = &dot;
        lighter = &holeObject.AddComponent<HoleLighter>();
        lighter->lightDots = {engine::Ref<engine::SceneObject>(&dot)};
        holeObject.SetActive(true);
    }
    float Scale() const { return dotObject->transform().localScale().x; }
    // Steps until `done` holds or `seconds` pass; the seconds it took.
    template <class F>
    float StepUntil(F done, float seconds) {
        float t = 0.0f;
        while (!done() && t < seconds) {
            eng->Step();
            t += 1.0f / 60.0f;
        }
        return t;
    }
    HoleLighter* lighter = nullptr;
    engine::SceneObject* dotObject = nullptr;
};

TEST_F(HoleLighterTest, RelativeValuesMapOntoTheScaleRangeClamped) {
    MakeLight();
    struct Case {
        float value;
        bool relative;
        float scale;
    };
    const Case cases[] = {
        {0.0f, true, 0.3f}, {1.0f, true, 0.9f}, {0.5f, true, 0.6f},
        {-2.0f, true, 0.3f}, {7.0f, true, 0.9f}, {0.4f, false, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        lighter->SetLight(c.value, c.relative);
        EXPECT_NEAR(lighter->targetScale(), c.scale, 1e-6f);
        StepUntil([&] { return lighter->pulsing(); }, 1.0f);
        EXPECT_NEAR(Scale(), c.scale, 0.02f);
    }
}

TEST_F(HoleLighterTest, ALightGrowsThenPulsesAndAReAimedLightDropsItsPulse) {
    MakeLight();
    engine::Random::Seed(7);
    lighter->SetLight(0.9f, false);
    EXPECT_TRUE(dotObject->activeSelf());
    const float grew = StepUntil([&] { return lighter->pulsing(); }, 2.0f);
    EXPECT_NEAR(grew, lighter->lightScaleDelay, 2.0f / 60.0f);
    // The pulse swings between the scale and 1.2 times it.
    float low = 10.0f, high = 0.0f;
    for (int i = 0; i < 120; ++i) {
        eng->Step();
        low = std::min(low, Scale());
        high = std::max(high, Scale());
    }
    EXPECT_NEAR(low, 0.9f, 0.03f);
    EXPECT_NEAR(high, 0.9f * lighter->lightScalePulse, 0.03f);

    // Re-aimed in the middle of a pulse: the pulse stops at once, the dot shrinks to the new
    // scale within lightScaleDelay, then pulses about it.
    lighter->SetLight(0.4f, false);
    EXPECT_FALSE(lighter->pulsing());
    const float before = Scale();
    eng->Step();
    EXPECT_LT(Scale(), before);
    const float shrank = StepUntil([&] { return lighter->pulsing(); }, 2.0f);
    EXPECT_LE(shrank, lighter->lightScaleDelay + 2.0f / 60.0f);
    EXPECT_NEAR(Scale(), 0.4f, 0.02f);
    for (int i = 0; i < 120; ++i) {
        eng->Step();
        EXPECT_LE(Scale(), 0.4f * lighter->lightScalePulse + 0.02f);
        EXPECT_GE(Scale(), 0.4f - 0.02f);
    }
}

TEST_F(HoleLighterTest, HideSwellsShrinksToNothingAndDeactivatesTheDot) {
    MakeLight();
    lighter->HideLight();  // unlit: nothing happens
    EXPECT_FALSE(dotObject->activeSelf());
    EXPECT_NEAR(Scale(), lighter->startScale, 1e-6f);

    lighter->SetLight(0.5f, false);
    StepUntil([&] { return lighter->pulsing(); }, 1.0f);
    lighter->HideLight();
    EXPECT_FALSE(lighter->lightVisible);
    const float gone = StepUntil([&] { return !dotObject->activeSelf(); }, 2.0f);
    EXPECT_NEAR(gone, lighter->lightHideScaleUpDelay + lighter->lightHideScaleDownDelay, 3.0f / 60.0f);
    EXPECT_NEAR(Scale(), 0.0f, 1e-4f);

    // Lit again while it goes out: it stays on.
    lighter->SetLight(0.5f, false);
    StepUntil([&] { return lighter->pulsing(); }, 1.0f);
    lighter->HideLight();
    Steps(2);
    lighter->SetLight(0.3f, false);
    Steps(60);
    EXPECT_TRUE(dotObject->activeSelf());
    EXPECT_NEAR(Scale(), 0.3f, 0.1f);
}

TEST_F(HoleLighterTest, ALighterWithoutDotsTakesTheFirstSpriteBelowIt) {
    auto& holeObject = engine::SceneObject::Create("Hole");
    auto& dot = engine::SceneObject::Create("Glow", &holeObject.transform());
    dot.AddComponent<render::SpriteRenderer>();
    auto& light = holeObject.AddComponent<HoleLighter>();
    ASSERT_EQ(light.lightDots.size(), 1u);
    EXPECT_EQ(light.lightDots[0].get(), &dot);
    EXPECT_NEAR(dot.transform().localScale().y, light.startScale, 1e-6f);
}

}  // namespace
