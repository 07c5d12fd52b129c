#include "DemoScenes.h"
#include "LaunchOptions.h"

#include "game/App/BrodixHalcyraManager.h"
#include "game/App/BrodixRoot.h"
#include "game/App/Debug/RegisterGameDebugTypes.h"
#include "game/App/GameRegistration.h"
#include "game/App/Levels/BrodixLevelView.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Money/BrodixMoneyController.h"
#include "game/App/Money/BrodixTipsCountController.h"
#include "game/App/UiDemo.h"

#include "game/Sewing/GameManager.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/SewingLevel.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/reflect/Registry.h"
#include "toolkit/Services/PushNotifications/PushNotificationsManager.h"
#include "toolkit/DebugTools/RegisterDebugToolsComponents.h"

#include <fmt/format.h>

#include <cstdio>
#include <memory>

namespace Sewing {

namespace {

int levelToPlay = 0;
int levelsInARow = 0;  // game mode: levels before the run ends (0: no end)
bool gameMode = false;  // no --level: the saved progress's levels, one after another
bool autoplay = false;
bool uiDemo = false;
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

// The game without --level: shows the current level of the saved progress through the levels
// view and starts it; when its level manager has the result, prints it, records it with the
// levels controller (a win credits the level's coins and moves on to the next level) and saves
// the progress, then shows the next level (a lost one again), or ends the run after
// levelsInARow levels.
class GameLevelRunner : public engine::Component {
protected:
    void Start() override { ShowCurrent(); }
    void Update() override {
        if (!shown_) return;
        if (!reported_) {
            const Brodix::GameManager* game = CurrentManager();
            if (game && game->result() != Brodix::GameManager::Result::None) Record(*game);
            return;
        }
        if (engine::Time::unscaledTime() < nextAt_) return;
        if (levelsInARow > 0 && played_ >= levelsInARow) {
            engine::Application::Quit();
            shown_ = false;
            return;
        }
        ShowCurrent();
    }

private:
    static Brodix::BrodixLevelsController* Levels() {
        Brodix::BrodixRoot* root = Brodix::BrodixRoot::instance.get();
        return root ? root->levels : nullptr;
    }
    const Brodix::GameManager* CurrentManager() const {
        const Brodix::BrodixLevelView* shown = level_.get();
        return shown ? shown->gameObject().GetComponentInChildren<Brodix::GameManager>(true) : nullptr;
    }
    void ShowCurrent() {
        Brodix::BrodixLevelsController* levels = Levels();
        Brodix::BrodixLevelsView* view = Brodix::BrodixLevelsView::instance();
        if (!levels || !view) {
            engine::Log::Error("the game needs its root and its levels view");
            engine::Application::Quit();
            return;
        }
        levels->GoToMenu();
        const int index = Brodix::BrodixLevelsController::currLocationInd();
        Brodix::BrodixLevelView* shown = view->ShowRegularLocation(false);
        if (!shown) {
            std::printf("level %d: not found\n", index + 1);
            levelReported = true;
            engine::Application::Quit();
            return;
        }
        level_ = shown;
        if (auto* levelComponent = shown->gameObject().GetComponent<SewingLevel>())
            Brodix::BrodixHalcyraManager::OnLevelSetUp(*levelComponent, index);
        if (autoplay) {
            shown->gameObject().AddComponent<SewingAutoPlayer>();
            exitCode = 1;  // until the level is won
        }
        shown->OnLocationShown();
        levels->Play();
        startTime_ = engine::Time::time();
        shown_ = true;
        reported_ = false;
        levelReported = false;
        levelToReport = index + 1;
    }
    void Record(const Brodix::GameManager& game) {
        Brodix::BrodixLevelsController* levels = Levels();
        const bool won = game.result() == Brodix::GameManager::Result::Win;
        const int index = Brodix::BrodixLevelsController::currLocationInd();
        std::printf("level %d: %s, %d stars, %.1f s\n", index + 1, won ? "win" : "lose", game.starsCount,
                    static_cast<double>(engine::Time::time() - startTime_));
        std::fflush(stdout);
        reported_ = true;
        levelReported = true;
        ++played_;
        if (won) {
            // The level manager may have recorded the result already; only a level still in
            // play is recorded here.
            if (Brodix::BrodixLevelsController::isPlaying()) levels->DoWin();
            if (!lostAny_) exitCode = 0;
            if (Brodix::BrodixMoneyController* money = Brodix::BrodixRoot::instance->money)
                money->AddMoney(levels->levelWinMoney(), false);
            levels->ChangeLocation();
            if (Brodix::BrodixTipsCountController* tips = Brodix::BrodixRoot::instance->tipsCount)
                tips->TipUsedOnThisLevel = false;
        } else {
            if (Brodix::BrodixLevelsController::isPlaying()) levels->DoLose();
            lostAny_ = true;
            exitCode = 1;
        }
        Brodix::BrodixRoot::instance->Save();
        // A person (or a screenshot) sees the toy's swing before the next level.
        nextAt_ = engine::Time::unscaledTime() + (autoplay && !keepShowingResult ? 0.0f : 3.0f);
    }

    engine::Ref<Brodix::BrodixLevelView> level_;
    float startTime_ = 0.0f;
    float nextAt_ = 0.0f;
    int played_ = 0;
    bool shown_ = false;
    bool reported_ = false;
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

// The canvas over the level (its buttons come with the in-level interface) and the event
// system that routes touches to it, so a press on the interface never starts a drag.
void BuildLevelInterface() {
    Place("templates/ui/EventSystem");
    Place("templates/ui/LevelUI");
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
// start), the root, sound and effects, the in-level interface, the SDK's front and the runner
// that plays the saved progress's levels.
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
    scene.CreateObject("BrodixRoot").AddComponent<Brodix::BrodixRoot>();
    BuildSoundAndEffects();
    BuildLevelInterface();
    scene.CreateObject("HalcyraManager").AddComponent<Brodix::BrodixHalcyraManager>();
    scene.CreateObject("GameLevelRunner").AddComponent<GameLevelRunner>();
}

void BuildMain(engine::Scene& scene) {
    // The connection checker and the window manager of the main scene's file come first.
    Brodix::RegisterGameTypes(reflect::Registry::Default());
    PlaceSceneFile("scenes/MainScene", scene);
    BuildDebugPanel();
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

int LevelExitCode() { return exitCode; }

void ReportUnfinishedLevel() {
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
    gameMode = options.level == 0 && !options.uiDemo;
    autoplay = options.autoplay;
    uiDemo = options.uiDemo;
    keepShowingResult = !options.screenshot.empty();
    engine::SceneManager::RegisterScene("Boot", BuildBoot);
    engine::SceneManager::RegisterScene("MainScene", BuildMain);
}

}  // namespace Sewing
