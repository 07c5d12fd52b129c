// Themes with a seeded generator: the theme set's pick, setters that show the theme in force
// at their start and follow every change raised from anywhere, checked indexes, and the
// particle setter's clamped index and 8-bit live colours.
#include "tests/support/ErrorLog.h"
#include "tests/engine/EngineFixture.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment/RenderSettings.h"
#include "platform/ui/Core/Image.h"
#include "toolkit/HcUtils/Themes/CameraThemeSetter.h"
#include "toolkit/HcUtils/Themes/FogColorThemeSetter.h"
#include "toolkit/HcUtils/Themes/ImageThemeSetter.h"
#include "toolkit/HcUtils/Themes/MaterialThemeSetter.h"
#include "toolkit/HcUtils/Themes/ParticlesStartColorThemeSetter.h"
#include "toolkit/HcUtils/Themes/SkyBoxThemeSetter.h"
#include "toolkit/HcUtils/Themes/SpriteThemeSetter.h"
#include "toolkit/HcUtils/Themes/ThemeSet.h"

#include <set>
#include <vector>

using namespace HcUtils;
using render::Color;

namespace {

// Checks how a theme index travels from the set's pick to cameras, images, sprites, materials,
// fog, skybox and particles. A setter takes the index in force on its first frame, and afterwards
// the static ThemeSetChanged event hands it each new one at once. The active index and the render
// settings are shared between tests, so the fixture resets them. Expected colours come from one
// table with an entry per theme, while sprites are told apart by pixels per unit, 20 for index 1
// and 40 for index 3.
const std::vector<Color> kColors = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}};

class Themes : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Random::Seed(20240607);
        // The active index is static and outlives a test, so it goes back to 0; the particle test
        // makes no theme set and starts from this value.
        ThemeSet::SetActiveSet(0);
        render::RenderSettings::Reset();
    }
    void TearDown() override {
        render::RenderSettings::Reset();
        EngineTest::TearDown();
    }
    // The set picks its theme on activation, so startSet has to be assigned while the object is
    // inactive; callers read the result without stepping. A start of -1 asks for a random pick.
    // Sets made earlier in a test are not destroyed, and the newest pick replaces theirs.
    ThemeSet& MakeSet(int startSet) {
        engine::SceneObject& o = engine::SceneObject::Create("Themes");
        o.SetActive(false);
        auto& s = o.AddComponent<ThemeSet>();
        s.startSet = startSet;
        o.SetActive(true);
        return s;
    }
    static std::vector<render::Sprite> Sprites(int n) {
        std::vector<render::Sprite> out(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)].pixelsPerUnit = 10.0f * (i + 1);
        return out;
    }
    // Names join the prefix and the index, as in sky1, and colours come from kColors by the same
    // index, so n must not exceed its five entries.
    static std::vector<render::Material> Materials(const char* prefix, int n) {
        std::vector<render::Material> out;
        for (int i = 0; i < n; ++i) out.push_back({prefix + std::to_string(i), kColors[static_cast<std::size_t>(i)], {}});
        return out;
    }
};

TEST_F(Themes, StartSetIsKeptOrPickedAtRandomFromAllSets) {
    for (int i = 0; i < 10; ++i) {
        MakeSet(2);
        EXPECT_EQ(ThemeSet::activeSet(), 2);
    }
    std::set<int> seen;
    std::vector<int> changes;
    // The listener writes to a local vector but hangs on a static event, so it has to be removed
    // before the test returns.
    engine::EventHandle h = ThemeSet::ThemeSetChanged().Add([&](int ind) { changes.push_back(ind); });
    for (int i = 0; i < 100; ++i) {
        MakeSet(-1);
        const int a = ThemeSet::activeSet();
        ASSERT_GE(a, 0);
        ASSERT_LE(a, 4);
        seen.insert(a);
        EXPECT_EQ(changes.back(), a);  // raised with the pick
    }
    ThemeSet::ThemeSetChanged().Remove(h);
    // If the five themes are equally likely, the chance that 100 picks miss a given one is
    // 0.8^100, about 2 in ten billion, and the fixed seed makes the outcome the same on each run.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(Themes, SeededPicksRepeat) {
    auto picks = [this] {
        // Seeding inside the lambda starts both runs from the same generator state; seeded once
        // outside, the second run would go on where the first stopped.
        engine::Random::Seed(77);
        std::vector<int> out;
        for (int i = 0; i < 12; ++i) {
            MakeSet(-1);
            out.push_back(ThemeSet::activeSet());
        }
        return out;
    };
    EXPECT_EQ(picks(), picks());
}

TEST_F(Themes, SettersShowTheThemeInForceAndFollowEveryChange) {
    MakeSet(1);
    engine::SceneObject& camObject = engine::SceneObject::Create("Camera");
    auto& cam = camObject.AddComponent<render::Camera>();
    camObject.AddComponent<CameraThemeSetter>().colors = kColors;

    engine::SceneObject& img = engine::SceneObject::Create("Image");
    auto& image = img.AddComponent<ui::Image>();
    img.AddComponent<ImageThemeSetter>().sprites = Sprites(5);

    engine::SceneObject& spr = engine::SceneObject::Create("Sprite");
    auto& sprite = spr.AddComponent<render::SpriteRenderer>();
    spr.AddComponent<SpriteThemeSetter>().sprites = Sprites(5);

    engine::SceneObject& mesh = engine::SceneObject::Create("Mesh");
    auto& renderer = mesh.AddComponent<render::MeshRenderer>();
    mesh.AddComponent<MaterialThemeSetter>().materials = Materials("wood", 5);

    engine::SceneObject& env = engine::SceneObject::Create("Environment");
    env.AddComponent<FogColorThemeSetter>().colors = kColors;
    env.AddComponent<SkyBoxThemeSetter>().skyboxes = Materials("sky", 5);

    eng->Step();  // the setters start with theme 1
    EXPECT_EQ(cam.backgroundColor, kColors[1]);
    EXPECT_FLOAT_EQ(image.sprite.pixelsPerUnit, 20.0f);
    EXPECT_FLOAT_EQ(sprite.sprite.pixelsPerUnit, 20.0f);
    EXPECT_EQ(renderer.color, kColors[1]);
    EXPECT_EQ(render::RenderSettings::fogColor(), kColors[1]);
    ASSERT_NE(render::RenderSettings::skybox(), nullptr);
    EXPECT_EQ(render::RenderSettings::skybox()->name, "sky1");

    // Listeners run inside Invoke, so no step is needed before the checks, and the theme set's own
    // index follows an event it did not raise.
    ThemeSet::ThemeSetChanged().Invoke(3);  // raised from outside the theme set
    EXPECT_EQ(ThemeSet::activeSet(), 3);
    EXPECT_EQ(cam.backgroundColor, kColors[3]);
    EXPECT_FLOAT_EQ(image.sprite.pixelsPerUnit, 40.0f);
    EXPECT_FLOAT_EQ(sprite.sprite.pixelsPerUnit, 40.0f);
    EXPECT_EQ(renderer.color, kColors[3]);
    EXPECT_EQ(render::RenderSettings::fogColor(), kColors[3]);
    EXPECT_EQ(render::RenderSettings::skybox()->name, "sky3");

    // A destroyed setter hears no more changes.
    engine::Destroy(&camObject);
    // The step completes the destruction; after it cam refers to a dead component, so only the
    // mesh is checked.
    eng->Step();
    ThemeSet::ThemeSetChanged().Invoke(0);
    EXPECT_EQ(renderer.color, kColors[0]);
}

TEST_F(Themes, AnIndexBeyondASettersListIsLoggedAndTheOthersStillFollow) {
    MakeSet(0);
    engine::SceneObject& a = engine::SceneObject::Create("Short");
    auto& shortCam = a.AddComponent<render::Camera>();
    a.AddComponent<CameraThemeSetter>().colors = {kColors[0], kColors[1]};
    engine::SceneObject& b = engine::SceneObject::Create("Long");
    auto& longCam = b.AddComponent<render::Camera>();
    b.AddComponent<CameraThemeSetter>().colors = kColors;
    eng->Step();
    testsupport::ErrorLog errors;
    ThemeSet::ThemeSetChanged().Invoke(4);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.Contains("Short"));
    EXPECT_EQ(shortCam.backgroundColor, kColors[0]);  // unchanged
    EXPECT_EQ(longCam.backgroundColor, kColors[4]);
    // -2 fits neither list, so this time both setters log: 1 + 2 = 3.
    ThemeSet::ThemeSetChanged().Invoke(-2);
    EXPECT_EQ(errors.count(), 3);
}

TEST_F(Themes, SetterLooksUpItsOwnTargetsOrKeepsTheGivenOnes) {
    engine::SceneObject& holder = engine::SceneObject::Create("Holder");
    auto& own = holder.AddComponent<ui::Image>();
    engine::SceneObject& elsewhere = engine::SceneObject::Create("Elsewhere");
    auto& given = elsewhere.AddComponent<ui::Image>();
    // The holder is inactive while image is assigned, so the setter finds a target already given
    // and does not take the holder's own image.
    holder.SetActive(false);
    auto& setter = holder.AddComponent<ImageThemeSetter>();
    setter.image = &given;
    setter.sprites = Sprites(5);
    holder.SetActive(true);
    eng->Step();
    EXPECT_FLOAT_EQ(given.sprite.pixelsPerUnit, 10.0f);
    EXPECT_FLOAT_EQ(own.sprite.pixelsPerUnit, render::Sprite{}.pixelsPerUnit);
}

TEST_F(Themes, ParticleSetterClampsTheIndexAndRecoloursLiveParticles) {
    engine::SceneObject& o = engine::SceneObject::Create("Sparks");
    auto& ps = o.AddComponent<render::ParticleSystem>();
    ps.main.maxParticles = 10;
    std::vector<render::Particle> live(3);
    ps.SetParticles(live);
    auto& setter = o.AddComponent<ParticlesStartColorThemeSetter>();
    setter.colors = {{0, 0, 0}, {0.2f, 0.2f, 0.2f}, {0.5f, 1.2f, -0.5f, 0.5f}};
    eng->Step();  // Init with theme 0
    EXPECT_EQ(setter.particles.get(), &ps);
    EXPECT_EQ(ps.main.startColor, Color(0, 0, 0));

    setter.SetTheme(9);  // beyond three colours: the third
    // The system's start colour keeps the raw values, even those outside 0 to 1, whereas the three
    // live particles get theirs clamped and rounded to steps of 1/255.
    EXPECT_EQ(ps.main.startColor, Color(0.5f, 1.2f, -0.5f, 0.5f));
    ASSERT_EQ(ps.particleCount(), 3);
    for (const render::Particle& p : ps.particles()) {
        // 0.5 x 255 = 127.5 rounds to the even 128; 1.2 clamps to 255; -0.5 to 0.
        EXPECT_FLOAT_EQ(p.startColor.r, 128.0f / 255.0f);
        EXPECT_FLOAT_EQ(p.startColor.g, 1.0f);
        EXPECT_FLOAT_EQ(p.startColor.b, 0.0f);
        EXPECT_FLOAT_EQ(p.startColor.a, 128.0f / 255.0f);
    }
    setter.SetTheme(-4);  // below: the first
    EXPECT_EQ(ps.main.startColor, Color(0, 0, 0));

    // With an empty list there is no index to clamp to, so the call must leave before using one;
    // the colour stays as the previous call set it.
    setter.colors.clear();
    setter.SetTheme(1);  // no colours: nothing
    EXPECT_EQ(ps.main.startColor, Color(0, 0, 0));
}

}  // namespace
