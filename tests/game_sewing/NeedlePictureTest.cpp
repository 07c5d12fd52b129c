// A picture of the visible 3D needle pushed half way into a hole of a shipped level, drawn
// headless: the half on the near side of the cloth shows in the needle's colour on its side of
// the hole, the other half lies behind the cloth, and the cloth beside the needle keeps its own
// colour.
#include "tests/game_sewing/PixelProbe.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/tween/TweenManager.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

TEST(NeedlePicture, TheNeedleHalfWayIntoAHoleShowsTheHalfOnTheNearSideOfTheCloth) {
    engine::Log::SetEcho(false);
    engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
    auto eng = std::make_unique<engine::Engine>();
    tween::TweenManager::Instance().AttachTo(*eng);
    render::RenderTargetOptions options;
    options.headless = true;
    auto target = render::RenderTarget::Create(options);
    ASSERT_TRUE(target);
    auto system = std::make_unique<render::RenderSystem>(*eng, *target);

    Sewing::SewingLevelLoader::CreateShippedConfig();
    Brodix::GameConfig* config = Brodix::GameConfig::instance();
    ASSERT_NE(config, nullptr);
    config->needleVisible = true;
    engine::SceneObject* root = Sewing::SewingLevelLoader::Build(1);
    ASSERT_NE(root, nullptr);
    Sewing::SewingManager* manager = root->GetComponent<Sewing::SewingManager>();
    for (int i = 0; i < 2; ++i) eng->Step();
    Sewing::SewingNeedle* needle = manager->sewingNeedleInstance.get();
    ASSERT_NE(needle, nullptr);
    ASSERT_TRUE(manager->needleVisile);
    const render::Camera& camera = *manager->camera;
    engine::Transform* holeObject = root->transform().Find("Toy/Body/H1");
    ASSERT_NE(holeObject, nullptr);
    const Sewing::SewingHole& hole = *holeObject->gameObject().GetComponent<Sewing::SewingHole>();
    const glm::vec2 h(hole.position());

    // The finger holds the needle; the needle is stood with its point just inside the hole's
    // magnet above it, pointing down, and locks in.
    auto screen = [&](glm::vec2 world) { return glm::vec2(camera.WorldToScreenPoint({world, 0.0f})); };
    glm::vec2 finger = h + glm::vec2(2.0f, 3.0f);
    engine::Input::InjectPointer(-1, engine::TouchPhase::Began, screen(finger));
    eng->Step();
    const glm::vec2 point(needle->sidePoints[0]->position()), handle(needle->controlPoints[0]->position()),
        eye(needle->controlPoints[1]->position());
    const glm::vec2 down{0.0f, -1.0f};
    const glm::vec2 p1 = h - down * (config->holeMagnetDistance - 0.05f) - down * glm::distance(point, handle);
    needle->SetPoints({p1 - down * glm::distance(handle, eye), p1});
    for (int i = 0; i < 2; ++i) eng->Step();
    ASSERT_TRUE(needle->isLockedInHole());
    ASSERT_EQ(needle->lockedHole(), &hole);
    // Pushed half its length in.
    const glm::vec2 dir = needle->lockedDir();
    const float half = 0.5f * needle->holeNeedleDist();
    for (int i = 1; i <= 10; ++i) {
        engine::Input::InjectPointer(-1, engine::TouchPhase::Moved, screen(finger + dir * (half * static_cast<float>(i) / 10.0f)));
        eng->Step();
    }
    ASSERT_TRUE(needle->isLockedInHole());
    ASSERT_FALSE(hole.IsTaken());

    system->RenderFrame();
    const auto px = target->ReadPixels();
    if (const char* out = std::getenv("SEWING_PICTURE")) target->WriteScreenshot(std::string(out) + "needle.png");
    auto at = [&](glm::vec2 world) { return sewingtest::PixelAt(px, target->width(), target->height(), screen(world)); };
    const sewingtest::Rgb steel{209, 214, 224};  // the front model's colour

    // The front model shows the half on the cloth's near side: the half still to go in when the
    // next stitch lies in front (the needle goes in from the front), the half pushed through
    // when it lies behind (the needle comes out in front). The other half is behind the cloth.
    const glm::vec2 shown = manager->lineIsFront ? -dir : dir;
    for (float d : {0.15f, 0.3f, 0.45f, 0.6f}) {
        const auto rgb = at(h + shown * d);
        EXPECT_TRUE(sewingtest::Near(rgb, steel, 14)) << d << ": " << rgb[0] << "," << rgb[1] << "," << rgb[2];
    }
    for (float d : {0.25f, 0.45f, 0.65f}) {
        const auto rgb = at(h - shown * d);
        EXPECT_FALSE(sewingtest::Near(rgb, steel, 14)) << d << ": " << rgb[0] << "," << rgb[1] << "," << rgb[2];
    }
    // Beside the needle the cloth shows, not the needle.
    const glm::vec2 side{-dir.y, dir.x};
    for (float s : {0.35f, -0.35f}) EXPECT_FALSE(sewingtest::Near(at(h + shown * 0.3f + side * s), steel, 14)) << s;

    system.reset();
    eng.reset();
    engine::Time::SetFixedFrameDelta(0);
}

}  // namespace
