// A shipped level laid out in its torn pose and drawn headless: every cloth part shows its
// colour, every hole its dark mark, and the space around the toy the background.
#include "tests/game_sewing/PixelProbe.h"
#include "SewingTestScene.h"

#include "game/Sewing/Play/SewingCloth.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"

#include <array>
#include <cstdlib>

namespace {

// Draws one shipped level into an offscreen target and samples single pixels. Points on the parts
// and hole positions go from world space through the camera to screen pixels, which are looked up
// in one read-back of the frame. The level supplies the camera's position and size, so it has to
// be instantiated before the camera is set up, and the target must exist before Pixel is called.
class LevelPicture : public sewingtest::SewingScene {
protected:
    std::array<int, 3> Pixel(const std::vector<std::uint8_t>& px, glm::vec3 screen) {
        return sewingtest::PixelAt(px, target->width(), target->height(), glm::vec2(screen));
    }
    static bool Near(sewingtest::Rgb a, sewingtest::Rgb b, int tolerance) { return sewingtest::Near(a, b, tolerance); }
    std::unique_ptr<render::RenderTarget> target;
};

TEST_F(LevelPicture, BearShowsItsPartsAndHoles) {
    render::RenderTargetOptions options;
    options.headless = true;
    target = render::RenderTarget::Create(options);
    ASSERT_TRUE(target);
    render::RenderSystem system(*eng, *target);

    engine::SceneObject* level = engine::Instantiate(engine::Resources::LoadTemplate("templates/levels/Level4"));
    ASSERT_NE(level, nullptr);
    const auto* info = Sewing::SewingLevel::instance();
    auto& cameraObject = engine::SceneObject::Create("Level Camera");
    cameraObject.transform().SetPosition(info->cameraPosition);
    auto& camera = cameraObject.AddComponent<render::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = info->cameraSize;
    // Taken from the camera and not written as a fixed colour, so the corner check follows the
    // camera's default.
    const render::Color background = camera.backgroundColor;

    system.RenderFrame();
    const auto px = target->ReadPixels();
    // Written before the pixel checks, so the picture is available even when they fail.
    if (const char* out = std::getenv("SEWING_PICTURE")) target->WriteScreenshot(out);

    struct Part {
        const char* path;
        glm::vec3 local;          // a point of the part's own plane
        std::array<int, 3> rgb;  // the piece there
    } parts[] = {{"Toy/Body", {0, 0, 0}, {217, 166, 115}},   // the belly
                 {"Toy/Head", {-1.2f, 0, 0}, {153, 97, 51}},  // a cheek
                 {"Toy/Arm", {0, 0.3f, 0}, {128, 79, 41}}};
    for (const auto& p : parts) {
        const auto& cloth = Get<Sewing::SewingCloth>(*level, p.path);
        // The point goes through the part's own transform first, so it stays on the same spot of
        // the piece however the torn pose moves or turns it.
        const auto rgb = Pixel(px, camera.WorldToScreenPoint(cloth.transform().TransformPoint(p.local)));
        EXPECT_TRUE(Near(rgb, p.rgb, 12)) << p.path << " " << rgb[0] << "," << rgb[1] << "," << rgb[2];
    }
    int holes = 0;
    for (const auto& ref : Sewing::SewingManager::instance()->holes) {
        const auto rgb = Pixel(px, camera.WorldToScreenPoint(ref->position()));
        // All three channels must be dark. The darkest cloth sampled above, the arm at (128, 79,
        // 41), would fail on red alone, so bare cloth can't pass for a hole.
        EXPECT_TRUE(rgb[0] < 90 && rgb[1] < 90 && rgb[2] < 90) << ref->name() << " " << rgb[0] << "," << rgb[1] << "," << rgb[2];
        ++holes;
    }
    // Also catches an empty hole list, with which the loop would check nothing.
    EXPECT_EQ(holes, 10);
    // Adding 0.5 rounds to the nearest step instead of cutting off: a channel of 0.5 gives 127.5
    // and becomes 128.
    const std::array<int, 3> bg{static_cast<int>(background.r * 255 + 0.5f), static_cast<int>(background.g * 255 + 0.5f),
                                static_cast<int>(background.b * 255 + 0.5f)};
    // Points 5 pixels in from the edges of a 540 by 960 picture, where the toy should not reach.
    for (glm::vec3 corner : {glm::vec3(5, 5, 0), glm::vec3(535, 955, 0), glm::vec3(5, 955, 0)})
        EXPECT_TRUE(Near(Pixel(px, corner), bg, 3)) << corner.x << "," << corner.y;
}

}  // namespace
