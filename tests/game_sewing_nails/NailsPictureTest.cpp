// Picture test: the first nails level drawn headless once the scripted player has sewn its
// first hop, which runs across a nail. The thread lies bent around the nail: its colour shows
// on the nail's rim on the side it went round, the nail's own colour shows at its centre (the
// thread did not cross it), and the thread's middle leaves the straight line between its holes.
#include "tests/game_sewing/PixelProbe.h"

#include "game/Sewing/Nails/NailsRegistration.h"
#include "game/Sewing/Nails/SewingNailsManager.h"
#include "game/Sewing/Nails/SewingNailsNail.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cstdlib>
#include <memory>

namespace {

TEST(NailsPicture, TheThreadIsBentAroundANail) {
    engine::Log::SetEcho(false);
    engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
    PointNumbers::RegisterNailsTypes(reflect::Registry::Default());
    auto eng = std::make_unique<engine::Engine>();
    tween::TweenManager::Instance().AttachTo(*eng);
    render::RenderTargetOptions options;
    options.headless = true;
    auto target = render::RenderTarget::Create(options);
    ASSERT_TRUE(target);
    {
        render::RenderSystem system(*eng, *target);
        engine::SceneObject* root = Sewing::SewingLevelLoader::BuildNamed("templates/levels/NailsLevel1");
        ASSERT_NE(root, nullptr);
        root->AddComponent<Sewing::SewingAutoPlayer>();
        auto* manager = root->GetComponent<Sewing::SewingNailsManager>();
        ASSERT_NE(manager, nullptr);
        // Until the first hop's stitch is closed at its end hole and has settled a little.
        int frame = 0;
        for (; frame < 600 && !(manager->lines.size() >= 4 && manager->lines[2] && manager->lines[2]->isClosed()); ++frame)
            eng->Step();
        ASSERT_LT(frame, 600) << "the first hop was never sewn";
        for (int i = 0; i < 3; ++i) eng->Step();

        const Sewing::SewingLinePainter* stitch = manager->lines[2].get();
        const PointNumbers::SewingNailsNail* nail = manager->nails[0].get();
        ASSERT_TRUE(stitch && nail);
        const glm::vec2 c(nail->Position());
        const auto& pts = stitch->sewingSpine()->RopePoints();
        ASSERT_GE(pts.size(), 3u);
        // The rope point nearest the nail lies on its rim, not inside it.
        glm::vec2 nearest = glm::vec2(pts.front());
        for (const glm::vec3& p : pts)
            if (glm::distance(glm::vec2(p), c) < glm::distance(nearest, c)) nearest = glm::vec2(p);
        EXPECT_GE(glm::distance(nearest, c), nail->radius - 1e-3f);
        EXPECT_LE(glm::distance(nearest, c), nail->radius + 0.1f);
        // Bent: the straight line between the rope's ends would cross the nail.
        const glm::vec2 a(pts.front()), b(pts.back());
        const glm::vec2 u = glm::normalize(b - a);
        const float offLine = std::abs(u.x * (c.y - a.y) - u.y * (c.x - a.x));
        EXPECT_LT(offLine, nail->radius) << "the stitch does not run across the nail";

        system.RenderFrame();
        const auto px = target->ReadPixels();
        if (const char* out = std::getenv("SEWING_PICTURE")) target->WriteScreenshot(out);
        const render::Camera* camera = manager->camera.get();
        ASSERT_NE(camera, nullptr);
        const auto at = [&](glm::vec2 world) {
            return sewingtest::PixelAt(px, target->width(), target->height(), glm::vec2(camera->WorldToScreenPoint({world, 0})));
        };
        const sewingtest::Rgb thread{217, 26, 64}, nailColour{140, 148, 158};
        const sewingtest::Rgb centre = at(c);
        EXPECT_TRUE(sewingtest::Near(centre, nailColour, 14)) << centre[0] << "," << centre[1] << "," << centre[2];
        const glm::vec2 side = c + glm::normalize(nearest - c) * nail->radius;
        const sewingtest::Rgb rim = at(side);
        EXPECT_TRUE(sewingtest::Near(rim, thread, 40)) << rim[0] << "," << rim[1] << "," << rim[2];
        const sewingtest::Rgb opposite = at(c - glm::normalize(nearest - c) * (nail->radius + 0.05f));
        EXPECT_FALSE(sewingtest::Near(opposite, thread, 40)) << "the thread crosses the nail";
    }
    eng.reset();
    engine::Time::SetFixedFrameDelta(0);
}

}  // namespace
