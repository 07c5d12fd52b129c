/*
 * Builds a small working game around the win window, so that a test can win a level and watch the
 * coins, the level index, the closes and the SDK calls. SetUpWorld makes the screen, the SDK, the
 * root with its controllers and then the canvas with the window and the payout, as later parts
 * rely on earlier ones. A test then changes the config or the SDK's mode, calls ShowWin, lets
 * frames pass with RunSeconds and reads the outcome. The raw pointers refer to scene objects and
 * hold until TearDown drops the engine.
 */
#pragma once
// The win window on the game's real root: a portrait 1080 x 1920 screen, the game's types
// registered, a simulated SDK with the real SDK wrapper (ready, ads on, no pacing), a levels
// view answering template counts, the level's manager with its stars, and a canvas holding the
// window manager with the shipped win window and the shipped coin payout (effect and counter).
// Drawing tests pass `draw` to SetUpWindow for a headless 540 x 960 target.
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/BrodixHalcyraManager.h"
#include "game/App/GameRegistration.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/ILevelTemplates.h"
#include "game/App/Money/BrodixMoneyController.h"
#include "game/App/Money/BrodixMoneySoakEffect.h"
#include "game/App/Windows/BrodixWinLevelWindow.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/reflect/Registry.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/services/PublisherSdk.h"
#include "platform/tween/TweenManager.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/RectTransform.h"
#include "tests/support/GameRootFixture.h"
#include "toolkit/ECSGame/LocationsView.h"
#include "toolkit/UI/Windows.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace winwindowtest {

// A levels view that only answers template counts (40 regular levels, no bonus lists).
class CountingLevelsView : public KestruneTools::ECSGame::LocationsView, public Brodix::ILevelTemplates {
public:
    int locationsCount() const override { return 40; }
    int GetLocationsCount(Brodix::LevelType type) const override { return type == Brodix::LevelType::Regular ? 40 : -1; }
    void CloseCurrentLevel() override {}
    // Turning every level down keeps level content out of the scene, while the controller can
    // still play, win and move its index.
    bool ShowLevel(Brodix::LevelType, int) override { return false; }
    bool ShowLevelTemplate(const engine::TemplateAsset&) override { return false; }
};

class WinWindowTest : public testsupport::GameRootTest {
protected:
    // Builds the world without drawing. A fixture that wants a target calls the base SetUp and
    // then SetUpWorld(true) itself, since going through here as well would build the world twice.
    void SetUp() override {
        GameRootTest::SetUp();
        SetUpWorld();
    }
    void TearDown() override {
        // The render system goes first because it was built on the target and the engine. The
        // engine goes while the SDK still stands, and the scope before the SDK it refers to.
        system.reset();
        target.reset();
        eng.reset();
        scope.reset();
        sdk.reset();
        Brodix::BrodixHalcyraLinks::Reset();
        GameRootTest::TearDown();
    }

    void SetUpWorld(bool draw = false) {
        tween::TweenManager::Instance().AttachTo(*eng);
        engine::Application::SetScreenProvider([] {
            engine::ScreenInfo s;
            s.width = 1080;
            s.height = 1920;
            s.safeArea = {0, 0, 1080, 1920};
            return s;
        });
        if (draw) {
            render::RenderTargetOptions o;
            o.headless = true;
            o.width = 540;
            o.height = 960;
            target = render::RenderTarget::Create(o);
            ASSERT_TRUE(target);
            // The picture tests read pixels through lastFrame() after a step has ended, so the
            // frame has to be kept.
            target->SetKeepLastFrame(true);
            // Replaces the provider above so that the screen has the target's size, one unit to a
            // pixel. 540 x 960 is half of 1080 x 1920, so the shape stays the same.
            engine::Application::SetScreenProvider([] {
                engine::ScreenInfo s;
                s.width = 540;
                s.height = 960;
                s.safeArea = {0, 0, 540, 960};
                return s;
            });
            system = std::make_unique<render::RenderSystem>(*eng, *target);
        }
        Brodix::RegisterGameTypes(reflect::Registry::Default());
        services::SimulatedSdkSettings settings;
        // A million seconds is over eleven days, so initialisation does not end by itself during a
        // test; FinishInit below ends it at a chosen point.
        settings.initDelaySeconds = 1e6f;
        sdk = std::make_unique<services::SimulatedPublisherSdk>(settings);
        sdk->AttachTo(*eng);
        // The starting mode for every test; those that need a call to stay pending switch to
        // Manual before they show the window.
        sdk->SetCompletionMode(services::CompletionMode::Immediate);
        sdk->SetPacing(false);
        sdk->SetInterstitialAvailable(true);
        for (const auto& [key, text] : std::map<std::string, std::string>{
                 {"UI_BonusLevel", "Bonus Level"}, {"UI_Header_Completed", "Completed"}, {"UI_Claim", "Claim"}})
            sdk->SetTranslation("en", key, text);
        scope = std::make_unique<services::PublisherSdk::Scope>(*sdk);
        Brodix::BrodixHalcyraLinks::Reset();

        view = &engine::SceneObject::Create("Levels").AddComponent<CountingLevelsView>();
        config = &engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
        root = &CreateRoot();
        levels = root->Get<Brodix::BrodixLevelsController>();
        money = root->Get<Brodix::BrodixMoneyController>();
        level = &engine::SceneObject::Create("Level").AddComponent<Brodix::GameManager>();
        level->starsCount = 3;

        auto& regular = engine::SceneObject::Create("RegularLevels");
        auto& easier = engine::SceneObject::Create("EasierLevels");
        auto& wrapperObject = engine::SceneObject::Create("HalcyraManager");
        // Switched off while the component is added, so both level parents are set before the
        // wrapper first becomes active.
        wrapperObject.SetActive(false);
        wrapper = &wrapperObject.AddComponent<Brodix::BrodixHalcyraManager>();
        wrapper->_regularLevels = &regular.transform();
        wrapper->_easierLevels = &easier.transform();
        wrapperObject.SetActive(true);
        eng->Step();
        // The wrapper has been active for a step before initialisation ends, and ads are switched
        // on after that.
        sdk->FinishInit();
        wrapper->TryActivateAds();

        canvasObject = &engine::SceneObject::Create("Canvas");
        canvasObject->AddComponent<ui::Canvas>();
        auto& managerObject = engine::SceneObject::Create("Windows", &canvasObject->transform());
        managerObject.AddComponent<ui::RectTransform>();
        manager = &managerObject.AddComponent<KestruneTools::UI::Windows>();
        window = KestruneTools::UI::Windows::Get<Brodix::BrodixWinLevelWindow>(
            engine::Resources::LoadTemplate("templates/Windows/BrodixWinLevelWindow"), false);
        ASSERT_NE(window, nullptr);
        payout = engine::Instantiate(engine::Resources::LoadTemplate("templates/ui/CoinPayout"), &canvasObject->transform());
        ASSERT_NE(payout, nullptr);
        // The new payout gets a step before its effect is looked up through instance().
        eng->Step();
        effect = Brodix::BrodixMoneySoakEffect::instance();
        ASSERT_NE(effect, nullptr);
        // Calls made while the world was built are dropped, so a test counts its own alone.
        sdk->callLog().Clear();
    }

    // The window asked to show, as the screen flow does after a win; `closes` counts each
    // Close of that showing.
    void ShowWin(int stars = 3) {
        // The stars are set before the win and the showing, so the window finds the number this
        // test asked for.
        level->starsCount = stars;
        levels->Play();
        levels->DoWin();
        window->Show();
        // Subscribed anew for each showing. When ShowWin runs twice before the window is up, the
        // later handler alone remains, so one close still adds one.
        window->SubscribeOnClosed([this] { ++closes; });
        Steps(1);
    }
    // At 60 frames a second 0.25 s is 15 steps. A part of a frame rounds up, so 0.01 s still runs
    // one step.
    void RunSeconds(float seconds) { Steps(static_cast<int>(std::ceil(seconds * 60.0f))); }

    engine::SceneObject* Find(const std::string& path) const {
        engine::Transform* t = window->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    bool Active(const std::string& path) const {
        engine::SceneObject* o = Find(path);
        // False for a missing path as well as for an object that is off or sits under a parent
        // that is off.
        return o && o->activeInHierarchy();
    }
    int Coins() const { return money->amount(); }
    static int Index() { return Brodix::BrodixLevelsController::currLocationInd(); }
    int Calls(const char* op) const { return sdk->callLog().Count(op); }

    std::unique_ptr<services::SimulatedPublisherSdk> sdk;
    std::unique_ptr<services::PublisherSdk::Scope> scope;
    std::unique_ptr<render::RenderTarget> target;
    std::unique_ptr<render::RenderSystem> system;
    CountingLevelsView* view = nullptr;
    Brodix::GameConfig* config = nullptr;
    Brodix::BrodixRoot* root = nullptr;
    Brodix::BrodixLevelsController* levels = nullptr;
    Brodix::BrodixMoneyController* money = nullptr;
    Brodix::GameManager* level = nullptr;
    Brodix::BrodixHalcyraManager* wrapper = nullptr;
    engine::SceneObject* canvasObject = nullptr;
    KestruneTools::UI::Windows* manager = nullptr;
    // Dead once a test destroys the window's object; Find, Active and ShowWin all go through it
    // and must not be called after that.
    Brodix::BrodixWinLevelWindow* window = nullptr;
    engine::SceneObject* payout = nullptr;
    Brodix::BrodixMoneySoakEffect* effect = nullptr;
    // Runs on over all showings in a test. One that shows the window again and wants a fresh count
    // sets it to zero itself.
    int closes = 0;
};

}  // namespace winwindowtest
