// One closet floor of the shipped templates drawn headless through the closet camera: a played
// toy (its model in its own colours, three gold stars) beside a locked toy (the box and the
// padlock, no stars). Written to the test's temp folder as closet_floor.png.
#include "tests/game_app_closet/ClosetPartsFixture.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "tests/game_sewing/PixelProbe.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using sewingtest::Rgb;

class ClosetFloorPicture : public closettest::ClosetTest {
protected:
    void SetUp() override {
        ClosetTest::SetUp();
        render::RenderTargetOptions o;
        o.headless = true;
        o.width = 540;
        o.height = 960;
        target = render::RenderTarget::Create(o);
        ASSERT_TRUE(target);
        target->SetKeepLastFrame(true);
        system = std::make_unique<render::RenderSystem>(*eng, *target);
    }
    void TearDown() override {
        system.reset();
        target.reset();
        ClosetTest::TearDown();
    }
    Rgb At(glm::vec2 screen) const {
        return sewingtest::PixelAt(target->lastFrame(), target->lastFrameWidth(), target->lastFrameHeight(), screen);
    }
    // Pixels of a world box (as the camera sees it) that pass `test`.
    template <class F>
    int Count(const Brodix::ToysClosetCamera& camera, glm::vec3 lo, glm::vec3 hi, F test) const {
        const glm::vec3 a = camera.camera->WorldToScreenPoint(lo), b = camera.camera->WorldToScreenPoint(hi);
        int n = 0;
        for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x)); ++x)
                if (test(At({x + 0.5f, y + 0.5f}))) ++n;
        return n;
    }
    std::unique_ptr<render::RenderTarget> target;
    std::unique_ptr<render::RenderSystem> system;
};

bool Gold(const Rgb& c) { return c[0] > 200 && c[1] > 150 && c[1] < 225 && c[2] < 110; }

TEST_F(ClosetFloorPicture, APlayedToyWithItsStarsBesideALockedToy) {
    Brodix::ToysClosetCamera& camera = MakeCamera();
    engine::SceneObject* floorObject = engine::Instantiate(engine::Resources::LoadTemplate("templates/Closet/ClosetFloor"));
    ASSERT_NE(floorObject, nullptr);
    auto* floor = floorObject->GetComponent<Brodix::ToysClosetFloor>();
    ASSERT_NE(floor->AddToy(engine::Resources::LoadTemplate("templates/levels/Level1"), &camera, 0, false, 3, false), nullptr);
    ASSERT_NE(floor->AddToy(engine::Resources::LoadTemplate("templates/levels/Level2"), &camera, 1, true, 0, false), nullptr);
    Steps(2);
    const auto path = std::filesystem::path(::testing::TempDir()) / "closet_floor.png";
    EXPECT_TRUE(target->WriteScreenshot(path.string()));

    const glm::vec3 left = floor->toysPositions[0]->position(), right = floor->toysPositions[1]->position();
    const Rgb wall = At(glm::vec2(camera.camera->WorldToScreenPoint({0.0f, 6.0f, 0.0f})));
    // The played toy: its model in colours that are neither the wall nor grey, its gold stars.
    const int modelInk = Count(camera, left + glm::vec3(-1.6f, 0.1f, 0), left + glm::vec3(1.6f, 3.2f, 0), [&](const Rgb& c) {
        const int spread = std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
        return !sewingtest::Near(c, wall, 24) && spread > 40;
    });
    EXPECT_GT(modelInk, 800) << "the toy's own colours";
    const int stars = Count(camera, left + glm::vec3(-1.6f, 3.4f, 0), left + glm::vec3(1.6f, 4.4f, 0), Gold);
    EXPECT_GT(stars, 300) << "three full stars";
    // The locked toy: no stars, its padlock's gold over the box.
    EXPECT_LT(Count(camera, right + glm::vec3(-1.6f, 3.4f, 0), right + glm::vec3(1.6f, 4.4f, 0), Gold), 10);
    EXPECT_GT(Count(camera, right + glm::vec3(-1.0f, 0.6f, 0), right + glm::vec3(1.0f, 2.6f, 0), Gold), 300);
    // Each toy's number in white on its badge.
    for (const auto& toy : floor->toys) {
        const glm::vec3 at = toy->levelNumber->transform().position();
        EXPECT_GT(Count(camera, at - glm::vec3(0.3f), at + glm::vec3(0.3f),
                        [](const Rgb& c) { return c[0] > 220 && c[1] > 220 && c[2] > 220; }),
                  20)
            << toy->toyIndex;
    }
    // The shelf under both.
    const Rgb shelf = At(glm::vec2(camera.camera->WorldToScreenPoint({0.0f, -0.5f, 0.0f})));
    EXPECT_GT(shelf[0], shelf[2] + 60) << "wooden brown";
}

}  // namespace
