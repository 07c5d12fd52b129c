// Picture test: the first ordered-holes level drawn headless in the middle of a drag towards
// its third hole, the camera zoomed in on it. The next hole sits in the middle of the
// frame, tinted cyan; its light glows round it, the lights of the holes after it are smaller,
// and a hole beyond the lit ones shows no light.
#include "tests/game_sewing/PixelProbe.h"
#include "tests/game_sewing_sewchain/SewChainFixture.h"

#include "game/Sewing/SewChain/HoleLighter.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"

#include <cmath>
#include <cstdlib>

namespace {

using SewChainPicture = sewchaintest::SewChainLevel;

TEST_F(SewChainPicture, ZoomedToTheNextHoleWithTheLights) {
    render::RenderTargetOptions options;
    options.headless = true;
    auto target = render::RenderTarget::Create(options);
    ASSERT_TRUE(target);
    {
        render::RenderSystem system(*eng, *target);
        Load("templates/levels/SewChain1", false);
        eng->Step();
        // A drag that has sewn two holes and is on its way to the next one; the camera, zoomed
        // in, has come to rest on it.
        manager->sewingNeedle1Instance->onBeginDrag().Invoke();
        SewUpTo(2);
        const int next = manager->activeHoleIndex;
        TipTo(Where(next - 1) + 0.4f * (Where(next) - Where(next - 1)));
        Steps(static_cast<int>((camera->moveDelayPerMeter + 0.3f) * 60.0f));
        ASSERT_TRUE(camera->IsZoomed());
        EXPECT_NEAR(camera->camera->orthographicSize, 9.0f, 1e-3f);
        system.RenderFrame();
        const auto px = target->ReadPixels();
        if (const char* out = std::getenv("SEWING_PICTURE")) target->WriteScreenshot(out);
        const render::Camera& view = *camera->camera;
        const auto at = [&](glm::vec2 world) {
            return sewingtest::PixelAt(px, target->width(), target->height(), glm::vec2(view.WorldToScreenPoint({world, 0})));
        };
        const auto rgb = [](const sewingtest::Rgb& c) { return testing::Message() << c[0] << "," << c[1] << "," << c[2]; };
        // The next hole is in the middle of the frame, its centre cyan.
        const glm::vec3 middle = view.WorldToScreenPoint({Where(next), 0.0f});
        EXPECT_NEAR(middle.x, target->width() * 0.5f, 2.0f);
        EXPECT_NEAR(middle.y, target->height() * 0.5f, 2.0f);
        const sewingtest::Rgb centre = at(Where(next));
        EXPECT_TRUE(sewingtest::Near(centre, {0, 255, 255}, 30)) << rgb(centre);

        // Light: warm yellow round the next hole, just beyond its mark (the thread and the
        // head may cover a side of it); at that distance from the hole two entries on, whose
        // light is smaller, next to none; a hole beyond the five lit ones is unlit.
        const auto glowing = [&](int entry) {
            int n = 0;
            for (int k = 0; k < 8; ++k) {
                const float a = 6.2831853f * static_cast<float>(k) / 8.0f;
                const sewingtest::Rgb c = at(Where(entry) + 0.6f * glm::vec2(std::cos(a), std::sin(a)));
                if (c[0] > 200 && c[1] > 170 && c[2] < 160) ++n;
            }
            return n;
        };
        EXPECT_GE(glowing(next), 4);
        ASSERT_LT(next + 2, OrderSize());
        const auto* smaller = Order(next + 2).GetComponent<Sewing::HoleLighter>();
        ASSERT_TRUE(smaller && smaller->lightVisible);
        EXPECT_LE(glowing(next + 2), 1);
        if (next + 5 < OrderSize()) {
            const auto* unlit = Order(next + 5).GetComponent<Sewing::HoleLighter>();
            ASSERT_TRUE(unlit);
            EXPECT_FALSE(unlit->lightVisible);
        }
    }
}

}  // namespace
