#pragma once
// The screen flow: which screen follows which. It is the game's window manager (one per run,
// on the windows canvas of the main scene) and draws nothing itself: each step shows a window,
// subscribes a handler to the window's Closed, and the handler reads the window's result flags
// to take the next step. It also sets up the in-level buttons each time a level's manager is
// ready (OnGameManagerInitialized).
//
//   start-up --SDK ready (Init)--> the current level under the main menu (closet off) or the
//   closet window; main menu --Play--> StartLevel (through the SDK's start-game gate from
//   GameConfig.showAdsAfterLevel on) | --skins--> skins window, then the menu again; level
//   --won--> win window --> new-skin, special-level, bonus level or next level under the menu;
//   level --lost--> lose window --> the same level under the menu; ...
//
// Windows built in other modules are reached by class name through FlowWindowRegistry; the
// closet-mode steps go through IToysClosetFlow. A window that is missing is logged and taken
// as closed in the next frame with none of its flags set (its flag-less branch), so the flow
// never stalls. Without a win window the flow pays the level's coins itself and moves on, also
// in the next frame: a result arrives from inside the level's own manager, and the next step
// may replace that level.
//
// One handler per step: every time the flow shows a window it first drops the Closed handlers
// the window still holds from an earlier step (a window hidden under another one is shown
// again later and would otherwise take two steps at its next close). One Play press starts
// the level once on every path: the menu's press is guarded, and the gate's start runs only
// while that press is pending.
//
// Idle until Init (the SDK wrapper calls it through BrodixHalcyraLinks::initWindows). The
// screens' buttons reach the flow through LevelLinks, filled at creation.
#include "game/App/Flow/FlowWindowRegistry.h"
#include "game/App/UI/Viv3AWindow.h"
#include "toolkit/UI/Windows.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Brodix {

class BrodixLevelsController;
class BrodixLevelsView;
class BrodixCoreGameView;
class BrodixTipsCountController;
class LineSkinController;
struct BrodixSkinViewConfig;

namespace UI {

class BrodixMainMenuWindow;
class BrodixClosetWindow;

class BrodixWindows : public KestruneTools::UI::Windows {
public:
    // The class names of the windows that other modules build.
    static constexpr std::string_view kWinLevelWindow = "BrodixWinLevelWindow";
    static constexpr std::string_view kLoseLevelWindow = "BrodixLoseLevelWindow";
    static constexpr std::string_view kSpecialLevelWindow = "BrodixSpecialLevelWindow";
    static constexpr std::string_view kBonusInterruptionWindow = "BrodixBonusInterruptionWindow";
    static constexpr std::string_view kNewSkinWindow = "NewSkinWindow";
    static constexpr std::string_view kSkinsWindow = "BrodixSkinsWindow";
    static constexpr std::string_view kStoreWindow = "BrodixStoreWindow";
    static constexpr std::string_view kGetCoinsWindow = "GetCoinsWindow";

    // Values of the template.
    engine::Ref<engine::SceneObject> winLevelButton;  // a scene reference no operation reads
    // The game's own windows (main menu, closet window), built under the manager at its
    // creation, before it lists its children.
    std::vector<engine::TemplateAsset> _windowTemplates;

    // Windows opened with a close callback (Show<T>(onClosed)) until they close.
    std::vector<engine::Ref<Viv3AWindow>> _shownWindows;

    // The location index for which the in-level buttons were last set up; -1 before the first
    // level of the run (the first level always counts as changed). Not saved.
    inline static int LastLevelIndex = -1;

    // The window manager when it is the game's flow; null otherwise.
    static BrodixWindows* instance();
    static BrodixLevelsController* LevelsController();
    static BrodixLevelsView* LevelsView();
    static BrodixCoreGameView* CoreGameView();
    static BrodixTipsCountController* TipsController();
    static LineSkinController* LineSkinsController();
    static int LevelIndex();
    static bool LevelChanged() { return LastLevelIndex != LevelIndex(); }
    bool MainMenuShown() const;

    // The game hides the back panel after every frame.
    bool backShown() const override { return false; }

    // ---- showing windows
    // The manager's window of exactly class T; null when it has none.
    template <class T>
    static T* FindWindow() {
        return KestruneTools::UI::Windows::Get<T>(nullptr, false);
    }
    // The manager's window of exactly class T, its earlier handlers dropped, shown through its
    // own Show; null (logged) when the manager has none.
    template <class T>
    static T* Show() {
        T* window = KestruneTools::UI::Windows::Get<T>(nullptr, false);
        if (!window) {
            ReportMissing(typeid(T), "show");
            return nullptr;
        }
        ShowFresh(*window);
        return window;
    }
    // Show<T>(), listed in _shownWindows until it closes, with onClosed subscribed.
    template <class T>
    static T* Show(std::function<void()> onClosed) {
        T* window = Show<T>();
        if (window) Track(*window, std::move(onClosed));
        return window;
    }
    template <class T>
    static bool IsWindowShown() {
        const T* window = KestruneTools::UI::Windows::Get<T>(nullptr, false);
        return window && window->shown();
    }
    // The registered window of that class name, shown as Show<T> does; null when it is not
    // registered or the manager has none (logged).
    static Viv3AWindow* ShowWindowNamed(std::string_view name);
    // Shows the named window and subscribes onClosed; when there is no such window, onClosed
    // runs in the next frame (the window's flag-less branch). Answers the window (null when
    // missing).
    static Viv3AWindow* ShowWindowNamed(std::string_view name, std::function<void()> onClosed);
    static bool IsWindowShown(std::string_view name);
    // A result flag of the named window; false when the window or the flag is missing.
    static bool WindowFlag(std::string_view name, std::string_view flag);

    // ---- the flow
    void Init();
    void ShowMainMenuWindow();
    void ShowClosetWindow();
    void ShowSkinsWindow(std::function<void()> onClose);
    void StartLevel();
    void ShowWinLevelWindow();
    void ShowLoseWindow();
    void RestartLevel(bool softRestart);
    void OnTipUsed();
    void OnRestartPressed() { RestartLevel(false); }
    void StartAfterWinSequence();
    void GoToNextLevel(bool isBonus);
    void GoToCloset();
    void ShowSpecialLevelWindow();
    void ShowNewSkinWindow(const BrodixSkinViewConfig* skinConfig);
    void ShowBonusInterruptionWindow(std::function<void()> onClose);
    void ShowStoreWindow();
    void ShowGetCoinsWindow();
    void OnHomePressed();
    void OnGameManagerInitialized();
    bool CheckConnection();
    void ShowNoInternetWindow();

    // Times StartLevel ran in this run (the tests' and the scripted player's count).
    int startLevelCount() const { return startLevelCount_; }
    bool initialized() const { return initialized_; }

    // Runs `step` at the start of the next frame's Update of the flow.
    void Defer(std::function<void()> step) { deferred_.push_back(std::move(step)); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void ShowFresh(Viv3AWindow& window);
    static void Track(Viv3AWindow& window, std::function<void()> onClosed);

    void OnMainWindowClosed();
    void OnPlayButtonPressed();
    void OnClosetWindowClosed();
    void OnWinLevelWindowClosed();
    void OnLoseWindowClosed();
    void OnNewSkinWindowClosed();
    void OnBonusInterruptionWindowClosed();
    // Without a win window: credits the level's coins, moves a regular level's index on and
    // saves, as the win window's payout would.
    void PayOutWithoutWindow();
    void SubscribeHomeButton();

    std::vector<std::function<void()>> deferred_;
    bool initialized_ = false;
    bool startPending_ = false;  // a Play press waits for the start-game gate
    int startLevelCount_ = 0;
    const void* homeButtonSubscribed_ = nullptr;

    BOOST_DESCRIBE_CLASS(BrodixWindows, (KestruneTools::UI::Windows), (winLevelButton, _windowTemplates), (), ())
};

}  // namespace UI
}  // namespace Brodix
