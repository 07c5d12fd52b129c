// The canvas-drawn particle burst: its particles are drawn around its pivot in its colour,
// spread out, fade and are gone after their lifetime, when the burst switches its object off;
// each activation plays afresh; it never takes a press from what lies under it; unsound
// settings play as the nearest sound ones instead of drawing garbage.
#include "tests/ui/DrawFixture.h"
#include "platform/engine/Scene/Object.h"
#include "platform/ui/Core/ParticleBurst.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Widgets/Button.h"

#include <cmath>
#include <limits>

using sewingtest::Rgb;

namespace {

class ParticleBurstTest : public uitest::DrawTest {
protected:
    ui::ParticleBurst& MakeBurst(ui::Canvas& canvas) {
        ui::RectTransform& r = MakeRect(canvas, "Burst", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        r.gameObject().SetActive(false);
        auto& burst = r.gameObject().AddComponent<ui::ParticleBurst>();
        burst.color = render::Color(0, 1, 0, 1);  // plain green quads without a sprite
        burst.playOnEnable = false;
        r.gameObject().SetActive(true);
        return burst;
    }
    // Green pixels within `radius` screen pixels of the screen centre, and beyond it.
    void Green(float radius, int& inside, int& outside) const {
        inside = outside = 0;
        for (int y = 0; y < 960; y += 2)
            for (int x = 0; x < 540; x += 2) {
                if (!sewingtest::Near(At({x + 0.5f, y + 0.5f}), Rgb{0, 255, 0}, 90)) continue;
                (std::hypot(x - 270.0f, y - 480.0f) <= radius ? inside : outside) += 1;
            }
    }
};

TEST_F(ParticleBurstTest, DrawsAroundItsPivotThenFadesAndSwitchesItselfOff) {
    ui::Canvas& canvas = MakeCanvas();
    ui::ParticleBurst& burst = MakeBurst(canvas);
    Steps(1);
    int inside = 0, outside = 0;
    Green(400, inside, outside);
    EXPECT_EQ(inside + outside, 0) << "nothing before Play";

    burst.Play();
    EXPECT_EQ(burst.particleCount(), 14);
    Steps(3);
    Green(120, inside, outside);
    EXPECT_GT(inside, 30) << "the particles start at the pivot";
    EXPECT_EQ(outside, 0);
    Steps(20);  // a third of a second: spread out, not gone
    int nearPivot = 0, farther = 0;
    Green(30, nearPivot, farther);
    EXPECT_GT(farther, 30) << "thrown out from the pivot";
    EXPECT_TRUE(burst.isPlaying());

    Steps(30);  // past the 0.7 s lifetime
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_FALSE(burst.gameObject().activeSelf()) << "switched off once done";
    Green(400, inside, outside);
    EXPECT_EQ(inside + outside, 0);

    // Activated again with playOnEnable, it plays afresh.
    burst.playOnEnable = true;
    burst.gameObject().SetActive(true);
    EXPECT_EQ(burst.playCount(), 2);
    Steps(2);
    Green(120, inside, outside);
    EXPECT_GT(inside, 30);
}

TEST_F(ParticleBurstTest, APressGoesThroughTheBurstToTheButtonUnderIt) {
    engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& face = MakeImage(canvas, "Button", {0, 0}, {400, 200});
    auto& button = face.gameObject().AddComponent<ui::Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    ui::ParticleBurst& burst = MakeBurst(canvas);
    burst.gameObject().GetComponent<ui::RectTransform>()->sizeDelta = {600, 600};  // covers the button
    burst.Play();
    Steps(1);
    auto script = std::make_shared<engine::InputScript>();
    script->Pointer(0, 0, engine::TouchPhase::Began, {270, 480});
    script->Pointer(1, 0, engine::TouchPhase::Ended, {270, 480});
    engine::Input::RunScript(script);
    Steps(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ParticleBurstTest, UnsoundSettingsPlayAsTheNearestSoundOnes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        int count;
        float lifetime, gravity, drag, size;
        glm::vec2 speed;
        int particles;  // right after Play
    } cases[] = {
        {"negative count", -5, 0.7f, -600, 2, 44, {350, 650}, 0},
        {"huge count", 1000000, 0.7f, -600, 2, 44, {350, 650}, 256},
        {"no lifetime", 14, 0.0f, -600, 2, 44, {350, 650}, 0},
        {"NaN lifetime", 14, nan, -600, 2, 44, {350, 650}, 0},
        {"NaN gravity, drag and size", 14, 0.7f, nan, nan, nan, {350, 650}, 14},
        {"infinite and swapped speeds", 14, 0.7f, inf, -inf, -10, {inf, -5}, 14},
    };
    ui::Canvas& canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::ParticleBurst& burst = MakeBurst(canvas);
        burst.count = c.count;
        burst.lifetime = c.lifetime;
        burst.gravity = c.gravity;
        burst.drag = c.drag;
        burst.startSize = burst.endSize = c.size;
        burst.speed = c.speed;
        burst.Play();
        EXPECT_EQ(burst.particleCount(), c.particles);
        Steps(2);
        ui::UiMesh mesh;
        burst.Populate(mesh, {});
        for (const ui::UiVertex& v : mesh.vertices) {
            EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y)) << "a drawable position";
            EXPECT_TRUE(std::isfinite(v.color.a) && v.color.a >= 0.0f);
        }
        engine::Destroy(&burst.gameObject());
        Steps(1);
    }
}

}  // namespace
