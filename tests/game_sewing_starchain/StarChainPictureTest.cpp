// Picture tests of the star picture drawn headless: half joined, the joined stretch shows its
// coloured thread and the dots still to reach show their numbers over the night sky, with no
// colour picture yet; finished, the colour picture is shown and the numbers are gone.
#include "tests/game_sewing/PixelProbe.h"

#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingLinePainter.h"
#include "game/Sewing/Play/SewingThreadSpine.h"
#include "game/Sewing/StarChain/StarChainAutoPlayer.h"
#include "game/Sewing/StarChain/StarChainHole.h"
#include "game/Sewing/StarChain/StarChainManager.h"
#include "game/Sewing/StarChain/StarChainRegistration.h"
#include "game/Sewing/StarChain/WorldLabel.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using sewingtest::Rgb;

// Steps a real level headless under a scripted player, then reads the rendered frame back and
// judges it by the colour at chosen points. A world point goes through the level's camera to a
// screen pixel, and loose channel limits stand in for a reference image. The probes read the
// pixels kept by the last Draw, so a Draw must follow the steps they are meant to check. One test
// takes the same level through both stages, sharing its scene and frame counter.
bool White(Rgb c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }
// Blue gets more room than red and green: (20, 20, 80) passes, (20, 20, 95) does not.
bool Sky(Rgb c) { return c[0] < 60 && c[1] < 60 && c[2] < 90; }

class StarChainPicture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // With the step fixed, frame counts are simulated seconds: 60 steps make one second
        // however fast the machine is.
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        Sewing::RegisterStarChainTypes(reflect::Registry::Default());
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
        render::RenderTargetOptions options;
        options.headless = true;
        target = render::RenderTarget::Create(options);
        // A fatal failure here skips the test body but TearDown still runs; the pointers not yet
        // set are null, which reset() accepts.
        ASSERT_TRUE(target);
        system = std::make_unique<render::RenderSystem>(*eng, *target);
        root = Sewing::SewingLevelLoader::BuildNamed("templates/levels/StarChain1");
        ASSERT_NE(root, nullptr);
        manager = root->GetComponent<Sewing::StarChainManager>();
        ASSERT_NE(manager, nullptr);
        root->AddComponent<Sewing::StarChainAutoPlayer>();
    }
    void TearDown() override {
        // Reverse order of creation: the render system was built on references to the target and
        // the engine, so it goes first.
        system.reset();
        target.reset();
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    int Taken() const {
        int n = 0;
        // An empty hole reference counts as not taken.
        for (const auto& h : manager->holes) n += h && h->IsTaken() ? 1 : 0;
        return n;
    }
    void Draw(const char* picture) {
        system->RenderFrame();
        px = target->ReadPixels();
        // The argument names an environment variable holding the output path; when it is unset, no
        // screenshot is written.
        if (const char* out = std::getenv(picture)) target->WriteScreenshot(out);
    }
    Rgb At(glm::vec3 world) const {
        const glm::vec3 s = manager->camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        return sewingtest::PixelAt(px, target->width(), target->height(), glm::vec2(s));
    }
    // Whether any pixel within `r` screen pixels of the point passes the test.
    template <class F>
    bool AnyNear(glm::vec3 world, int r, F test) const {
        const glm::vec3 s = manager->camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        // The search covers a square, corners included, and stops at the first hit: r = 2 tries up
        // to 25 pixels, r = 6 up to 169.
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy)
                if (test(sewingtest::PixelAt(px, target->width(), target->height(), glm::vec2(s) + glm::vec2(dx, dy))))
                    return true;
        return false;
    }
    // Dereferences the label unchecked, so callers first skip dots without one.
    static glm::vec3 LabelOf(const Sewing::StarChainHole& dot) { return dot.numberLabel->transform().position(); }

    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<render::RenderTarget> target;
    std::unique_ptr<render::RenderSystem> system;
    engine::SceneObject* root = nullptr;
    Sewing::StarChainManager* manager = nullptr;
    std::vector<std::uint8_t> px;
};

TEST_F(StarChainPicture, HalfJoinedWithItsNumbersThenFinishedWithThePictureShown) {
    const int half = static_cast<int>(manager->holes.size()) / 2;
    int frame = 0;
    // The counter lives outside the loop because the second stage goes on from it; this stage may
    // use at most 3600 steps, one simulated minute.
    for (; frame < 60 * 60 && Taken() < half; ++frame) eng->Step();
    ASSERT_GE(Taken(), half) << "the scripted player stopped at " << Taken();
    // The player lets go here; the view zooms out and the newly lit dots' numbers fade in.
    engine::Destroy(root->GetComponent<Sewing::StarChainAutoPlayer>());
    // Ending the touch at the current pointer position releases it without a last move.
    engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, engine::Input::mousePosition());
    for (int i = 0; i < 90; ++i) eng->Step();
    // Exact, unlike the check before the wait: no further dot may be taken during those 90 steps
    // (1.5 s).
    ASSERT_EQ(Taken(), half);
    Draw("STARCHAIN_HALF_PICTURE");

    // The joined stretch: each closed thread shows its colour at the middle of its rope.
    int closed = 0;
    for (const auto& line : manager->lines) {
        if (!line || !line->isClosed()) continue;
        ++closed;
        const auto& rope = line->sewingSpine()->RopePoints();
        // The middle by point count, not by length: of 9 points it takes index 4.
        const glm::vec3 middle = rope[rope.size() / 2];
        // Red above 150 rules out the sky, and blue below 140 rules out white digits.
        EXPECT_TRUE(AnyNear(middle, 2, [](Rgb c) { return c[0] > 150 && c[2] < 140; }))
            << "no thread colour at " << middle.x << "," << middle.y;
    }
    // A chain of n taken dots has n - 1 closed threads, so 5 dots need 4. This also fails the test
    // if the loop above checked nothing.
    EXPECT_GE(closed, half - 1);
    // The next dots to reach are lit and numbered; the colour picture is not shown.
    int numbered = 0;
    for (const auto& ref : manager->holes) {
        const auto* dot = dynamic_cast<const Sewing::StarChainHole*>(ref.get());
        if (!dot || dot->IsTaken() || !dot->lightVisible || !dot->numberLabel) continue;
        ++numbered;
        EXPECT_TRUE(AnyNear(LabelOf(*dot), 6, White)) << "no number " << dot->number;
    }
    EXPECT_GE(numbered, 3);
    EXPECT_TRUE(Sky(At({0.0f, -1.5f, 0.0f}))) << "the colour picture shows too early";

    // Finished: the picture shown, the numbers gone.
    root->AddComponent<Sewing::StarChainAutoPlayer>();
    Brodix::GameManager::Result result = Brodix::GameManager::Result::None;
    // The limit of 7200 counts the steps already spent on the first half.
    for (; frame < 60 * 120 && result == Brodix::GameManager::Result::None; ++frame) {
        eng->Step();
        if (const auto* game = Brodix::GameManager::instance()) result = game->result();
    }
    ASSERT_EQ(result, Brodix::GameManager::Result::Win);
    Draw("STARCHAIN_DONE_PICTURE");
    const Rgb face = At({0.0f, -1.5f, 0.0f});
    // The same point that had to be sky at the half-way stage, so the change comes from the
    // picture.
    EXPECT_TRUE(face[0] > 200 && face[1] > 150 && face[2] < 120) << face[0] << "," << face[1] << "," << face[2];
    for (const auto& ref : manager->holes) {
        const auto* dot = dynamic_cast<const Sewing::StarChainHole*>(ref.get());
        if (!dot || !dot->numberLabel) continue;
        // Same radius and colour test as at half-way, now over every labelled dot, taken or not.
        EXPECT_FALSE(AnyNear(LabelOf(*dot), 6, White)) << "number " << dot->number << " still shows";
    }
}

}  // namespace
