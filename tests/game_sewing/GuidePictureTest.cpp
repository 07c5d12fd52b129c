// Pictures of the guidance: the lesson's arrow drawn between the thread tip and the next hole,
// and a cloth part shown as wrong with its outline around it.
#include "tests/game_sewing/PixelProbe.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Config/GameSettings.h"
#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingTutorial.h"
#include "game/Sewing/Thread/ThreadRope.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline/Outline.h"
#include "platform/render/Outline/OutlineEffect.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include <cstdlib>
#include <memory>

namespace {

// Levels are drawn into a headless target and the pixels read back, then probed at world points
// projected through the level's own camera. A test steps the engine to the moment it wants, calls
// Shoot once and then asks At for colours.
class GuidePicture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        eng = std::make_unique<engine::Engine>();
        // Fades and glides move only with the tween manager, which has to be tied to the engine of
        // this test before any frame is stepped.
        tween::TweenManager::Instance().AttachTo(*eng);
        render::RenderTargetOptions options;
        options.headless = true;
        target = render::RenderTarget::Create(options);
        // A fatal failure here skips the test body, and the line below never dereferences a null
        // target.
        ASSERT_TRUE(target);
        system = std::make_unique<render::RenderSystem>(*eng, *target);
    }
    void TearDown() override {
        // The render system was built on references to the engine and the target, so it goes
        // before either of them.
        system.reset();
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    // Reads the picture of the last Shoot, so px is empty before the first one and out of date
    // after further steps.
    sewingtest::Rgb At(const render::Camera& camera, glm::vec3 world) {
        return sewingtest::PixelAt(px, target->width(), target->height(), glm::vec2(camera.WorldToScreenPoint(world)));
    }
    void Shoot(const char* name) {
        system->RenderFrame();
        px = target->ReadPixels();
        // The variable's value is put straight before the name, so a folder needs its closing
        // slash: "out/" gives out/lesson.png.
        if (const char* out = std::getenv("SEWING_PICTURE")) target->WriteScreenshot(std::string(out) + name + ".png");
    }
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<render::RenderTarget> target;
    std::unique_ptr<render::RenderSystem> system;
    std::vector<std::uint8_t> px;
};

TEST_F(GuidePicture, TheLessonArrowGlidesBetweenTheThreadTipAndTheNextHole) {
    ASSERT_NE(Sewing::SewingLevelLoader::Build(1), nullptr);
    Sewing::SewingManager* manager = Sewing::SewingManager::instance();
    Sewing::SewingTutorial* lesson = manager->tutorial.get();
    ASSERT_NE(lesson, nullptr);
    // Halfway through the first glide: 0.3 s fade in, then half of the 1 s glide.
    while (engine::Time::time() < 0.8f) eng->Step();
    Shoot("lesson");
    // All three points are flattened to two dimensions, since the arrow stands at a depth of its
    // own that would distort the distances.
    const glm::vec2 tip{manager->ActiveRope()->LastPoint()};
    const glm::vec2 hole{lesson->tutorialHolesOrder[0]->position()};
    const glm::vec2 arrow{lesson->arrow->transform().position()};
    // On the way from the tip to the hole, well away from both ends.
    const float along = glm::dot(arrow - tip, hole - tip) / glm::dot(hole - tip, hole - tip);
    // The projection gives 0 at the tip and 1 at the hole. Half of the glide lies near 0.5, and
    // the band leaves room for easing and for the length of a frame.
    EXPECT_GT(along, 0.3f);
    EXPECT_LT(along, 0.7f);
    // The projection ignores any sideways offset, so the distance to the line is checked on its
    // own.
    EXPECT_LT(glm::distance(tip + along * (hole - tip), arrow), 0.01f);
    // The arrow's white shaft stands over its point, its dark rim beside it.
    const render::Camera& camera = *manager->camera;
    const auto shaft = At(camera, {arrow.x, arrow.y + 0.8f, -1.0f});
    EXPECT_TRUE(shaft[0] > 220 && shaft[1] > 220 && shaft[2] > 220) << shaft[0] << "," << shaft[1] << "," << shaft[2];
    // The next lesson hole is shown, the later ones are not drawn.
    const auto next = At(camera, glm::vec3(hole, 0.0f));
    EXPECT_TRUE(next[0] < 90 && next[1] < 90 && next[2] < 90);
    const glm::vec3 hidden = lesson->tutorialHolesOrder[1]->position();
    EXPECT_FALSE(sewingtest::Near(At(camera, hidden), {64, 51, 51}, 12));
}

TEST_F(GuidePicture, AClothPartShownAsWrongHasItsOutlineAroundIt) {
    Sewing::SewingLevelLoader::CreateShippedConfig();
    // Set before the level is built; each part is then expected to carry an outline that is still
    // switched off.
    Brodix::GameConfig::instance()->useOutlinesOnWinLose = true;
    engine::SceneObject* root = Sewing::SewingLevelLoader::Build(4);
    ASSERT_NE(root, nullptr);
    Sewing::SewingManager* manager = Sewing::SewingManager::instance();
    manager->camera->gameObject().AddComponent<render::OutlineEffect>();
    Sewing::SewingCloth* arm = nullptr;
    for (const auto& cloth : manager->clothes) {
        // The same pass finds the arm and checks the starting state of each part.
        if (cloth->name() == "Arm") arm = cloth.get();
        ASSERT_NE(cloth->outline(), nullptr) << cloth->name();
        EXPECT_FALSE(cloth->outline()->enabled());
    }
    ASSERT_NE(arm, nullptr);
    arm->ShowWrongAnimation();
    // The fade reaches full opacity after 1 s, then yoyos back.
    while (engine::Time::time() < 1.0f) eng->Step();
    // A half-faded outline would blend with what lies behind it and miss the expected ink, so the
    // opacity is checked before the picture is taken.
    EXPECT_GT(arm->outline()->color.a, 0.97f);
    Shoot("outline");
    const render::Color wrong = Brodix::GameSettings::instance().wrongPartOutlineColor;
    // Adding 0.5 before the cast rounds to the nearest byte: a channel of 0.5 gives 127.5 and
    // becomes 128.
    const sewingtest::Rgb ink{static_cast<int>(wrong.r * 255 + 0.5f), static_cast<int>(wrong.g * 255 + 0.5f),
                              static_cast<int>(wrong.b * 255 + 0.5f)};
    const auto* mesh = arm->GetComponent<render::MeshRenderer>();
    ASSERT_TRUE(mesh && mesh->mesh);
    const glm::mat4 model = mesh->transform().localToWorldMatrix();
    int onEdge = 0, samples = 0;
    for (const auto& line : render::Outline::Silhouette(*mesh->mesh)) {
        // Every fourth point of each line is enough to sample the whole contour.
        for (std::size_t i = 0; i < line.size(); i += 4) {
            const glm::vec3 p{model * glm::vec4(line[i], 0.0f, 1.0f)};
            ++samples;
            if (sewingtest::Near(At(*manager->camera, p), ink, 20)) ++onEdge;
        }
    }
    // Guards the share below, which would say little with only a few samples.
    ASSERT_GT(samples, 8);
    // Not every point has to match, but more than three quarters must: of 20 samples at least 16.
    EXPECT_GT(onEdge, samples * 3 / 4) << onEdge << " of " << samples;
    // The middle of the arm keeps its cloth colour; the other parts show no outline.
    EXPECT_FALSE(sewingtest::Near(At(*manager->camera, arm->transform().position()), ink, 20));
    for (const auto& cloth : manager->clothes) {
        if (cloth.get() != arm) {
            EXPECT_FALSE(cloth->outline()->enabled()) << cloth->name();
        }
    }
}

}  // namespace
