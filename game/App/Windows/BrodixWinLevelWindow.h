#pragma once
// The level-complete window: the title, the three stars one by one, the coin reward, a
// rewarded video that doubles it (x2), the moving multiplier bar (WinActiveRV) whose rewarded
// video multiplies it by the cell under the arrow, the decline button (no thanks, or home in
// closet mode after a toy was played) and restart (under 3 stars). A choice pays the reward
// through the coin payout (BrodixMoneySoakEffect), moves a regular level on to the next one and
// closes the window; the screen flow reads RestartPressed in its Closed handler.
//
// Sequence of a showing:
//  1. Show(): the base's clearing; the bar and no-thanks hidden; the interstitial
//     winLevel_fs_beforeShown (with GameConfig.fsBeforeWinScreen). Its completion leaves room
//     for a banner, shows the window (enabling: step 2), writes the title, sets up the home
//     button, shows no-thanks (and enables home) after GameConfig.noThanksDelay real seconds and
//     shows the bar.
//  2. Enabling: result flags cleared; stars prepared (hidden in closet mode); level caption
//     cleared; x5 shown; restart shown under 3 stars; the star routine (game time): reward
//     shown, starsAppearanceDelay, buttons shown, then per star (0.3 s apart) its state and its
//     sound; the perfect effect after a 3-star win.
//  3. A press: payout (Salute, coin1 a second later, the payout of multiplier x levelWinMoney);
//     when it finishes a regular level advances (ChangeLocation), then the window closes, after
//     the interstitial winLevel_next_fs / winLevel_noThanks_fs when fsBeforeWinScreen is off.
//
// Press guard: every button handler does nothing while the guard is set. A press sets it and
// it stays set until the pending action has completed without a payout (a video not earned)
// or the window has closed; once a payout has started nothing clears it before the close. So
// a second press, or a completion that arrives late, can never pay twice or skip a level.
// Every SDK completion is bound to the window (dropped once it is destroyed) and to the
// showing it was asked in (dropped once the window has closed or been shown again).
//
// The buttons are bound here at creation (restart, x2, no thanks, home); NextPressed is for a
// layout button (through ButtonCall).
#include "game/App/Windows/ButtonGraphics.h"
#include "game/App/UI/Viv3AWindow.h"
#include "game/App/Windows/WinActiveRV.h"
#include "platform/engine/Scene/Event.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/ECSGame/Levels/GainedRewardView.h"
#include "toolkit/ECSGame/Levels/StarView.h"
#include "toolkit/UI/Effects/FadeText.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Brodix {

class BrodixLevelsController;

class BrodixWinLevelWindow : public UI::Viv3AWindow {
public:
    static constexpr int kStarsCount = 3;

    // Values of the template (scene references set in the layout).
    engine::Ref<ui::Button> restartButton;   // shown under 3 stars
    engine::Ref<ui::Button> x2Button;        // the double reward
    engine::Ref<ui::Button> x5Button;        // shown again each time the window opens
    engine::Ref<ui::Button> noThanksButton;  // hidden until noThanksDelay has passed
    engine::Ref<WinActiveRV> _activeRv;      // the multiplier bar
    engine::Ref<KestruneTools::ECSGame::Levels::GainedRewardView> rewardView;
    engine::Ref<engine::Transform> starsParent;
    engine::Ref<engine::SceneObject> buttonsParent;  // hidden until the stars start, and once a payout starts
    engine::Ref<ui::RectTransform> _bottomSection;   // raised above a banner
    engine::Ref<ui::Label> shownTextLabel;
    engine::Ref<KestruneTools::UI::FadeText> _multiplierFadeText;  // "X<m>" after a bar reward
    engine::Ref<ui::Label> _multiplierText;                       // the bar button's caption
    engine::Ref<ui::Label> _additionalCoinsText;                  // coins the bar would add
    engine::Ref<ui::Button> _homeButton;  // as no thanks; closet mode after a toy was played
    float starsAppearanceDelay = 0.2f;
    std::vector<engine::Ref<KestruneTools::ECSGame::Levels::StarView>> stars;

    // Result flags (cleared at each enabling).
    bool _noThanksPressed = false;
    bool _xCoinsPressed = false;
    bool RestartPressed = false;

    // Layout state.
    float _noBannerHeight = 0;  // the bottom section's y at the first showing
    bool _firstStart = true;

    static constexpr float kBannerRoom = 100.0f;

    void Show() override;
    void Close() override;

    // "<level name> <Completed>!" (the bonus level's name on a bonus level).
    virtual std::string shownText() const;
    static std::string LevelName();
    // The reward view shows levelWinMoney.
    virtual void ShowingReward();
    // Pays the plain reward without marking no thanks.
    virtual void NextPressed();

    // Button handlers.
    void RestartClick();
    void OnX2Clicked();
    void OnActiveRVClicked(int multiplier);
    void OnNoThanksClicked();
    void OnActiveRVMultiplierChanged(int multiplier);

    // A payout has started in this showing (and whether it has finished).
    bool payoutStarted() const { return payoutStarted_; }
    bool payoutFinished() const { return payoutFinished_; }

    static BrodixLevelsController* LevelsController();
    static int LevelWinMoney();
    // multiplier x the reward, held inside the int range.
    static int Multiplied(int multiplier);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The window shows for the opening `showing` (the SDK's answer to Show's interstitial).
    void OnShownAfterInterstitial(std::uint64_t showing);
    bool IsCurrent(std::uint64_t showing) const { return showing == showingNumber() && !closed_; }
    void HideBar();
    void PrepareStars();
    void ShowNextWindow(int multiplier);
    void OnSoakingFinished();
    void CloseAndRelease();
    void RequestInterstitialThenClose(int placement);
    static void Vibrate(int type);

    engine::Routine StarSequence();
    engine::Routine NoThanksAfterDelay(std::uint64_t showing, float delay);
    engine::Routine BarPressed(std::uint64_t showing, int multiplier);
    engine::Routine CoinSoundLater();

    bool payoutStarted_ = false;
    bool payoutFinished_ = false;
    bool closed_ = false;
    engine::EventHandle finishedHandle_;
    engine::EventHandle disposedHandle_;

    BOOST_DESCRIBE_CLASS(BrodixWinLevelWindow, (UI::Viv3AWindow),
                         (restartButton, x2Button, x5Button, noThanksButton, _activeRv, rewardView, starsParent,
                          buttonsParent, _bottomSection, shownTextLabel, _multiplierFadeText, _multiplierText,
                          _additionalCoinsText, _homeButton, starsAppearanceDelay, stars),
                         (), ())
};

}  // namespace Brodix
