// The dots of a dot-to-dot picture: the thread leaving a dot takes the dot's colour doubled,
// the last dot leaves its arriving thread's colour alone; a dot's light grows, pulses, is
// re-aimed without fading its number in again, and goes out; a dot without numbers never shows
// its label; the picture registers, numbers and chains only the dots that are active.
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/StarChain/StarChainHole.h"
#include "game/Sewing/StarChain/StarChainImage.h"
#include "game/Sewing/StarChain/StarChainManager.h"
#include "game/Sewing/StarChain/StarChainRegistration.h"
#include "game/Sewing/StarChain/StarChainThreadLineRenderer.h"
#include "game/Sewing/StarChain/WorldLabel.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Scene/Template.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::Json;
using Sewing::StarChainHole;

// Simulated length of one engine step; Run converts seconds into a number of these.
constexpr float kFrame = 1.0f / 100.0f;

// Describes one dot as template data: the hole component on top, with a mark, a light that has an
// outline child, and a number label below it. References are written as paths from the level root,
// so the path argument must match the place where the dot is inserted, here Picture/Dots.
Json Dot(const std::string& path, const std::string& name, float x, bool numbers, bool active = true) {
    const std::string me = path + "/" + name;
    Json dot = {{"name", name},
                {"transform", {{"position", {x, 0.0, 0.0}}}},
                {"components",
                 {{{"type", "Sewing.StarChainHole"},
                   {"fields",
                    {{"showNumbers", numbers},
                     {"lightScaleDelay", 0.5},
                     {"lightScalePulseDelayThreshold", 0.0},
                     {"lightDots", {{{"ref", me + "/Light"}}}},
                     {"numberLabel", {{"ref", me + "/Number"}}},
                     {"sprite", {{"ref", me + "/Mark"}}}}}}}},
                {"children",
                 {{{"name", "Mark"}, {"components", {{{"type", "render.SpriteRenderer"}, {"fields", {{"color", {{"r", 0.2}, {"g", 0.4}, {"b", 0.6}, {"a", 1.0}}}}}}}}},
                  {{"name", "Light"},
                   {"components", {{{"type", "render.SpriteRenderer"}}}},
                   {"children", {{{"name", "Outline"}, {"components", {{{"type", "render.SpriteRenderer"}}}}}}}},
                  {{"name", "Number"}, {"components", {{{"type", "Sewing.WorldLabel"}}}}}}}};
    // The key is written only for inactive dots; active ones rely on the template's default.
    if (!active) dot["active"] = false;
    return dot;
}

// Fixture that builds small levels from template data instead of loading shipped ones. Tests
// obtain a dot through LoneDot or a whole level through Picture, call the dot's methods directly,
// and use Run to let its light and label animations advance.
class StarChainDotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(kFrame);
        Sewing::RegisterStarChainTypes(reflect::Registry::Default());
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
    }
    void TearDown() override {
        // The engine goes first, while the fixed delta it ran with is still in force.
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    // A level root with the dot-to-dot manager and a picture of the given dots.
    engine::SceneObject& Picture(Json dots) {
        // The names Picture and Dots are fixed here because the references inside each dot spell
        // out the same path. The manager's lightCount is 0, and the tests light dots themselves
        // through SetLight.
        Json level = {{"name", "Level"},
                      {"components",
                       {{{"type", "Sewing.StarChainManager"}, {"fields", {{"levelImage", {{"ref", "Picture"}}}, {"lightCount", 0}}}}}},
                      {"children",
                       {{{"name", "Picture"},
                         {"components", {{{"type", "Sewing.StarChainImage"}, {"fields", {{"dotsContainer", {{"ref", "Picture/Dots"}}}}}}}},
                         {"children", {{{"name", "Dots"}, {"children", dots}}}}}}}};
        engine::SceneObject* root = engine::Instantiate(engine::Template(level));
        EXPECT_NE(root, nullptr);
        return *root;
    }
    StarChainHole& LoneDot(bool numbers) {
        // Each call adds another complete level to the same engine. The search starts at that
        // level's own root, so a test can hold dots from several calls at once without mixing them
        // up.
        engine::SceneObject& root = Picture(Json::array({Dot("Picture/Dots", "D1", 0.0f, numbers)}));
        eng->Step();  // the dot's first frame
        return *root.GetComponentInChildren<StarChainHole>();
    }
    void Run(float seconds) {
        // Adding one half rounds to the nearest frame. Without it a quotient such as 0.3 / 0.01
        // that lands just under 30 would be cut to 29.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) eng->Step();
    }
    // The light's size is read from this object's local scale.
    static engine::SceneObject& Light(StarChainHole& dot) { return *dot.lightDot(); }
    static Sewing::WorldLabel& Label(StarChainHole& dot) { return *dot.numberLabel; }

    std::unique_ptr<engine::Engine> eng;
};

TEST_F(StarChainDotsTest, TheThreadLeavingADotTakesItsColourDoubled) {
    struct Case {
        render::Color dot;
        render::Color drawn;
    };
    // Doubling applies to all four channels, alpha included: an alpha of 0.4 is drawn as 0.8. The
    // all-zero case shows that nothing is added on top of the doubling.
    const Case cases[] = {
        {{0.5f, 0.25f, 0.0f, 0.5f}, {1.0f, 0.5f, 0.0f, 1.0f}},
        {{0.1f, 0.2f, 0.3f, 0.4f}, {0.2f, 0.4f, 0.6f, 0.8f}},
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}},
    };
    const auto stitch = engine::Resources::LoadTemplate("templates/levels/StarChainStitch");
    ASSERT_TRUE(stitch);
    for (const Case& c : cases) {
        StarChainHole& dot = LoneDot(true);
        dot.startColor = c.dot;
        auto* line = engine::Instantiate(stitch)->GetComponent<Sewing::SewingLinePainter>();
        ASSERT_NE(line, nullptr);
        // A first dot has neither an arriving thread nor a previous dot, so only the thread
        // leaving it is passed.
        dot.Take(nullptr, line, nullptr);
        auto* renderer = dynamic_cast<Sewing::StarChainThreadLineRenderer*>(line->sewingLineRenderer());
        ASSERT_NE(renderer, nullptr);
        // The colour has to reach both the material and the line renderer below it, so both are
        // checked.
        const glm::vec4 m = renderer->material.color;
        EXPECT_NEAR(m.r, c.drawn.r, 1e-6f);
        EXPECT_NEAR(m.g, c.drawn.g, 1e-6f);
        EXPECT_NEAR(m.b, c.drawn.b, 1e-6f);
        EXPECT_NEAR(m.a, c.drawn.a, 1e-6f);
        EXPECT_NEAR(renderer->lineRenderer()->color.g, c.drawn.g, 1e-6f);

        // The last dot takes the thread that arrived at it as its active one: it keeps the
        // colour its own start dot gave it.
        StarChainHole& last = LoneDot(true);
        // A transparent black start colour makes an unwanted recolouring visible: doubled, it
        // would turn the thread's alpha to 0 instead of the 1.0 and 0.8 expected in the first two
        // cases.
        last.startColor = {0.0f, 0.0f, 0.0f, 0.0f};
        last.Take(line, line, &dot);
        EXPECT_NEAR(renderer->material.color.a, c.drawn.a, 1e-6f);
        EXPECT_TRUE(last.IsTaken());
    }
}

TEST_F(StarChainDotsTest, ADotIsDarkUntilLitAndOnlyItsLightShows) {
    StarChainHole& dot = LoneDot(true);
    EXPECT_FALSE(dot.sprite->gameObject().activeSelf());  // the plain hole sprite is hidden
    // An unlit light is shrunk to a tiny scale rather than to zero.
    EXPECT_FLOAT_EQ(Light(dot).transform().localScale().x, 0.001f);
    EXPECT_FALSE(Label(dot).gameObject().activeSelf());
    // The template gives the dot no reference to either light sprite, so the dot has to find them
    // itself, the first on its light object.
    EXPECT_EQ(dot.lightSprite.get(), Light(dot).GetComponent<render::SpriteRenderer>());
    EXPECT_NE(dot.lightOutlineSprite.get(), nullptr);

    // Hiding an unlit dot's light does nothing, also to its label.
    dot.HideLight();
    // One second is long enough for a mistaken hide animation to show up in the scale or the
    // label.
    Run(1.0f);
    EXPECT_FALSE(dot.lightVisible);
    EXPECT_FLOAT_EQ(Light(dot).transform().localScale().x, 0.001f);
    EXPECT_FALSE(Label(dot).gameObject().activeSelf());
}

// Takes a single dot through its whole light cycle. The order matters, as each SetLight must start
// from a light that is already showing for the re-aim to be tested.
TEST_F(StarChainDotsTest, ALitDotGrowsPulsesIsReAimedAndGoesOut) {
    StarChainHole& dot = LoneDot(true);
    dot.SetLight(0.9f, false);
    EXPECT_TRUE(Label(dot).gameObject().activeSelf());
    // The label is switched on at once but fully transparent, and fades in over the same 0.5 s in
    // which the light grows.
    EXPECT_FLOAT_EQ(Label(dot).color.a, 0.0f);
    Run(0.5f);
    EXPECT_NEAR(Light(dot).transform().localScale().x, 0.9f, 0.03f);
    EXPECT_NEAR(Label(dot).color.a, 1.0f, 0.03f);
    // It pulses between 0.9 and 0.99.
    float lo = 10.0f, hi = 0.0f;
    // Samples 1.2 s of frames to catch both ends of the pulse. The peak lies a tenth above the set
    // scale: 0.9 * 1.1 = 0.99, and later 0.4 * 1.1 = 0.44.
    for (int i = 0; i < 120; ++i) {
        eng->Step();
        lo = std::min(lo, Light(dot).transform().localScale().x);
        hi = std::max(hi, Light(dot).transform().localScale().x);
    }
    EXPECT_NEAR(lo, 0.9f, 0.02f);
    EXPECT_NEAR(hi, 0.99f, 0.02f);

    // Re-aimed while it pulses: it drops the pulse and moves to the new scale within the
    // light's delay; the label does not fade in again.
    dot.SetLight(0.4f, false);
    float minAlpha = 1.0f;
    // Fifty frames make up the 0.5 s light delay. Keeping the lowest alpha exposes a restarted
    // fade, which would dip towards 0 even if it had recovered by the last frame.
    for (int i = 0; i < 50; ++i) {
        eng->Step();
        minAlpha = std::min(minAlpha, Label(dot).color.a);
    }
    EXPECT_NEAR(Light(dot).transform().localScale().x, 0.4f, 0.03f);
    EXPECT_NEAR(minAlpha, 1.0f, 1e-4f);
    // The extremes start afresh, otherwise the readings from the 0.9 pulse would hide those of the
    // new one.
    lo = 10.0f, hi = 0.0f;
    for (int i = 0; i < 120; ++i) {
        eng->Step();
        lo = std::min(lo, Light(dot).transform().localScale().x);
        hi = std::max(hi, Light(dot).transform().localScale().x);
    }
    EXPECT_NEAR(lo, 0.4f, 0.02f);
    EXPECT_NEAR(hi, 0.44f, 0.02f);

    // Relative scales map 0..1 onto the light's range.
    dot.SetLight(0.5f, true);
    Run(0.5f);
    // A relative 0.5 gives a scale of 0.75, whereas the same number passed as an absolute scale
    // would give 0.5.
    EXPECT_NEAR(Light(dot).transform().localScale().x, 0.75f, 0.03f);

    dot.HideLight();
    Run(0.3f);
    EXPECT_GT(Light(dot).transform().localScale().x, 0.75f);  // the swell before it goes
    Run(0.6f);
    // Going out ends with the light object being deactivated, not merely shrunk.
    EXPECT_FALSE(Light(dot).activeSelf());
    EXPECT_FALSE(Label(dot).gameObject().activeSelf());
    EXPECT_FALSE(dot.lightVisible);
}

// Steps of 0.3 s are shorter than the 0.5 s light delay, so each hide arrives while the light is
// still growing. The label must stay off through these interruptions too, and on the second round
// as well.
TEST_F(StarChainDotsTest, ADotWithoutNumbersNeverShowsItsLabel) {
    StarChainHole& dot = LoneDot(false);
    for (bool lit : {true, false, true, false}) {
        if (lit) {
            dot.SetLight(0.9f, false);
        } else {
            dot.HideLight();
        }
        Run(0.3f);
        EXPECT_FALSE(Label(dot).gameObject().activeSelf());
    }
}

// The expected red, green and blue are those of the Mark sprite in the template, 0.2, 0.4 and 0.6.
// The light sprites take on that colour along with the new alpha, while the mark changes only in
// alpha.
TEST_F(StarChainDotsTest, TheFadeOutTintsTheLightsWithTheDotsColour) {
    StarChainHole& dot = LoneDot(true);
    dot.SetHoleSpriteAlpha(0.25f);
    const render::Color c = dot.lightSprite->color;
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    EXPECT_FLOAT_EQ(c.a, 0.25f);
    EXPECT_FLOAT_EQ(dot.lightOutlineSprite->color.a, 0.25f);
    EXPECT_FLOAT_EQ(dot.sprite->color.a, 0.25f);
    EXPECT_FLOAT_EQ(dot.sprite->color.g, 0.4f);
}

// B is the inactive dot between A and C, so the remaining dots must close the gap in the list, the
// numbers and the chain alike.
TEST_F(StarChainDotsTest, InactiveDotsAreNeitherRegisteredNorNumberedNorChained) {
    const std::string at = "Picture/Dots";
    engine::SceneObject& root = Picture(Json::array(
        {Dot(at, "A", 0.0f, true), Dot(at, "B", 1.0f, true, false), Dot(at, "C", 2.0f, true), Dot(at, "D", 3.0f, true)}));
    auto* manager = root.GetComponent<Sewing::StarChainManager>();
    ASSERT_NE(manager, nullptr);
    auto named = [&](const char* name) {
        // Looks dots up by path instead of through the manager's list, since B has to be found
        // although it is not registered.
        return root.transform().Find(std::string("Picture/Dots/") + name)->gameObject().GetComponent<StarChainHole>();
    };
    ASSERT_EQ(manager->holes.size(), 3u);
    EXPECT_EQ(manager->holes[0].get(), named("A"));
    EXPECT_EQ(manager->holes[1].get(), named("C"));
    EXPECT_EQ(manager->holes[2].get(), named("D"));
    EXPECT_EQ(named("A")->number, 1);
    EXPECT_EQ(named("C")->number, 2);
    EXPECT_EQ(named("D")->number, 3);
    // B keeps number 0, which no registered dot has because numbering starts at 1.
    EXPECT_EQ(named("B")->number, 0);
    // The label shows the number among active dots, so C reads 2 although it is third in the
    // template.
    EXPECT_EQ(Label(*named("C")).text, "2");
    EXPECT_EQ(named("A")->destinationHole.get(), named("C"));
    EXPECT_EQ(named("C")->destinationHole.get(), named("D"));
    EXPECT_EQ(named("B")->destinationHole.get(), nullptr);
    // The picture keeps its own list of dots, which must leave B out just as the manager's does.
    EXPECT_EQ(root.GetComponentInChildren<Sewing::StarChainImage>()->holes.size(), 3u);
}

}  // namespace
