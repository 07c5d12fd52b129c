// The optional level and main-scene components: the auto-tighten button, the tightening debug
// overlay's countdown, the phone manager's win picture and the camera's outline switch.
#include "game/Sewing/Extras/DebugStianunie.h"
#include "game/Sewing/Extras/ExtrasRegistration.h"
#include "game/Sewing/Extras/ReversHolesConnector.h"
#include "game/Sewing/Extras/SewingAutotightButton.h"
#include "game/Sewing/Extras/SewingCamera.h"
#include "game/Sewing/Extras/SewingManagerPhone.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Config/SewingLineConfig.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Outline/OutlineEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Sewing::SewingManager;

// Gives each test a fresh engine with the extras' types registered. The tests build the level,
// config or bare objects they need on top of it.
class ExtrasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        // Must come before a template is loaded, since templates are built from registered
        // component types.
        Sewing::RegisterSewingExtrasTypes(reflect::Registry::Default());
        eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*eng);
    }
    void TearDown() override {
        // Objects made by a test belong to the engine's scene and end here, so references returned
        // by Button() must not outlive the test body.
        eng.reset();
        engine::Time::SetFixedFrameDelta(0);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    // The shipped button template, wired to the config as the main scene does.
    Brodix::SewingAutotightButton& Button() {
        engine::SceneObject* ui = engine::Instantiate(engine::Resources::LoadTemplate("templates/ui/AutoTightButton"));
        EXPECT_NE(ui, nullptr);
        auto* button = ui->GetComponentInChildren<Brodix::SewingAutotightButton>(true);
        EXPECT_NE(button, nullptr);
        // The config is used without a null check, so one has to exist by now; the tests that call
        // this build a level first.
        Brodix::GameConfig::instance()->tightButton = engine::Ref<engine::Component>(button);
        return *button;
    }
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(ExtrasTest, TheShippedTemplatesAndEveryShippedLevelBuildWithoutAnError) {
    std::vector<std::string> errors;
    // Collects error messages while the templates and levels are built, so a problem that is
    // merely logged still fails the test.
    const int handle = engine::Log::AddListener([&](engine::LogLevel level, const std::string& message) {
        if (level == engine::LogLevel::Error) errors.push_back(message);
    });
    for (const char* name : {"templates/ui/AutoTightButton", "templates/ui/DebugStianunie"}) {
        EXPECT_NE(engine::Instantiate(engine::Resources::LoadTemplate(name)), nullptr) << name;
    }
    for (int n = 1; n <= Sewing::SewingLevelLoader::LevelCount(); ++n) {
        engine::SceneObject* level = Sewing::SewingLevelLoader::Build(n);
        ASSERT_NE(level, nullptr);
        Steps(3);
        // Removes the level at once, so that the next one does not start beside it.
        engine::DestroyImmediate(level);
    }
    // The listener writes to a local vector and has to be gone before that vector is.
    engine::Log::RemoveListener(handle);
    // front() is evaluated when the check fails, and the list is not empty then.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ExtrasTest, TheAutoTightenButtonFollowsTheSwitchAndGivesThePreviousPowerBack) {
    ASSERT_NE(Sewing::SewingLevelLoader::Build(3), nullptr);
    auto& button = Button();
    ASSERT_TRUE(button.button);
    Sewing::SewingLineConfig* line = Sewing::SewingLineConfig::instance();
    // Remembered before the button changes it, to compare with the value given back at the end.
    const float power = line->tightManualValue;
    ASSERT_TRUE(line->tightThread);
    Steps(2);
    // Switched off: the button never shows and dragging tightens as usual.
    EXPECT_FALSE(button.IsEnabled());
    EXPECT_FALSE(button.button->gameObject().activeSelf());
    EXPECT_TRUE(line->tightThread);

    Brodix::GameConfig::instance()->buttonTighting = true;
    // The button reads the switch during a frame, so a change takes effect on the next step and
    // not at the assignment.
    Steps(1);
    EXPECT_TRUE(button.IsEnabled());
    EXPECT_TRUE(button.button->gameObject().activeSelf());
    // Being shown does not make it active: dragging stops tightening at once, but the pull waits
    // for a click.
    EXPECT_FALSE(button.isActive);
    EXPECT_FALSE(line->tightThread);
    EXPECT_FLOAT_EQ(line->tightManualValue, Brodix::SewingAutotightButton::kButtonTightPower);
    // Calls the click handlers directly, without a pointer event.
    button.button->onClick.Invoke();
    EXPECT_TRUE(button.isActive);
    EXPECT_TRUE(button.activeImage->gameObject().activeSelf());
    EXPECT_EQ(button.button->targetGraphic.get(), button.activeImage.get());
    // Lets the active button work for a few frames, so that it is switched off in the middle of
    // its work and not from rest.
    Steps(3);

    // Off in the middle of the level: hidden, drag tightening and the old power come back.
    Brodix::GameConfig::instance()->buttonTighting = false;
    Steps(1);
    EXPECT_FALSE(button.IsEnabled());
    EXPECT_FALSE(button.button->gameObject().activeSelf());
    EXPECT_TRUE(line->tightThread);
    // The power must be the one recorded at the start, not the button's own constant.
    EXPECT_FLOAT_EQ(line->tightManualValue, power);
}

TEST_F(ExtrasTest, TheButtonsToggleDoesNothingOnceTheLevelHasEnded) {
    ASSERT_NE(Sewing::SewingLevelLoader::Build(1), nullptr);
    auto& button = Button();
    Brodix::GameConfig::instance()->buttonTighting = true;
    Steps(2);
    // Ends the level before the click, so that the click meets a finished level.
    SewingManager::instance()->SkipLevel();
    button.button->onClick.Invoke();
    // Counted after the click; the frames that follow must neither add nor remove a thread.
    const std::size_t lines = SewingManager::instance()->lines.size();
    Steps(10);  // no pull reaches a finished level
    EXPECT_EQ(SewingManager::instance()->lines.size(), lines);
    EXPECT_TRUE(SewingManager::instance()->isFinished);
}

TEST_F(ExtrasTest, TheDebugOverlayShowsOnTheNextFrameAndCountsDownTheImperfectFinish) {
    // The overlay is created before any level exists and has to cope with that.
    engine::SceneObject* overlayRoot = engine::Instantiate(engine::Resources::LoadTemplate("templates/ui/DebugStianunie"));
    ASSERT_NE(overlayRoot, nullptr);
    auto* overlay = overlayRoot->GetComponentInChildren<Sewing::DebugStianunie>(true);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(Sewing::DebugStianunie::instance(), overlay);
    EXPECT_FALSE(overlay->visible);
    engine::SceneObject* level = Sewing::SewingLevelLoader::Build(3);
    ASSERT_NE(level, nullptr);
    Steps(2);
    EXPECT_FALSE(overlay->onesStarTimerIndicator->gameObject().activeInHierarchy());
    Brodix::GameConfig::instance()->showDebugDirtyWin = true;
    Steps(1);
    EXPECT_TRUE(overlay->visible);
    EXPECT_TRUE(overlay->onesStarTimerIndicator->gameObject().activeInHierarchy());
    // The overlay became visible in the frame before; its text and colour are checked one frame
    // later.
    Steps(1);
    // Without a running timer the label has no number and the indicator keeps its idle colour.
    EXPECT_EQ(overlay->onesStarTimerText->text, "ONE STAR TIMER");
    EXPECT_EQ(overlay->onesStarTimerIndicator->color, overlay->unactiveColor);

    // Sew everything but a seam that stays open, and pull: the imperfect-finish timer runs.
    SewingManager* manager = SewingManager::instance();
    level->AddComponent<Sewing::SewingAutoPlayer>();
    // first stays negative until a countdown is seen. last starts above the 3 second timer, so the
    // first reading passes the check that the time does not rise.
    float first = -1.0f, last = 10.0f;
    // The limit of 3600 frames, one minute of game time, ends the loop if the level never
    // finishes.
    for (int frame = 0; frame < 60 * 60 && !manager->isFinished; ++frame) {
        // The tail's holes are out of play, so the thread ends pulled with a part left torn.
        if (frame == 0) {
            auto* info = level->GetComponent<Sewing::SewingLevel>();
            // Hides the holes from index 5 on before the resize drops the references to them. This
            // happens ahead of the first step, so the auto player starts with the five holes that
            // are left.
            for (std::size_t i = 5; i < info->hintOrder.size(); ++i) info->hintOrder[i]->Hide();
            info->hintOrder.resize(5);
        }
        eng->Step();
        const std::string& text = overlay->onesStarTimerText->text;
        // rfind with position 0 tests for a prefix. The idle label lacks the colon and the number,
        // so it does not pass and is not parsed.
        if (manager->dirtyWinStarted && !manager->isFinished && text.rfind("ONE STAR TIMER: ", 0) == 0) {
            // The prefix is 16 characters long, so "ONE STAR TIMER: 2.95" gives 2.95.
            const float left = std::stof(text.substr(16));
            if (first < 0.0f) first = left;
            // The time left may stand still but not rise; the small slack allows for the rounding
            // of the printed text.
            EXPECT_LE(left, last + 1e-4f);
            last = left;
            EXPECT_EQ(overlay->onesStarTimerIndicator->color, overlay->activeColor);
        }
    }
    EXPECT_TRUE(manager->isFinished);
    EXPECT_NEAR(first, 3.0f, 0.05f);  // counts down from the config's dirtyWinTimer
    // The countdown has to get close to zero before the level finishes, which rules out an early
    // end.
    EXPECT_LT(last, 0.1f);
    Brodix::GameConfig::instance()->showDebugDirtyWin = false;
    Steps(1);
    EXPECT_FALSE(overlay->visible);
    EXPECT_FALSE(overlay->onesStarTimerIndicator->gameObject().activeInHierarchy());
}

TEST_F(ExtrasTest, ThePhoneManagerShowsItsWinPictureWhenTheToyStartsCentring) {
    engine::SceneObject& root = engine::SceneObject::Create("Level");
    // Kept inactive while it is wired up, so that the manager wakes with its sprite references
    // already set.
    root.SetActive(false);
    auto& phone = engine::SceneObject::Create("Phone", &root.transform()).AddComponent<render::SpriteRenderer>();
    phone.SetEnabled(false);
    auto& manager = root.AddComponent<Sewing::SewingManagerPhone>();
    manager.phoneSprite = &phone;
    // The size serves as a mark by which the win picture can be recognised on the renderer, with
    // no image loaded.
    manager.winSprite.fallbackSize = {3.0f, 5.0f};
    root.SetActive(true);
    bool endedBeforeWinPicture = false;
    // Records whether the picture was already visible at the moment the win sequence was
    // announced.
    manager.WinSequenceStarted.Add([&] { endedBeforeWinPicture = phone.enabled(); });
    manager.SkipLevel();
    // The picture must come after the announcement. Both happen inside SkipLevel(), as no frame is
    // stepped here.
    EXPECT_FALSE(endedBeforeWinPicture);
    EXPECT_TRUE(phone.enabled());
    EXPECT_EQ(phone.sprite.fallbackSize, glm::vec2(3.0f, 5.0f));
}

TEST_F(ExtrasTest, TheCameraDropsItsOutlinePassWhenNoOutlineIsUsed) {
    for (bool outlines : {false, true}) {
        SCOPED_TRACE(outlines);
        auto& config = engine::SceneObject::Create("Config").AddComponent<Brodix::GameConfig>();
        config.useOutlinesOnWinLose = outlines;
        engine::SceneObject& camera = engine::SceneObject::Create("Camera");
        // The camera stays inactive until its outliner is set, and the config is created before
        // it, so both are in place when the component wakes.
        camera.SetActive(false);
        auto& effect = camera.AddComponent<render::OutlineEffect>();
        camera.AddComponent<Sewing::SewingCamera>().outliner = &effect;
        camera.SetActive(true);
        // Gives the removal of the effect a frame to complete before the camera is checked.
        Steps(1);
        EXPECT_EQ(camera.GetComponent<render::OutlineEffect>() != nullptr, outlines);
        EXPECT_EQ(render::OutlineEffect::active(), outlines);
        // Both objects go at once, so that the second round finds no camera or config left over
        // from the first.
        engine::DestroyImmediate(&camera);
        engine::DestroyImmediate(&config.gameObject());
    }
}

TEST_F(ExtrasTest, ConnectMakesOneSidedDestinationPairsMutual) {
    engine::SceneObject& root = engine::SceneObject::Create("Toy");
    auto& a = engine::SceneObject::Create("A", &root.transform()).AddComponent<Sewing::SewingHole>();
    auto& b = engine::SceneObject::Create("B", &root.transform()).AddComponent<Sewing::SewingHole>();
    auto& c = engine::SceneObject::Create("C", &root.transform()).AddComponent<Sewing::SewingHole>();
    auto& d = engine::SceneObject::Create("D", &root.transform()).AddComponent<Sewing::SewingHole>();
    a.destinationHole = &b;
    c.destinationHole = &d;
    d.destinationHole = &a;  // has its own: left alone
    // One link is added: A points to B, which had no destination, so B now points back to A. C
    // points to D, but D already leads to A and keeps that, so the count is 1.
    EXPECT_EQ(root.AddComponent<Brodix::ReversHolesConnector>().Connect(), 1);
    EXPECT_EQ(b.destinationHole.get(), &a);
    EXPECT_EQ(d.destinationHole.get(), &a);
}

}  // namespace
