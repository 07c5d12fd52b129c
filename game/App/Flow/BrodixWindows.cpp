/*
 * Turns the end of each screen into the choice of the next one. Control arrives through the level
 * controller's Won and Lost events, the link callbacks filled in Awake, and the Closed handlers of
 * windows; each handler reads result flags left on the window that closed and calls the next step.
 * ShowFresh clears a window's old handlers, so a step must show first and subscribe afterwards.
 * Steps that cannot run inside the current call are queued and run by Update. The levels
 * controller's isBonusLevel and the static LastLevelIndex carry the level's state from one step to
 * another.
 */
#include "game/App/Flow/BrodixWindows.h"

#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/Boot/BrodixNoInternetWindow.h"
#include "game/App/Flow/BrodixClosetWindow.h"
#include "game/App/Flow/BrodixMainMenuWindow.h"
#include "game/App/Flow/FlowLinks.h"
#include "game/App/Flow/IToysClosetFlow.h"
#include "game/App/Level/BonusBorders.h"
#include "game/App/Level/BrodixCoreGameView.h"
#include "game/App/Level/BrodixHomeButton.h"
#include "game/App/Level/BrodixPopupHintButton.h"
#include "game/App/Level/BrodixRestartButton.h"
#include "game/App/Level/BrodixSkipLevelButton.h"
#include "game/App/Level/BrodixTipButton.h"
#include "game/App/Level/BrodixUndoButton.h"
#include "game/App/Level/LevelLinks.h"
#include "game/App/Levels/BrodixFlowLinks.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Money/BrodixMoneyController.h"
#include "game/App/Money/BrodixTipsCountController.h"
#include "game/App/Skins/LineSkinController.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/SewingHelp.h"
#include "game/Sewing/Play/SewingManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/services/PublisherSdk.h"
#include "platform/tween/TweenManager.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Money/PlayerMoneyView.h"

#include <algorithm>

namespace Brodix::UI {

namespace {
// The controller is looked up on every call and nothing is cached. The result is null both when
// there is no game root and when the root has no controller of type T, so callers test it before
// use.
template <class T>
T* RootController() {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    return root ? root->Get<T>() : nullptr;
}

// Switches the whole scene object that holds the component, not just the component. A null
// component is skipped, so a level screen without that button needs no check at the call.
template <class T>
void ShowObject(T* component, bool show) {
    if (component) component->gameObject().SetActive(show);
}

bool UseCloset() { return GameConfig::Current().useCloset; }

// Callers still have to test the result: a missing closet costs only the call that was meant for
// it, and the rest of the step goes on.
IToysClosetFlow* Closet() {
    IToysClosetFlow* closet = IToysClosetFlow::Get();
    if (!closet) engine::Log::Info("closet mode without a toys closet: its part of the step is skipped");
    return closet;
}
}  // namespace

// ---- properties

BrodixWindows* BrodixWindows::instance() { return dynamic_cast<BrodixWindows*>(Windows::instance()); }
BrodixLevelsController* BrodixWindows::LevelsController() { return RootController<BrodixLevelsController>(); }
BrodixLevelsView* BrodixWindows::LevelsView() { return BrodixLevelsView::instance(); }
// Null when there is no core game view and also when the current one is of another class, because
// the cast checks the type.
BrodixCoreGameView* BrodixWindows::CoreGameView() {
    return dynamic_cast<BrodixCoreGameView*>(KestruneTools::ECSGame::CoreGameView::instance());
}
BrodixTipsCountController* BrodixWindows::TipsController() { return RootController<BrodixTipsCountController>(); }
LineSkinController* BrodixWindows::LineSkinsController() { return RootController<LineSkinController>(); }
int BrodixWindows::LevelIndex() { return LevelLinks::LevelIndex(); }
bool BrodixWindows::MainMenuShown() const { return IsWindowShown<BrodixMainMenuWindow>(); }

// ---- lifecycle

void BrodixWindows::Awake() {
    // The windows are instantiated under this transform before the base Awake runs, because the
    // base lists its children there; a window built later would not be found by Get. A missing or
    // failing template is logged and skipped, so the others are still built.
    for (const engine::TemplateAsset& window : _windowTemplates) {
        if (!window) {
            engine::Log::Error("the screen flow lists a window template that is missing");
            continue;
        }
        if (!engine::Instantiate(window, &transform())) engine::Log::Error("a window of the screen flow could not be built");
    }
    Windows::Awake();
    BrodixHalcyraLinks::initWindows = {this, [this] { Init(); }};
    // The debug jumps and the closet switch of the game tab; owned by this object.
    BrodixFlowLinks::showMainMenuWindow = {this, [this] { ShowMainMenuWindow(); }};
    BrodixFlowLinks::goToNextLevel = {this, [this](bool isBonus) { GoToNextLevel(isBonus); }};
    BrodixFlowLinks::showClosetWindow = {this, [this] { ShowClosetWindow(); }};
    // The links hold the flow weakly: once it is gone they do nothing.
    engine::Ref<BrodixWindows> self(this);
    LevelLinks::hintUsedStep = [self] {
        if (self) self->OnTipUsed();
    };
    LevelLinks::restartLevel = [self] {
        if (self) self->OnRestartPressed();
    };
    LevelLinks::openStore = [self] {
        if (self) self->ShowStoreWindow();
    };
    LevelLinks::screenFlowReady = [self] {
        if (self) self->OnGameManagerInitialized();
    };
    // The caller waits for an answer, so each path gives one: false at once when the flow is gone,
    // otherwise the window's ContinuePressed flag, read when the window closes. A missing window
    // has no flags and therefore answers false in the next frame.
    LevelLinks::bonusInterruption = [self](services::SdkCallback<bool> closed) {
        if (!self) {
            closed.Run(false);
            return;
        }
        self->ShowBonusInterruptionWindow([closed = std::move(closed)] {
            closed.Run(WindowFlag(kBonusInterruptionWindow, "ContinuePressed"));
        });
    };
}

void BrodixWindows::Start() { SubscribeHomeButton(); }

// The queue is swapped into a local list before it runs. A step may call Defer itself: the new
// step then lands in the empty member list, which keeps this loop's iterators valid and puts it
// off until the next frame.
void BrodixWindows::Update() {
    if (deferred_.empty()) return;
    std::vector<std::function<void()>> steps;
    steps.swap(deferred_);
    for (auto& step : steps) step();
}

// The links are static and outlive this object. They are emptied only when no other flow has
// become the instance; otherwise the clearing would wipe the callbacks that the newer flow has
// installed.
void BrodixWindows::OnDestroy() {
    // The links point at this object: they go with it.
    if (instance() == this || !instance()) {
        LevelLinks::hintUsedStep = {};
        LevelLinks::restartLevel = {};
        LevelLinks::openStore = {};
        LevelLinks::screenFlowReady = {};
        LevelLinks::bonusInterruption = {};
    }
}

// Called from Start and again for each ready level, since the button may not exist yet at Start or
// may be a different one later. The remembered pointer is only compared, never dereferenced, and
// keeps one button from getting two handlers, which would run the home step twice per press.
void BrodixWindows::SubscribeHomeButton() {
    BrodixHomeButton* home = BrodixHomeButton::instance();
    if (!home || home == homeButtonSubscribed_) return;
    homeButtonSubscribed_ = home;
    engine::Ref<BrodixWindows> self(this);
    home->SubscribeButtonPressed([self] {
        if (self) self->OnHomePressed();
    });
}

// ---- showing windows

void BrodixWindows::ShowFresh(Viv3AWindow& window) {
    // A window hidden under another one still holds the handler of its earlier step.
    window.ClearOnClosedInvocationList();
    // Show comes after the clearing, and the caller adds its handler after both. A handler
    // subscribed before this call would be dropped with the old ones.
    window.Show();
}

// Lists the window at most once, however often it is shown. At closing, onClosed runs first and
// the entry is removed afterwards, so the window still counts as open while its handler runs. The
// handler holds references instead of raw pointers, and the list is left alone if the flow is gone
// by then.
void BrodixWindows::Track(Viv3AWindow& window, std::function<void()> onClosed) {
    BrodixWindows* self = instance();
    if (!self) return;
    engine::Ref<Viv3AWindow> ref(&window);
    auto& list = self->_shownWindows;
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
    engine::Ref<BrodixWindows> owner(self);
    window.Closed.Add(owner, [owner, ref, onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
        if (!owner) return;
        auto& shown = owner->_shownWindows;
        shown.erase(std::remove(shown.begin(), shown.end(), ref), shown.end());
    });
}

// Two different cases give null: no registry entry, which is a normal build without that window
// and is logged as information, and an entry whose window the manager does not hold, which is
// logged as an error.
Viv3AWindow* BrodixWindows::ShowWindowNamed(std::string_view name) {
    const FlowWindowEntry* entry = FlowWindowRegistry::Find(name);
    if (!entry || !entry->find) {
        engine::Log::Info("the screen flow has no {0} in this build: its closing is taken at once", name);
        return nullptr;
    }
    Viv3AWindow* window = entry->find();
    if (!window) {
        engine::Log::Error("the window manager has no {0} to show", name);
        return nullptr;
    }
    ShowFresh(*window);
    return window;
}

Viv3AWindow* BrodixWindows::ShowWindowNamed(std::string_view name, std::function<void()> onClosed) {
    Viv3AWindow* window = ShowWindowNamed(name);
    BrodixWindows* self = instance();
    if (!window) {
        // Taken as closed with none of its flags set, so the flow goes on.
        if (!onClosed) return nullptr;
        // The handler is put off to the next frame because the caller may still be inside the
        // level's own event. Without a flow there is no queue to hold it, so it runs immediately.
        if (self) {
            self->Defer(std::move(onClosed));
        } else {
            onClosed();
        }
        return nullptr;
    }
    // Added after the window was shown, because showing clears the list. With a flow present the
    // subscription is tied to it as owner; without one it is a plain subscription.
    if (self) {
        window->Closed.Add(engine::Ref<BrodixWindows>(self), std::move(onClosed));
    } else {
        window->SubscribeOnClosed(std::move(onClosed));
    }
    return window;
}

bool BrodixWindows::IsWindowShown(std::string_view name) {
    const FlowWindowEntry* entry = FlowWindowRegistry::Find(name);
    const Viv3AWindow* window = entry && entry->find ? entry->find() : nullptr;
    return window && window->shown();
}

// The flag is read from the window object itself, so it can be asked for after the window has
// closed. False may mean not pressed, no such window or no flag reader, which is why each caller
// makes false its default branch.
bool BrodixWindows::WindowFlag(std::string_view name, std::string_view flag) {
    const FlowWindowEntry* entry = FlowWindowRegistry::Find(name);
    if (!entry || !entry->find || !entry->flag) return false;
    const Viv3AWindow* window = entry->find();
    return window && entry->flag(*window, flag);
}

// ---- start-up and menus

void BrodixWindows::Init() {
    if (initialized_) {
        engine::Log::Error("the screen flow was started twice; the second start is ignored");
        return;
    }
    BrodixLevelsController* levels = LevelsController();
    if (!levels) {
        engine::Log::Error("the screen flow cannot start without the game's levels controller");
        return;
    }
    // Set only once the levels controller has been found, so a start that failed for lack of it
    // can be tried again. The early return above keeps Won and Lost from being subscribed twice,
    // which would show two result steps for one level.
    initialized_ = true;
    engine::Ref<BrodixWindows> self(this);
    levels->Won.Add(self, [this] { ShowWinLevelWindow(); });
    levels->Lost.Add(self, [this] { ShowLoseWindow(); });
    if (UseCloset()) {
        ShowClosetWindow();
        return;
    }
    if (BrodixLevelsView* view = LevelsView()) {
        view->ShowRegularLocation(true);
    } else {
        engine::Log::Error("the screen flow has no levels view: the menu opens without a level");
    }
    ShowMainMenuWindow();
}

// Shared end of most steps: the controller goes to its menu state and the in-level view is hidden
// even if the menu window is missing. In that case no close handler is added and the flow waits
// for another call.
void BrodixWindows::ShowMainMenuWindow() {
    BrodixMainMenuWindow* menu = Show<BrodixMainMenuWindow>();
    if (BrodixLevelsController* levels = LevelsController()) levels->GoToMenu();
    if (BrodixCoreGameView* view = CoreGameView()) view->SetShown(false);
    engine::Log::Info("---Show Main Menu");
    if (menu) menu->Closed.Add(engine::Ref<BrodixWindows>(this), [this] { OnMainWindowClosed(); });
}

void BrodixWindows::OnMainWindowClosed() {
    const BrodixMainMenuWindow* menu = FindWindow<BrodixMainMenuWindow>();
    if (!menu) return;
    // Play wins if both flags are set. A menu that closes with neither flag leads to no further
    // step, so hiding it from elsewhere does not start a level.
    if (menu->PlayButtonPressed) {
        OnPlayButtonPressed();
    } else if (menu->SkinsButtonPressed) {
        ShowSkinsWindow([this] { ShowMainMenuWindow(); });
    }
}

void BrodixWindows::OnPlayButtonPressed() {
    // The gate is used from the configured index on: with showAdsAfterLevel at 3, indexes 0 to 2
    // start directly and index 3 is the first to go through it. Without an installed SDK nobody
    // could answer the gate, so the level starts directly at any index.
    if (LevelIndex() < GameConfig::Current().showAdsAfterLevel || !services::PublisherSdk::installed()) {
        StartLevel();
        return;
    }
    // Set before the gate is called, so that an answer delivered from inside the call already
    // finds the press pending. The first answer clears it, and a later one is logged and dropped.
    startPending_ = true;
    services::PublisherSdk::Get().StartGameGate({this, [this] {
                                                     // The gate runs the start once; a second
                                                     // delivery would start the level twice.
                                                     if (!startPending_) {
                                                         engine::Log::Error("the start-game gate answered twice");
                                                         return;
                                                     }
                                                     startPending_ = false;
                                                     StartLevel();
                                                 }});
}

// The closet counterpart of the menu step. The bonus borders are switched off here because they
// are otherwise updated only when a level becomes ready, and would stay on over the closet after a
// bonus level.
void BrodixWindows::ShowClosetWindow() {
    if (BrodixCoreGameView* view = CoreGameView()) view->SetShown(false);
    if (BrodixLevelsController* levels = LevelsController()) levels->GoToMenu();
    if (BrodixClosetWindow* window = Show<BrodixClosetWindow>())
        window->Closed.Add(engine::Ref<BrodixWindows>(this), [this] { OnClosetWindowClosed(); });
    if (BonusBorders::instance()) BonusBorders::Show(false);
}

void BrodixWindows::OnClosetWindowClosed() {
    const BrodixClosetWindow* window = FindWindow<BrodixClosetWindow>();
    // Only the skins button leads on from here; its callback opens the closet again once the skins
    // window closes.
    if (window && window->SkinsButtonPressed) ShowSkinsWindow([this] { ShowClosetWindow(); });
}

void BrodixWindows::ShowSkinsWindow(std::function<void()> onClose) { ShowWindowNamed(kSkinsWindow, std::move(onClose)); }

// Public, so it can be reached without a Play press; it therefore hides the menu itself. The
// controller enters play before the in-level view is shown.
void BrodixWindows::StartLevel() {
    engine::Log::Info("---StartLevel");
    ++startLevelCount_;
    if (BrodixMainMenuWindow* menu = FindWindow<BrodixMainMenuWindow>()) menu->SetShown(false);
    if (BrodixLevelsController* levels = LevelsController()) levels->Play();
    if (BrodixCoreGameView* view = CoreGameView()) view->SetShown(true);
}

// ---- results

void BrodixWindows::ShowWinLevelWindow() {
    if (BrodixCoreGameView* view = CoreGameView()) view->SetShown(false);
    if (!FlowWindowRegistry::Registered(kWinLevelWindow)) {
        engine::Log::Info("no win window in this build: the level's coins are paid at once");
        // Paying and moving on are queued together because the win arrives from inside the running
        // level, and the next step may replace that level. The payout must come first, since the
        // step after it may show another location.
        Defer([this] {
            PayOutWithoutWindow();
            OnWinLevelWindowClosed();
        });
        return;
    }
    ShowWindowNamed(kWinLevelWindow, [this] { OnWinLevelWindowClosed(); });
}

// The save comes last so that it includes both the coins and the changed location. A bonus level
// pays its coins but leaves the location where it is. Without a levels controller nothing is paid
// or saved.
void BrodixWindows::PayOutWithoutWindow() {
    BrodixLevelsController* levels = LevelsController();
    if (!levels) return;
    if (auto* money = RootController<BrodixMoneyController>()) money->AddMoney(levels->levelWinMoney(), false);
    if (!levels->isBonusLevel) levels->ChangeLocation();
    if (KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get()) root->Save();
}

void BrodixWindows::OnWinLevelWindowClosed() {
    BrodixLevelsController* levels = LevelsController();
    if (levels) {
        // Built before the next step because GoToNextLevel overwrites isBonusLevel. With index 12
        // the text is "12" for a regular level and "12B" for a bonus one. A skipped level reports
        // 0 stars whatever the controller counted.
        const std::string levelText = std::to_string(LevelIndex()) + (levels->isBonusLevel ? "B" : "");
        const int stars = BrodixLevelsController::SkipUsed() ? 0 : levels->winStarsCount();
        if (FlowLinks::levelFinished) FlowLinks::levelFinished(levelText, stars);
    }
    if (WindowFlag(kWinLevelWindow, "RestartPressed")) {
        RestartLevel(false);
    } else {
        StartAfterWinSequence();
    }
}

// A bonus level on offer comes before a new skin: the skins are not even asked in that case, so
// the skin has to wait for a later win. In closet mode both branches end in the closet, and a skin
// is handed to it beforehand. With the closet off, the bonus level opens directly when
// bonusLevelInterruption is set, otherwise the player is asked first.
void BrodixWindows::StartAfterWinSequence() {
    BrodixLevelsController* levels = LevelsController();
    const bool offer = levels && levels->BonusLevelToOffer();
    engine::Log::Info("---BonusLevelToOffer:{0}", offer);
    if (!offer) {
        const LineSkinController* skins = LineSkinsController();
        const BrodixSkinViewConfig* skin = skins ? skins->GetFirstToShowAvailable() : nullptr;
        if (!UseCloset()) {
            if (skin) {
                ShowNewSkinWindow(skin);
            } else {
                GoToNextLevel(false);
            }
            return;
        }
        if (skin) {
            if (IToysClosetFlow* closet = Closet()) closet->OfferNewSkin(skin);
        }
        GoToCloset();
        return;
    }
    if (UseCloset()) {
        GoToCloset();
    } else if (GameConfig::Current().bonusLevelInterruption) {
        GoToNextLevel(true);
    } else {
        ShowSpecialLevelWindow();
    }
}

// The next level or the closet is prepared first and the skins window is opened over it. When the
// skins window closes, the callback shows the lower window again, which replaces its old handler,
// so its next close still takes a single step.
void BrodixWindows::OnNewSkinWindowClosed() {
    if (UseCloset()) {
        GoToCloset();
        ShowSkinsWindow([this] { ShowClosetWindow(); });
    } else {
        GoToNextLevel(false);
        ShowSkinsWindow([this] { ShowMainMenuWindow(); });
    }
}

void BrodixWindows::ShowLoseWindow() { ShowWindowNamed(kLoseLevelWindow, [this] { OnLoseWindowClosed(); }); }

// Restarting is the default, so a missing lose window brings the same level back. Only an explicit
// skip moves on, as a regular level.
void BrodixWindows::OnLoseWindowClosed() {
    if (WindowFlag(kLoseLevelWindow, "SkipPressed")) {
        GoToNextLevel(false);
    } else {
        RestartLevel(false);
    }
}

void BrodixWindows::ShowSpecialLevelWindow() {
    // The Play flag becomes the isBonus argument directly: pressed opens the bonus level, while
    // closing the window any other way, or having no window, opens the next regular one.
    ShowWindowNamed(kSpecialLevelWindow, [this] { GoToNextLevel(WindowFlag(kSpecialLevelWindow, "PlayPressed")); });
}

void BrodixWindows::ShowNewSkinWindow(const BrodixSkinViewConfig* skinConfig) {
    // The overload without a callback is used because the skin has to be handed over between
    // showing and subscribing. It does not queue anything for a missing window, so that case is
    // deferred here by hand.
    Viv3AWindow* window = ShowWindowNamed(kNewSkinWindow);
    if (!window) {
        Defer([this] { OnNewSkinWindowClosed(); });
        return;
    }
    const FlowWindowEntry* entry = FlowWindowRegistry::Find(kNewSkinWindow);
    if (entry && entry->setSkin) entry->setSkin(*window, skinConfig);
    window->Closed.Add(engine::Ref<BrodixWindows>(this), [this] { OnNewSkinWindowClosed(); });
}

void BrodixWindows::ShowBonusInterruptionWindow(std::function<void()> onClose) {
    // The caller's callback runs before the flow's own step, so it is answered while the
    // interrupted level is still open. The step after it may close that level.
    ShowWindowNamed(kBonusInterruptionWindow, [this, onClose = std::move(onClose)] {
        if (onClose) onClose();
        OnBonusInterruptionWindowClosed();
    });
}

void BrodixWindows::OnBonusInterruptionWindowClosed() {
    // Normal speed is restored before the choice is looked at, so both the continued level and the
    // next one run at full time scale. Continuing needs nothing more; any other close ends the
    // bonus level and opens a regular one.
    engine::Time::SetTimeScale(1.0f);
    if (WindowFlag(kBonusInterruptionWindow, "ContinuePressed")) return;
    if (BrodixLevelsView* view = LevelsView()) view->CloseCurrentLevel();
    GoToNextLevel(false);
}

// The empty handler means that no step follows: closing the store leaves the flow where it was.
void BrodixWindows::ShowStoreWindow() { ShowWindowNamed(kStoreWindow, [] {}); }
void BrodixWindows::ShowGetCoinsWindow() { ShowWindowNamed(kGetCoinsWindow, [] {}); }

// ---- levels

void BrodixWindows::GoToNextLevel(bool isBonus) {
    BrodixLevelsController* levels = LevelsController();
    if (levels) {
        levels->isBonusLevel = isBonus;
        if (isBonus) levels->IncrementBonusLevelIndex();
    }
    if (BrodixLevelsView* view = LevelsView()) view->ShowLocation();
    ShowMainMenuWindow();
}

// The bonus flag is cleared last, so closing the level and opening the closet still see the kind
// of level that was just played.
void BrodixWindows::GoToCloset() {
    if (BrodixLevelsView* view = LevelsView()) view->CloseCurrentLevel();
    ShowClosetWindow();
    if (IToysClosetFlow* closet = Closet()) closet->ShowCloset(false);
    if (BrodixLevelsController* levels = LevelsController()) levels->isBonusLevel = false;
}

void BrodixWindows::RestartLevel(bool softRestart) {
    if (Sewing::SewingManager* sewing = Sewing::SewingManager::instance()) {
        // Tweens aimed at the sewing manager and its transform are stopped before the level is
        // restarted; otherwise they could go on moving objects that the restart replaces.
        tween::TweenManager::Instance().Kill(sewing);
        tween::TweenManager::Instance().Kill(&sewing->transform());
    }
    BrodixLevelsView* view = LevelsView();
    if (UseCloset()) {
        if (view) view->RestartCurrentLevel();
    } else {
        if (BrodixLevelsController* levels = LevelsController()) levels->RestartLocation();
        if (view) view->ShowLocation();
    }
    // A soft restart goes straight into the hint replay with no menu over the level. The helper is
    // looked up only after the restart, so it is the one present in the restarted level. A hard
    // restart waits under the main menu for a new Play press.
    if (softRestart) {
        if (SewingHelp* help = SewingHelp::instance()) {
            help->BeginHelp();
        } else {
            engine::Log::Info("the restarted level has no hint replay");
        }
    } else {
        ShowMainMenuWindow();
    }
}

// The tip flag chooses the kind of restart: set gives the soft one with the replay, unset the one
// under the menu. The controller's value is preferred, and the link stands in when there is no
// controller.
void BrodixWindows::OnTipUsed() {
    const BrodixTipsCountController* tips = TipsController();
    RestartLevel(tips ? tips->TipUsedOnThisLevel : LevelLinks::TipUsedOnThisLevel());
}

void BrodixWindows::OnHomePressed() {
    // Everything that leaves the level sits in the callback, so the level stays open until the
    // interstitial step hands control back.
    LevelLinks::Interstitial({this,
                              [this] {
                                  if (BrodixLevelsView* view = LevelsView()) view->CloseCurrentLevel();
                                  if (IToysClosetFlow* closet = Closet()) closet->ShowCloset(false);
                                  ShowClosetWindow();
                              }},
                             AdPlacement::core_homePressed_fs);
}

void BrodixWindows::OnGameManagerInitialized() {
    SubscribeHomeButton();
    const GameConfig& config = GameConfig::Current();
    // Taken before LastLevelIndex is updated below, since afterwards the comparison would be false
    // for the rest of the method. Restarting the same index gives false, which keeps the free
    // restarts and the tip state of that level.
    const bool levelChanged = LevelChanged();
    if (BrodixSkipLevelButton* skip = BrodixSkipLevelButton::instance()) skip->Hide();

    const int index = LevelIndex();
    const BrodixLevelsController* levels = LevelsController();
    const bool bonus = levels ? levels->isBonusLevel : LevelLinks::IsBonusLevel();
    const LevelType type = levels ? levels->currLevelType : LevelType::Regular;
    // Restart is withheld only when all three hold: a bonus level, just entered, with interruption
    // on. With a last index of 4 and a bonus level at index 5 the button is hidden; when index 5
    // becomes ready again, levelChanged is false and the button may show.
    const bool restartAllowed = !(bonus && levelChanged && config.bonusLevelInterruption);
    const bool chainMode = levels ? (type == LevelType::Bonus_StarChain || type == LevelType::Bonus_SewChain)
                                  : LevelLinks::IsChainBonusLevel();

    // Index 0 shows neither tip, undo nor restart, whatever the configuration says. Chain levels
    // have no tip or undo either, and the tip button also gives way when hints are offered through
    // the popup button.
    ShowObject(BrodixTipButton::instance(), index >= 1 && !chainMode && config.showHints && !config.popupHints);
    ShowObject(BrodixUndoButton::instance(), index >= 1 && !chainMode && config.showUndo);

    if (levelChanged) {
        LastLevelIndex = index;
        if (BrodixRestartButton* restart = BrodixRestartButton::instance()) restart->ResetFreeRestarts();
        if (BrodixTipsCountController* tips = TipsController()) tips->TipUsedOnThisLevel = false;
    }

    const bool tipUsed = LevelLinks::TipUsedOnThisLevel();
    // The money view and the popup's used state exclude each other: after a tip the money is
    // hidden and the popup shows as used, otherwise the money is visible and the popup object is
    // switched off.
    ShowObject(KestruneTools::ECSGame::Player::Money::PlayerMoneyView::instance(), !tipUsed);
    if (BrodixPopupHintButton* popup = BrodixPopupHintButton::instance()) {
        if (tipUsed) {
            popup->ShowUsed(true);
        } else {
            popup->gameObject().SetActive(false);
        }
    }

    if (BrodixRestartButton* restart = BrodixRestartButton::instance()) {
        restart->gameObject().SetActive(index >= 1 && restartAllowed);
        // The button starts every level inactive to touch and without its spark, even where it is
        // visible. UpdateView comes last so that it works on the state set here.
        restart->SetInteractable(false);
        restart->ShowSpark(false);
        restart->UpdateView();
    }
    if (BrodixTipButton* tip = BrodixTipButton::instance()) tip->UpdateView();
    if (BrodixUndoButton* undo = BrodixUndoButton::instance()) undo->UpdateView();

    // Called for regular levels too, with false, so borders left from a bonus level disappear.
    if (BonusBorders::instance()) BonusBorders::Show(bonus && config.showBonusBorders);
}

// ---- connection

bool BrodixWindows::CheckConnection() { return BrodixNoInternetWindow::CheckConnection(); }

void BrodixWindows::ShowNoInternetWindow() { BrodixNoInternetWindow::ShowNoInternetWindow(); }

}  // namespace Brodix::UI
