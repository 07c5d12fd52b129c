/*
 * Presents a won level and pays its money. The Showing routine resets the stars, shows the reward,
 * brings the buttons back after a delay and then reveals the stars one by one. The payout is a
 * separate sequence over shared counters: PreparePayout fixes the total and the share per coin,
 * OnCoinDisposed pays one share, and OnSoakingFinished moves on to the next location and the menu.
 * PreparePayout has to run before the first coin, because it resets those counters.
 */
#include "toolkit/ECSGame/Levels/WinLevelWindow.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Levels/MainMenuWindow.h"
#include "toolkit/ECSGame/MoneySoakEffectBase.h"
#include "toolkit/Services/Vibration.h"
#include "toolkit/UI/Windows.h"

#include <algorithm>
#include <cstdint>

namespace KestruneTools::ECSGame::Levels {

void WinLevelWindow::Show() {
    UI::Window::ShowWithDelay<WinLevelWindow>(
        std::function<float(WinLevelWindow&)>([](WinLevelWindow& w) { return w.showingDelay; }));
}

void WinLevelWindow::Awake() {
    if (ui::Button* next = nextLevelButton.get())
        next->onClick.Add(engine::Ref<WinLevelWindow>(this), [this] { NextPressed(); });
}

void WinLevelWindow::OnEnable() {
    // The end-of-level steps run inside the routine, after the stars are hidden.
    StartOnManager(Showing(engine::Ref<WinLevelWindow>(this)));
}

// Writes the final amount in one step; the lone co_return makes this a coroutine that Showing can
// await.
engine::Routine WinLevelWindow::ShowingReward() {
    auto* levels = levelsController();
    GainedRewardView* view = rewardView.get();
    if (view && levels) view->SetReward(levels->levelWinMoney());
    co_return;
}

engine::Routine WinLevelWindow::Showing(engine::Ref<WinLevelWindow> window) {
    if (!window) co_return;
    // The list set in the template is kept only when its size is exactly MaxStarsCount; otherwise
    // it is rebuilt from the StarView components under starsParent.
    if (window->stars.size() != MaxStarsCount) {
        window->stars.clear();
        if (engine::Transform* parent = window->starsParent.get())
            for (StarView* star : parent->gameObject().GetComponentsInChildren<StarView>(true))
                window->stars.emplace_back(star);
    }
    for (const auto& star : window->stars)
        if (StarView* s = star.get()) s->SetState(false);
    window->EndLevelWindow::OnEnable();
    window->xRewardForAd = 2;
    if (engine::SceneObject* adButton = window->xAdRewardForButton.get()) adButton->SetActive(false);
    if (engine::SceneObject* buttons = window->buttonsParent.get()) buttons->SetActive(false);

    co_await window->ShowingReward();
    // The window can be destroyed during any wait, so it is checked after each one before it is
    // used.
    if (!window) co_return;
    co_await engine::WaitSeconds(window->starsAppearanceDelay);
    if (!window) co_return;
    // The buttons return before the stars are revealed, so the player need not wait for the stars.
    if (engine::SceneObject* buttons = window->buttonsParent.get()) buttons->SetActive(true);
    Vibration::Vibrate();

    auto* levels = levelsController();
    const int won = levels ? levels->winStarsCount() : 0;
    // Only too few stars is an error; with more, the loop uses the first MaxStarsCount. The check
    // also keeps the indexing below in range.
    if (window->stars.size() < MaxStarsCount) {
        engine::Log::Error("WinLevelWindow \"{0}\" has {1} stars, not {2}: none is shown", window->name(),
                           window->stars.size(), MaxStarsCount);
        co_return;
    }
    for (int i = 0; i < MaxStarsCount; ++i) {
        if (!window) co_return;
        // With 2 stars won, i = 0 and 1 pass true and i = 2 passes false.
        if (StarView* star = window->stars[static_cast<std::size_t>(i)].get()) star->SetState(won >= i + 1);
        co_await engine::WaitSeconds(0.3f);
        Vibration::Vibrate();
    }
}

int WinLevelWindow::payoutCoinsCount() const {
    if (const Player::Money::MoneySoakEffectBase* effect = Player::Money::MoneySoakEffectBase::instance())
        return effect->particlesCount;
    engine::Log::Error("WinLevelWindow: no coin burst to pay the reward over; it is paid as one coin");
    return 1;
}

void WinLevelWindow::NextPressed() { PreparePayout(payoutCoinsCount()); }

void WinLevelWindow::PreparePayout(int coinsCount) {
    // Keeps the divisor below at 1 or more, whatever particle count the effect holds.
    if (coinsCount < 1) coinsCount = 1;
    auto* levels = levelsController();
    moneyAdded = 0;
    moneyToAdd = levels ? levels->levelWinMoney() : 0;
    // Rounded up, in 64 bits so a large reward cannot overflow on the way.
    const std::int64_t perCoin = (static_cast<std::int64_t>(moneyToAdd) + coinsCount - 1) / coinsCount;
    moneyPerCoin = static_cast<int>(perCoin);
    if (engine::SceneObject* buttons = buttonsParent.get()) buttons->SetActive(false);
}

void WinLevelWindow::OnCoinDisposed() {
    // Caps the share at what is left. In the 100 over 30 case, 25 coins pay 4 each and the last 5
    // pay 0, so the total is exactly 100.
    const int add = std::max(0, std::min(moneyPerCoin, moneyToAdd - moneyAdded));
    moneyAdded += add;
    if (auto* money = Controller::Get<Player::Money::PlayerMoneyController>())
        money->AddMoney(add, true);
    else
        engine::Log::Error("WinLevelWindow: no money controller; {0} coins are not paid", add);
}

void WinLevelWindow::OnSoakingFinished() {
    SetShown(false);
    // Moves to the next location before the menu is shown, so that the menu's caption is read
    // after the change.
    if (auto* levels = levelsController()) levels->ChangeLocation();
    MainMenuWindow::Show();
}

}  // namespace KestruneTools::ECSGame::Levels
