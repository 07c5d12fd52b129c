#pragma once
// The won-level window: "<location>\nCOMPLETED!", the money reward counted up, three stars
// popping in for the stars won, and a next button. Show() opens it `showingDelay` real
// seconds later. Each time it is shown a routine (on the window manager, going on if the
// window is hidden, ending when it is destroyed) runs:
//  1. the stars (exactly three: the `stars` list, else every StarView under `starsParent`)
//     hidden; the end-of-level steps; the ad reward button hidden;
//  2. buttons hidden while ShowingReward runs; starsAppearanceDelay game seconds; buttons
//     shown, a light vibration;
//  3. star i (0, 1, 2) set collected when winStarsCount >= i + 1 (popping in), then 0.3 game
//     seconds and a vibration. A window without three stars logs an error and shows none.
//
// Payout: NextPressed prepares paying levelWinMoney over the coins of a coin burst, rounded
// up per coin; OnCoinDisposed pays one coin's share (never beyond the total, so the coins add
// up to it exactly, as regular income); OnSoakingFinished hides the window, moves on to the next
// location and shows the main menu. The game connects these to its own coin burst.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/ECSGame/Levels/EndLevelWindow.h"
#include "toolkit/ECSGame/Levels/GainedRewardView.h"
#include "toolkit/ECSGame/Levels/StarView.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace KestruneTools::ECSGame::Levels {

class WinLevelWindow : public EndLevelWindow {
public:
    static constexpr int MaxStarsCount = 3;

    // Values of the template.
    engine::Ref<ui::Button> nextLevelButton;
    engine::Ref<engine::SceneObject> xAdRewardForButton;  // the watch-ad button's object
    std::string xAdRewardText = "Get x{0}";
    engine::Ref<ui::Label> xAdRewardTitle;
    engine::Ref<GainedRewardView> rewardView;
    engine::Ref<engine::Transform> starsParent;
    float showingDelay = 0.5f;
    float starsAppearanceDelay = 0.2f;
    std::vector<engine::Ref<StarView>> stars;

    // Payout state, between NextPressed and OnSoakingFinished.
    int moneyAdded = 0;
    int moneyToAdd = 0;
    int moneyPerCoin = 0;
    int xRewardForAd = 0;

    static void Show();
    std::string shownText() const override { return EndLevelWindow::shownText() + "\nCOMPLETED!"; }
    // rewardView counts up to levelWinMoney. Await from a routine.
    virtual engine::Routine ShowingReward();
    // Prepares paying levelWinMoney over payoutCoinsCount() coins.
    virtual void NextPressed();
    // The same over `coinsCount` coins (below 1 reads 1).
    void PreparePayout(int coinsCount);
    void OnCoinDisposed();
    void OnSoakingFinished();
    // Coins the payout is spread over: those of the scene's coin burst (a game with its own
    // effect overrides this). Without an effect, logged, one coin.
    virtual int payoutCoinsCount() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static engine::Routine Showing(engine::Ref<WinLevelWindow> window);

    BOOST_DESCRIBE_CLASS(WinLevelWindow, (EndLevelWindow),
                         (nextLevelButton, xAdRewardForButton, xAdRewardText, xAdRewardTitle, rewardView, starsParent,
                          showingDelay, starsAppearanceDelay, stars),
                         (), ())
};

}  // namespace KestruneTools::ECSGame::Levels
