#include "DemoScenes.h"
#include "LaunchOptions.h"

#include "game/App/Autoplay/ScriptedFinger.h"
#include "game/App/Autoplay/ClosetWatch.h"
#include "game/App/Autoplay/ScriptedGamePlayer.h"
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/BrodixHalcyraManager.h"
#include "game/App/Flow/BrodixMainMenuWindow.h"
#include "game/App/Level/LevelLinks.h"
#include "game/App/BrodixRoot.h"
#include "game/App/Debug/RegisterGameDebugTypes.h"
#include "game/App/FlowScript/FlowScriptRunner.h"
#include "game/App/GameRegistration.h"
#include "game/App/Levels/BrodixLevelView.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Monkey/MonkeyPlayer.h"
#include "game/App/Money/BrodixMoneyController.h"
#include "game/App/Money/BrodixTipsCountController.h"
#include "game/App/UiDemo.h"

#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/Play/SewingLevel.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/Windows.h"
#include "toolkit/Services/PushNotifications/PushNotificationsManager.h"
#include "toolkit/DebugTools/RegisterDebugToolsComponents.h"

#include <fmt/format.h>

#include <cstdio>
#include <memory>

namespace Sewing {

namespace {

int levelToPlay = 0;
int levelsInARow = 0;  // game mode: levels before the run ends (0: no end)
int autoplayGame = 0;  // game mode: levels the scripted game player plays (0: no such player)
engine::Ref<Brodix::Autoplay::ScriptedGamePlayer> gamePlayer;
bool gameMode = false;  // no --level: the saved progress's levels, one after another
bool autoplay = false;
bool uiDemo = false;
bool monkey = false;  // the monkey plays the game (its settings are given to MonkeyPlayer)
bool keepShowingResult = false;
int exitCode = 0;
bool levelReported = false;
int levelToReport = 0;  // the level an unfinished run names

// Prints the level's result once the level manager has it, and ends an autoplay run then
// (a person's run a few seconds later, after the toy's swing).
class LevelResultReporter : public engine::Component {
protected:
    void Start() override { startTime_ = engine::Time::time(); }
    void Update() override {
        const Brodix::GameManager* game = Brodix::GameManager::instance();
        if (!reported_ && game && game->result() != Brodix::GameManager::Result::None) {
            const bool won = game->result() == Brodix::GameManager::Result::Win;
            std::printf("level %d: %s, %d stars, %.1f s\n", levelToPlay, won ? "win" : "lose", game->starsCount,
                        static_cast<double>(engine::Time::time() - startTime_));
            std::fflush(stdout);
            exitCode = won ? 0 : 1;
            reported_ = true;
            levelReported = true;
            // A person (or a screenshot) sees the toy's swing before the run ends.
            quitAt_ = engine::Time::unscaledTime() + (autoplay && !keepShowingResult ? 0.0f : 3.0f);
        }
        if (reported_ && engine::Time::unscaledTime() >= quitAt_) engine::Application::Quit();
    }

private:
    float startTime_ = 0.0f;
    float quitAt_ = 0.0f;
    bool reported_ = false;
};

// The game without --level runs through the screen flow: the SDK's readiness shows the current
// level of the saved progress under the main menu, Play starts it, a win shows the win window
// (which pays the coins and brings the next level under the menu), a loss the lose window. This
// player reports each level's result when its level manager has it and ends the run after
// levelsInARow levels, once the flow is back at the main menu (the last payout made). With the
// scripted player it also presses through the screens with a scripted finger (Play, no thanks,
// restart, and declining every offer) and sews each level as the level autoplay does.
class FlowLevelPlayer : public engine::Component {
protected:
    void Awake() override { finger_ = &gameObject().AddComponent<Brodix::Autoplay::ScriptedFinger>(); }
    void Update() override {
        if (finished_) return;
        if (levelsInARow > 0 && played_ >= levelsInARow && MenuShown() && !finger_->busy()) {
            finished_ = true;
            engine::Application::Quit();
            return;
        }
        Brodix::BrodixLevelsView* view = Brodix::BrodixLevelsView::instance();
        Brodix::BrodixLevelView* shown = view ? view->shownLocationView.get() : nullptr;
        // Past the last level to play, the level the flow brings next is not played (a window
        // such as the skins window may still be closing over the menu).
        const bool allPlayed = levelsInARow > 0 && played_ >= levelsInARow;
        if (shown && shown != level_.get() && !allPlayed) OnLevelShown(*shown);
        SubscribeToResults();
        if (autoplay) {
            PressThroughTheScreens();
            StartSewingWhenPlaying();
        }
    }

private:
    static bool MenuShown() {
        const auto* menu = KestruneTools::UI::Window::Get<Brodix::UI::BrodixMainMenuWindow>();
        return menu && menu->shown();
    }
    // A result is reported as the levels controller records it, while its level still lives
    // (the flow's next step may replace the level before this player's next frame).
    void SubscribeToResults() {
        Brodix::BrodixRoot* root = Brodix::BrodixRoot::instance.get();
        Brodix::BrodixLevelsController* levels = root ? root->levels : nullptr;
        if (!levels || levels == subscribedTo_) return;
        subscribedTo_ = levels;
        engine::Ref<FlowLevelPlayer> self(this);
        auto onResult = [self] {
            if (!self || self->reported_) return;
            const Brodix::GameManager* game = self->CurrentManager();
            if (game && game->result() != Brodix::GameManager::Result::None) self->Report(*game);
        };
        levels->Won.Add(self, onResult);
        levels->Lost.Add(self, onResult);
    }
    const Brodix::GameManager* CurrentManager() const {
        const Brodix::BrodixLevelView* shown = level_.get();
        return shown ? shown->gameObject().GetComponentInChildren<Brodix::GameManager>(true) : nullptr;
    }
    void OnLevelShown(Brodix::BrodixLevelView& shown) {
        level_ = &shown;
        // The level the flow brings under the menu after the last one of the run is not played:
        // the run ends at the menu and does not report it as unfinished.
        if (levelsInARow > 0 && played_ >= levelsInARow) return;
        reported_ = false;
        levelReported = false;
        levelToReport = Brodix::BrodixLevelsController::currLocationInd() + 1;
        if (autoplay) {
            sewPending_ = true;
            if (!lostAny_) exitCode = 1;  // until the level is won
        }
    }
    // The scripted player takes the thread once the level plays and Play's finger is lifted:
    // the level takes no drag while the menu is over it.
    void StartSewingWhenPlaying() {
        if (!sewPending_ || finger_->busy() || !level_) return;
        if (!Brodix::BrodixLevelsController::isPlaying()) return;
        if (MenuShown()) return;
        level_->gameObject().AddComponent<SewingAutoPlayer>();
        sewPending_ = false;
    }
    // One press at a time, a few frames apart, on the first screen of the table that shows a
    // pressable button: the result windows' plain way on, every offer declined, Play last.
    void PressThroughTheScreens() {
        if (finger_->busy() || engine::Time::frameCount() < pressAfterFrame_) return;
        if (levelsInARow > 0 && played_ >= levelsInARow && MenuShown()) return;
        struct Choice {
            const char* window;
            const char* button;
        };
        static constexpr Choice kChoices[] = {
            {"BrodixWinLevelWindow", "NoThanks"},         {"BrodixLoseLevelWindow", "Restart"},
            {"NewSkinWindow", "Try"},                     {"SkinsWindow", "Close"},
            {"BrodixSpecialLevelWindow", "NoThanks"},     {"BrodixBonusInterruptionWindow", "NoThanks"},
            {"BrodixRateAppWindow", "CloseButton"},       {"StoreWindow", "Close"},
            {"GetCoinsWindow", "NoThanks"},               {"BrodixMainMenuWindow", "Play"},
        };
        for (const Choice& choice : kChoices) {
            if (finger_->Press(choice.button, choice.window)) {
                pressAfterFrame_ = engine::Time::frameCount() + 10;  // one press, then let the screen go
                return;
            }
        }
    }
    void Report(const Brodix::GameManager& game) {
        const bool won = game.result() == Brodix::GameManager::Result::Win;
        std::printf("level %d: %s, %d stars, %.1f s\n", levelToReport, won ? "win" : "lose", game.starsCount,
                    static_cast<double>(engine::Time::time() - startTime_));
        std::fflush(stdout);
        reported_ = true;
        levelReported = true;
        ++played_;
        if (won) {
            if (!lostAny_) exitCode = 0;
        } else {
            lostAny_ = true;
            exitCode = 1;
        }
        startTime_ = engine::Time::time();
    }
    void Start() override { startTime_ = engine::Time::time(); }

    Brodix::Autoplay::ScriptedFinger* finger_ = nullptr;
    engine::Ref<Brodix::BrodixLevelView> level_;
    const void* subscribedTo_ = nullptr;
    float startTime_ = 0.0f;
    int played_ = 0;
    int pressAfterFrame_ = 0;
    bool sewPending_ = false;
    bool reported_ = true;
    bool finished_ = false;
    bool lostAny_ = false;
};

// A template of the content folder placed at the top of the scene; null (logged) when it is
// missing or cannot be built.
engine::SceneObject* Place(const char* name, engine::Transform* parent = nullptr) {
    const auto source = engine::Resources::LoadTemplate(name);
    if (!source) {
        engine::Log::Error("no template {0}", name);
        return nullptr;
    }
    return engine::Instantiate(source, parent);
}

// The coin payout with the game's one coin counter, on the windows' canvas above the windows,
// so the counter shows over the level, the menus and the win window whose coins fly to it.
void PlaceCoinPayout() {
    KestruneTools::UI::Windows* windows = KestruneTools::UI::Windows::instance();
    engine::Transform* canvas = windows ? windows->transform().parent() : nullptr;
    if (!canvas) {
        engine::Log::Error("no windows canvas: no coin counter, and the win window credits its coins without the payout effect");
        return;
    }
    Place("templates/ui/CoinPayout", canvas);
}

// The canvas over the level (its buttons come with the in-level interface), the finger-swipe
// overlay under it, the event system that routes touches to it, so a press on the interface
// never starts a drag, and the coin counter.
void BuildLevelInterface() {
    Place("templates/ui/EventSystem");
    Place("templates/ui/LevelUI");
    Place("templates/ui/SwipeTutorial");
    PlaceCoinPayout();
}

// The main scene's local-notification manager, which the root registers its reminder with.
void AddNotificationManager(engine::Scene& scene) {
    scene.CreateObject("PushNotificationsManager").AddComponent<KestruneTools::PushNotifications::PushNotificationsManager>();
}

// The scene's sound and music managers and its particle effects.
void BuildSoundAndEffects() {
    Place("templates/SoundAndMusic");
    Place("templates/effects/EffectsManager");
}

void BuildLevel(engine::Scene& scene) {
    Brodix::RegisterGameTypes(reflect::Registry::Default());
    AddNotificationManager(scene);
    scene.CreateObject("BrodixRoot").AddComponent<Brodix::BrodixRoot>();
    BuildSoundAndEffects();
    exitCode = 1;  // until the level is won
    engine::SceneObject* level = SewingLevelLoader::Build(levelToPlay);
    if (!level) {
        std::printf("level %d: not found\n", levelToPlay);
        levelReported = true;
        engine::Application::Quit();
        return;
    }
    BuildLevelInterface();
    // The publisher SDK's front: the cohort is applied once the SDK is ready, and from the
    // config's first ad level on the level switches ads on (the banner shows in a window).
    scene.CreateObject("HalcyraManager").AddComponent<Brodix::BrodixHalcyraManager>();
    if (auto* levelComponent = level->GetComponent<SewingLevel>())
        Brodix::BrodixHalcyraManager::OnLevelSetUp(*levelComponent, levelToPlay - 1);
    level->AddComponent<LevelResultReporter>();
    if (autoplay) level->AddComponent<SewingAutoPlayer>();
}

// The scene file `name` built into `scene`; false (logged) when it is missing or unreadable.
bool PlaceSceneFile(const char* name, engine::Scene& scene) {
    const auto source = engine::Resources::LoadTemplate(name);
    if (!source) {
        engine::Log::Error("no scene file {0}", name);
        return false;
    }
    engine::InstantiateScene(*source, scene);
    return true;
}

// The boot scene's loader waits for the publisher SDK and then loads the main scene; without
// its scene file the game goes straight on to the main scene.
void BuildBoot(engine::Scene& scene) {
    Brodix::RegisterGameTypes(reflect::Registry::Default());
    if (!PlaceSceneFile("scenes/Boot", scene)) engine::SceneManager::LoadScene("MainScene");
}

// The hidden debug panel: three taps in the top-left corner open it.
void BuildDebugPanel() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        KestruneTools::RegisterDebugToolsComponents(reflect::Registry::Default());
        Brodix::RegisterGameDebugTypes(reflect::Registry::Default());
    }
    Place("templates/Debug/DebugPanel");
}

// The game: the levels view (before the root, which counts the view's templates at its
// start), the root, sound and effects, the in-level interface, the SDK's front (whose readiness
// starts the screen flow) and the player that reports the levels.
void BuildGame(engine::Scene& scene) {
    Brodix::RegisterGameTypes(reflect::Registry::Default());
    AddNotificationManager(scene);
    if (!Place("templates/Levels/LevelsView")) {
        std::printf("no levels view: nothing to play\n");
        engine::Application::Quit();
        return;
    }
    // How each level kind is named and drawn (the main menu and the bonus windows show it).
    if (!Place("templates/Levels/LevelsConfig")) engine::Log::DevError("no levels config: level kinds show no name or icon");
    Sewing::SewingLevelLoader::CreateShippedConfig();
    // The line and hand skins with their prices, and the hint packs: the skin controllers, the
    // new-skin offer after a win and the skins and store windows read them.
    if (!Place("templates/Store/SkinConfigs")) engine::Log::DevError("no skin configs: no skin can be bought or offered");
    scene.CreateObject("BrodixRoot").AddComponent<Brodix::BrodixRoot>();
    BuildSoundAndEffects();
    BuildLevelInterface();
    // The toys closet (hidden until the SDK is ready and the cohort has it on).
    if (!Place("templates/Closet/ToysCloset")) engine::Log::DevError("no toys closet: the closet cohort plays the plain levels");
    scene.CreateObject("HalcyraManager").AddComponent<Brodix::BrodixHalcyraManager>();
    if (autoplayGame > 0) {
        auto& player = scene.CreateObject("ScriptedGamePlayer").AddComponent<Brodix::Autoplay::ScriptedGamePlayer>();
        player.levelsToPlay = autoplayGame;
        gamePlayer = &player;
        // What the run sees of the toys closet (nothing while the closet is off).
        scene.CreateObject("ClosetWatch").AddComponent<Brodix::Autoplay::ClosetWatch>();
        return;
    }
    scene.CreateObject("FlowLevelPlayer").AddComponent<FlowLevelPlayer>();
    // --flow: the script's runner drives the screens.
    if (Brodix::FlowScriptRunner::installed()) scene.CreateObject("FlowScriptRunner").AddComponent<Brodix::FlowScriptRunner>();
    if (monkey) scene.CreateObject("MonkeyPlayer").AddComponent<Brodix::MonkeyPlayer>();
}

void BuildMain(engine::Scene& scene) {
    // The connection checker and the window manager of the main scene's file come first.
    Brodix::RegisterGameTypes(reflect::Registry::Default());
    PlaceSceneFile("scenes/MainScene", scene);
    BuildDebugPanel();
    if (levelToPlay > 0 || uiDemo) {
        // One level, or the interface demo, plays without the screen flow of the scene file.
        Brodix::BrodixHalcyraLinks::initWindows = {};
        Brodix::LevelLinks::screenFlowReady = {};
    }
    if (levelToPlay > 0) {
        BuildLevel(scene);
        return;
    }
    if (uiDemo) {
        Brodix::UiDemo::Build();
        return;
    }
    BuildGame(scene);
}

}  // namespace

int LevelExitCode() {
    if (autoplayGame > 0) return gamePlayer && gamePlayer->succeeded() ? 0 : 1;
    return exitCode;
}

void ReportUnfinishedLevel() {
    if (autoplayGame > 0) {
        if (gamePlayer && gamePlayer->finished()) return;
        std::printf("unfinished: %d of %d levels played\n", gamePlayer ? gamePlayer->levelsPlayed() : 0, autoplayGame);
        std::fflush(stdout);
        return;
    }
    if (levelReported) return;
    if (levelToPlay > 0) {
        std::printf("level %d: unfinished\n", levelToPlay);
    } else if (gameMode && autoplay && levelToReport > 0) {
        // A scripted run cut short; a person's run may end anywhere.
        std::printf("level %d: unfinished\n", levelToReport);
    } else {
        return;
    }
    std::fflush(stdout);
}

void RegisterDemoScenes(const LaunchOptions& options) {
    levelToPlay = options.level;
    levelsInARow = options.levels;
    autoplayGame = options.autoplayGame;
    gameMode = options.level == 0 && !options.uiDemo;
    autoplay = options.autoplay;
    uiDemo = options.uiDemo;
    monkey = options.monkey > 0;
    keepShowingResult = !options.screenshot.empty();
    engine::SceneManager::RegisterScene("Boot", BuildBoot);
    engine::SceneManager::RegisterScene("MainScene", BuildMain);
}

}  // namespace Sewing
