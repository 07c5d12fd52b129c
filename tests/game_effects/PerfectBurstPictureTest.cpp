// The perfect-win burst drawn headless over an empty view: a fifth of a second after it starts
// gold stars cover the screen around its centre on every side; once it has ended (and switched
// itself off) nothing of it is left.
#include "game/App/Effects/EffectsManager.h"
#include "game/App/Effects/RegisterEffectsTypes.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace {

// Steps a small scene at a fixed delta, renders it off screen and counts gold pixels per quadrant.
// SetUp fixes the frame delta, the random seed and the registered types before the engine exists,
// so that runs can be compared. The test then adds a target, a render system and a camera, starts
// the burst from the effects template and reads pixels back at two moments. A picture shows the
// state left by the last Step, so RenderFrame has to come between stepping and ReadPixels.
class PerfectBurstPicture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(0.02f);
        engine::Random::Seed(7);
        Brodix::RegisterEffectsTypes(reflect::Registry::Default());
        eng = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        // The fixed delta is a static setting that outlives the engine, so it is put back for
        // whichever test runs next.
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    // Gold pixels (the tinted star sprite over the light background) in each screen quadrant
    // around the centre: left-bottom, right-bottom, left-top, right-top.
    static std::array<int, 4> GoldByQuadrant(const std::vector<std::uint8_t>& px, int w, int h) {
        std::array<int, 4> n{};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Four bytes a pixel, rows of w pixels: in a picture 100 wide, x 3 and y 2 start
                // at byte (2 * 100 + 3) * 4 = 812.
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
                const int r = px[i], g = px[i + 1], b = px[i + 2];
                // The background comes to about (237, 230, 219), which passes the red and green
                // bounds; blue below 110 is what keeps it out. Row 0 is the top, so a small y adds
                // 2 and the right half adds 1.
                if (r > 200 && g > 140 && g < 235 && b < 110) ++n[static_cast<std::size_t>((x >= w / 2 ? 1 : 0) + (y < h / 2 ? 2 : 0))];
            }
        return n;
    }
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(PerfectBurstPicture, GoldStarsBurstOnEverySideAndAreGoneWhenItEnds) {
    render::RenderTargetOptions options;
    options.headless = true;
    auto target = render::RenderTarget::Create(options);
    ASSERT_TRUE(target);
    render::RenderSystem system(*eng, *target);
    auto& cameraObject = engine::SceneObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<render::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    camera.backgroundColor = {0.93f, 0.90f, 0.86f, 1.0f};
    ASSERT_NE(engine::Instantiate(engine::Resources::LoadTemplate("templates/effects/EffectsManager")), nullptr);
    EffectsManager* effects = EffectsManager::instance();
    ASSERT_NE(effects, nullptr);
    render::ParticleSystem* burst = effects->PlayerPerfectEffect(-5.0f * EffectsManager::kForward);
    ASSERT_NE(burst, nullptr);

    for (int i = 0; i < 10; ++i) eng->Step();
    system.RenderFrame();
    // Saves the picture for a look by eye when the variable names a path; the checks don't depend
    // on it.
    if (const char* out = std::getenv("SEWING_PICTURE")) target->WriteScreenshot(out);
    const auto during = GoldByQuadrant(target->ReadPixels(), target->width(), target->height());
    int total = 0;
    for (int q = 0; q < 4; ++q) {
        EXPECT_GT(during[static_cast<std::size_t>(q)], 200) << "quadrant " << q;
        total += during[static_cast<std::size_t>(q)];
    }
    // Four quadrants just over their floor of 200 make little more than 800, so this separately
    // demands a dense burst.
    EXPECT_GT(total, 4000);

    // 150 steps of 0.02 s add 3 s, so the second look comes 3.2 s after the start.
    for (int i = 0; i < 150; ++i) eng->Step();
    // The burst is switched off, not destroyed, so the pointer can still be followed here.
    EXPECT_FALSE(burst->gameObject().activeSelf());
    system.RenderFrame();
    const auto after = GoldByQuadrant(target->ReadPixels(), target->width(), target->height());
    EXPECT_EQ(after[0] + after[1] + after[2] + after[3], 0);
}

}  // namespace
