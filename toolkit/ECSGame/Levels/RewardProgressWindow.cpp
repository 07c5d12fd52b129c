/*
 * Gives progress towards the next skin and animates the icon and percent label to match. Showing
 * drives one display of the window from hidden buttons to the next button, and
 * GivingRewardAnimatedOf does a single fill, for the win or for the multiplied reward. The two
 * meet in `showingAnim`, which the fill sets and both wait on. The controller's percent changes
 * before the animation starts, so a fill cut short loses no progress.
 */
#include "toolkit/ECSGame/Levels/RewardProgressWindow.h"

#include "platform/engine/Scene/RoutineWait.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Levels/MainMenuWindow.h"
#include "toolkit/ECSGame/Levels/UnlockProgressSkinWindow.h"
#include "toolkit/ECSGame/Skins/ProgressSkinItemView.h"
#include "toolkit/UI/Windows.h"
#include "toolkit/core/Time/AsyncUtils.h"
#include "toolkit/core/Utils/NumberFormat.h"

#include <algorithm>
#include <functional>

namespace KestruneTools::ECSGame::Levels {

namespace {
// Turns whole percents into a fill fraction: 65 gives 0.65, and 130 is held at 1.
float Progress01(const ProgressSkinController& c) {
    return std::clamp(static_cast<float>(c.percents()) * 0.01f, 0.0f, 1.0f);
}

// Clears the window's fill flag when the fill ends, however it ends.
struct FillGuard {
    // A Ref, not a raw pointer, because the guard may be destroyed after the window.
    engine::Ref<RewardProgressWindow> window;
    ~FillGuard() {
        if (RewardProgressWindow* w = window.get()) w->showingAnim = false;
    }
};
}  // namespace

RewardProgressWindow* RewardProgressWindow::Show() { return UI::Window::Show<RewardProgressWindow>(); }

ProgressSkinController* RewardProgressWindow::controller() { return Controller::Get<ProgressSkinController>(); }

void RewardProgressWindow::Awake() {
    if (ui::Button* next = nextLevelButton.get())
        next->onClick.Add(engine::Ref<RewardProgressWindow>(this), [this] { GoToNextLevel(); });
    // The watch-ad buttons' ad-watched events would call OnRestartLevelPressed and
    // OnMultiplyRewardPressed; with the ads module switched off they never fire.
}

// Does not call the base OnEnable itself; Showing does so as its first step.
void RewardProgressWindow::OnEnable() { StartOnManager(Showing(engine::Ref<RewardProgressWindow>(this))); }

engine::Routine RewardProgressWindow::Showing(engine::Ref<RewardProgressWindow> window) {
    if (!window) co_return;
    window->EndLevelWindow::OnEnable();
    for (engine::SceneObject* o : {window->restartLevelButton.get(), window->multiplyRewardButton.get()})
        if (o) o->SetActive(false);
    if (ui::Button* next = window->nextLevelButton.get()) next->gameObject().SetActive(false);

    co_await GivingRewardAnimatedOf(window, AdType::forWin);
    // A window hidden during the fill, for example by the next button, ends here and its buttons
    // stay as they are.
    if (!window || !window->shown()) co_return;
    if (engine::SceneObject* multiply = window->multiplyRewardButton.get()) multiply->SetActive(proposeAds());
    co_await engine::WaitSeconds(1);
    // The multiply button can start another fill during the second above, so the flag is waited on
    // again before the last buttons appear.
    engine::RoutineWait filled = engine::WaitWhile([window] { return window && window->showingAnim; });
    co_await filled;
    if (!window) co_return;
    const ProgressSkinController* c = controller();
    // Without a controller `below` is false, which keeps the restart button hidden.
    const bool below = c && c->percents() < 100;
    if (engine::SceneObject* restart = window->restartLevelButton.get()) restart->SetActive(below && proposeAds());
    if (ui::Button* next = window->nextLevelButton.get()) next->gameObject().SetActive(true);
}

engine::Routine RewardProgressWindow::GivingRewardAnimatedOf(engine::Ref<RewardProgressWindow> window, AdType type) {
    engine::RoutineWait idle = engine::WaitWhile([window] { return window && window->showingAnim; });
    co_await idle;
    if (!window) co_return;
    window->showingAnim = true;
    // Must stand before the first exit after the flag is set: the return for a missing controller
    // also relies on it to clear the flag.
    const FillGuard guard{window};
    ProgressSkinController* c = controller();
    if (!c) co_return;
    // Read before the progress is given, since the call below changes percents().
    const float start = Progress01(*c);
    if (type == AdType::forAd) {
        c->GiveAdProgress();
    } else {
        c->GiveProgress(c->GetPercentsPerLevel());
    }
    const float end = Progress01(*c);
    std::function<void(float)> onProgress = [window, start, end](float p) {
        const float t = std::clamp(p, 0.0f, 1.0f);
        // Smooth-step keeps 0, 0.5 and 1 in place and softens both ends. From 0.4 to 0.65, t =
        // 0.25 gives s = 0.156 and a fill of about 0.44.
        const float s = t * t * (3 - 2 * t);
        if (RewardProgressWindow* w = window.get()) w->UpdateFillValue(start + s * (end - start));
    };
    co_await AsyncUtils::SecondsWithProgress(0.5f, onProgress);
    // Fetched again because the controller may have changed during the wait.
    c = controller();
    if (c && c->unlockAvailable() && c->skinIndToUnlock() >= 0) UnlockProgressSkinWindow::Show();
}

void RewardProgressWindow::OnMultiplyRewardPressed() {
    // Hidden before the fill starts, so a second press cannot queue another one.
    if (engine::SceneObject* multiply = multiplyRewardButton.get()) multiply->SetActive(false);
    StartOnManager(GivingRewardAnimated(AdType::forAd));
}

void RewardProgressWindow::UpdateFillValue(float value) {
    const ProgressSkinController* c = controller();
    // Index -1 stands for no skin, also when there is no controller.
    ProgressSkinItemView::Show(skinIco.get(), skinIcoFilled.get(), c ? c->skinIndToUnlock() : -1, value);
    if (ui::Label* label = progressText.get()) label->SetText(Utils::ToShownPercents(value));
}

void RewardProgressWindow::GoToNextLevel() {
    SetShown(false);
    if (auto* levels = levelsController()) levels->ChangeLocation();
    MainMenuWindow::Show();
}

}  // namespace KestruneTools::ECSGame::Levels
