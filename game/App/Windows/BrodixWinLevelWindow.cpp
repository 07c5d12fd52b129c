/*
 * Drives a finished level from its result to a single payout and the close. Show asks for an
 * interstitial, and its completion makes the window visible, which starts the stars and then the
 * wait for no-thanks. The paying buttons all meet in ShowNextWindow, which starts the coins;
 * OnSoakingFinished then moves the level on and picks how to close. Restart takes neither step. Ad
 * completions carry the number of their showing and pass IsCurrent before they act.
 */
#include "game/App/Windows/BrodixWinLevelWindow.h"

#include "game/App/Closet/ToysClosetController.h"
#include "game/App/Effects/EffectsManager.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Money/BrodixMoneyController.h"
#include "game/App/Money/BrodixMoneySoakEffect.h"
#include "game/App/Sound/BrodixSoundManager.h"
#include "game/App/ToyInfo.h"
#include "game/App/Windows/WindowAds.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/services/PublisherSdk.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Locations/LevelBasedView.h"
#include "toolkit/Services/Haptic.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>

namespace Brodix {

namespace {

using KestruneTools::Haptic;
using KestruneTools::HapticType;
using KestruneTools::ECSGame::Levels::StarView;

// Without an installed SDK the key itself is the text, so a caption would read "UI_Claim X3".
std::string Translate(const std::string& key) {
    if (!services::PublisherSdk::installed()) return key;
    return services::PublisherSdk::Get().Translate(key);
}

void PlaySound(SoundPlacement placement) {
    if (BrodixSoundManager* sound = BrodixSoundManager::instance()) sound->Play(placement);
}

// Closet toys whose level has been played (0 without a closet controller).
int PlayedToysCount() {
    const auto* closet = KestruneTools::ECSGame::Controller::Get<ToysClosetController>();
    return closet ? closet->GetToysPlayedCount() : 0;
}

void SetActive(const engine::Ref<ui::Button>& button, bool active) {
    if (ui::Button* b = button.get()) b->gameObject().SetActive(active);
}

}  // namespace

// ---- Reading the level

BrodixLevelsController* BrodixWinLevelWindow::LevelsController() {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    return root ? root->Get<BrodixLevelsController>() : nullptr;
}

int BrodixWinLevelWindow::LevelWinMoney() {
    BrodixLevelsController* levels = LevelsController();
    return levels ? levels->levelWinMoney() : 0;
}

// The product is formed in 64 bits and then clamped: 50 coins times 3 give 150, while
// 1,500,000,000 times 2 would not fit an int and gives 2,147,483,647.
int BrodixWinLevelWindow::Multiplied(int multiplier) {
    const std::int64_t total = static_cast<std::int64_t>(LevelWinMoney()) * multiplier;
    return static_cast<int>(std::clamp<std::int64_t>(total, INT_MIN, INT_MAX));
}

// The bonus flag wins over the view's name; with neither a bonus level nor a view the name is
// empty.
std::string BrodixWinLevelWindow::LevelName() {
    BrodixLevelsController* levels = LevelsController();
    if (levels && levels->isBonusLevel) return Translate("UI_BonusLevel");
    if (BrodixLevelsView* view = BrodixLevelsView::instance()) return view->LocationName();
    return {};
}

std::string BrodixWinLevelWindow::shownText() const { return LevelName() + " " + Translate("UI_Header_Completed") + "!"; }

void BrodixWinLevelWindow::Vibrate(int type) { Haptic::Vibrate(static_cast<HapticType>(type)); }

// ---- Creation, showing and enabling

void BrodixWinLevelWindow::Awake() {
    engine::Ref<BrodixWinLevelWindow> self(this);
    if (ui::Button* b = restartButton.get()) b->onClick.Add(self, [this] { RestartClick(); });
    if (ui::Button* b = x2Button.get()) b->onClick.Add(self, [this] { OnX2Clicked(); });
    if (ui::Button* b = noThanksButton.get()) b->onClick.Add(self, [this] { OnNoThanksClicked(); });
    // Home shares the decline handler, so it also pays the plain reward and marks no thanks.
    if (ui::Button* b = _homeButton.get()) b->onClick.Add(self, [this] { OnNoThanksClicked(); });
    if (WinActiveRV* bar = _activeRv.get()) {
        bar->MultiplierClicked.Add(self, [this](int m) { OnActiveRVClicked(m); });
        bar->MultiplierChanged.Add(self, [this](int m) { OnActiveRVMultiplierChanged(m); });
    }
}

void BrodixWinLevelWindow::Show() {
    UI::Viv3AWindow::Show();
    // Must be false before the interstitial answers: IsCurrent rejects everything while it is set,
    // and the window would never appear.
    closed_ = false;
    _noThanksPressed = false;
    _xCoinsPressed = false;
    RestartPressed = false;
    payoutStarted_ = false;
    payoutFinished_ = false;
    // The resting height is read once, before any banner offset is added. Read at each showing, it
    // would take in the last offset: a y of 40 would become 140, then 240.
    if (_firstStart) {
        if (ui::RectTransform* bottom = _bottomSection.get()) _noBannerHeight = bottom->anchoredPosition.y;
        _firstStart = false;
    }
    HideBar();
    SetActive(noThanksButton, false);
    // Captured here so the completion can tell its own showing from a later one.
    const std::uint64_t showing = showingNumber();
    WindowAds::InterstitialShow({this, [this, showing] { OnShownAfterInterstitial(showing); }},
                                AdPlacement::winLevel_fs_beforeShown, GameConfig::Current().fsBeforeWinScreen);
}

void BrodixWinLevelWindow::OnShownAfterInterstitial(std::uint64_t showing) {
    if (!IsCurrent(showing)) return;
    _buttonPressed = false;
    if (ui::RectTransform* bottom = _bottomSection.get())
        bottom->anchoredPosition.y = _noBannerHeight + (WindowAds::IsBannerShown() ? kBannerRoom : 0.0f);
    // Shown again while still on screen: hidden first, so the opening starts afresh.
    if (shown()) SetShown(false);
    // This enables the window, so OnEnable has cleared the flags and reset the stars before the
    // title and home button are set below.
    SetShown(true);
    if (!shown()) return;
    if (ui::Label* title = shownTextLabel.get()) title->SetText(shownText());
    const GameConfig& config = GameConfig::Current();
    // Home needs closet mode and at least one played toy. It starts disabled in both behaviour and
    // colour, and NoThanksAfterDelay enables both together.
    if (ui::Button* home = _homeButton.get()) {
        const bool showHome = config.useCloset && PlayedToysCount() > 0;
        home->gameObject().SetActive(showHome);
        home->interactable = false;
        if (auto* graphics = home->gameObject().GetComponent<ButtonGraphics>()) graphics->SetInteractable(false);
    }
    StartRoutine(NoThanksAfterDelay(showing, config.noThanksDelay));
    if (WinActiveRV* bar = _activeRv.get()) bar->gameObject().SetActive(true);
}

void BrodixWinLevelWindow::OnEnable() {
    _noThanksPressed = false;
    _xCoinsPressed = false;
    RestartPressed = false;
    PrepareStars();
    KestruneTools::ECSGame::LevelBasedView::SetLevelText("");
    Vibrate(static_cast<int>(HapticType::Medium));
    SetActive(x5Button, true);
    // The running level's own count is preferred, and the levels controller is asked only when
    // there is no GameManager. With neither the count stays 0, so restart is offered; 2 stars
    // offer it too, 3 hide it.
    int starsCount = 0;
    if (GameManager* level = GameManager::instance())
        starsCount = level->starsCount;
    else if (BrodixLevelsController* levels = LevelsController())
        starsCount = levels->winStarsCount();
    SetActive(restartButton, starsCount < kStarsCount);
    if (engine::SceneObject* buttons = buttonsParent.get()) buttons->SetActive(false);
    StartRoutine(StarSequence());
}

// Closet mode hides the whole star row and leaves early, so the star list is neither rebuilt nor
// reset there.
void BrodixWinLevelWindow::PrepareStars() {
    engine::Transform* parent = starsParent.get();
    if (GameConfig::Current().useCloset) {
        if (parent) parent->gameObject().SetActive(false);
        return;
    }
    if (parent) parent->gameObject().SetActive(true);
    // A layout list that does not hold exactly three entries is replaced by the stars found under
    // the parent. Without a parent it ends up empty, which StarSequence allows for.
    if (stars.size() != kStarsCount) {
        stars.clear();
        if (parent)
            for (StarView* star : parent->gameObject().GetComponentsInChildren<StarView>(true)) stars.emplace_back(star);
    }
    for (const auto& star : stars)
        if (StarView* s = star.get()) s->SetState(false, false);
}

void BrodixWinLevelWindow::ShowingReward() {
    if (auto* view = rewardView.get()) view->SetReward(LevelWinMoney());
}

engine::Routine BrodixWinLevelWindow::StarSequence() {
    ShowingReward();
    co_await engine::WaitSeconds(starsAppearanceDelay);
    // A payout may have begun during the wait; ShowNextWindow has then hidden the buttons, and
    // they must not come back.
    if (!payoutStarted_)
        if (engine::SceneObject* buttons = buttonsParent.get()) buttons->SetActive(true);
    Vibrate(static_cast<int>(HapticType::Light));

    const GameConfig& config = GameConfig::Current();
    BrodixLevelsController* levels = LevelsController();
    const int won = levels ? levels->winStarsCount() : 0;
    const bool closet = config.useCloset;
    static constexpr SoundPlacement kStarSounds[kStarsCount] = {SoundPlacement::WinStar1, SoundPlacement::WinStar2,
                                                                SoundPlacement::WinStar3};
    for (int i = 0; i < kStarsCount; ++i) {
        // With 2 stars won, i = 0 and 1 are on and play their sounds, while i = 2 is off and
        // silent. Closet mode leaves the star views alone but keeps the sounds and the timing.
        const bool on = won >= i + 1;
        StarView* star = static_cast<std::size_t>(i) < stars.size() ? stars[static_cast<std::size_t>(i)].get() : nullptr;
        if (!closet && star) {
            if (config.twoStarsMode)
                star->SetState(on, i == kStarsCount - 1);
            else
                star->SetState(on, true);
        }
        if (on) PlaySound(kStarSounds[i]);
        // Two-star mode sets all the stars in one pass without pausing between them, then waits
        // once, 0.6 s, after the last.
        if (config.twoStarsMode) {
            if (i == kStarsCount - 1) {
                co_await engine::WaitSeconds(0.6f);
                Vibrate(static_cast<int>(HapticType::Medium));
            }
            continue;
        }
        co_await engine::WaitSeconds(0.3f);
        Vibrate(static_cast<int>(HapticType::Medium));
    }
    if (!config.twoStarsMode && won > 2)
        if (EffectsManager* effects = EffectsManager::instance()) effects->PlayerPerfectEffect(glm::vec3(0.0f, 0.0f, -5.0f));
}

// Counts real time, so a paused or slowed game does not hold back the way out. The showing is
// checked after the wait, as the window may have closed meanwhile.
engine::Routine BrodixWinLevelWindow::NoThanksAfterDelay(std::uint64_t showing, float delay) {
    co_await engine::WaitRealSeconds(delay);
    if (!IsCurrent(showing)) co_return;
    // Once a payout runs, no-thanks stays hidden. Home is still enabled below, but the press guard
    // makes a press on it do nothing.
    if (!payoutStarted_) SetActive(noThanksButton, true);
    if (ui::Button* home = _homeButton.get()) {
        home->interactable = true;
        if (auto* graphics = home->gameObject().GetComponent<ButtonGraphics>()) graphics->SetInteractable(true);
    }
}

void BrodixWinLevelWindow::HideBar() {
    if (WinActiveRV* bar = _activeRv.get()) bar->gameObject().SetActive(false);
}

// The extra line shows only what the bar adds to the plain reward: 40 coins at X3 read "+80", and
// X1 reads "+0". The product is 64-bit, so a large reward does not overflow.
void BrodixWinLevelWindow::OnActiveRVMultiplierChanged(int multiplier) {
    if (ui::Label* caption = _multiplierText.get())
        caption->SetText(fmt::format("{0} X{1}", Translate("UI_Claim"), multiplier));
    if (ui::Label* extra = _additionalCoinsText.get()) {
        const std::int64_t more = static_cast<std::int64_t>(LevelWinMoney()) * (static_cast<std::int64_t>(multiplier) - 1);
        extra->SetText(fmt::format("+{0}", more));
    }
}

// ---- Buttons

void BrodixWinLevelWindow::OnNoThanksClicked() {
    if (!TryPressButton()) return;
    HideBar();
    // Set before ShowNextWindow, which without a coin effect runs OnSoakingFinished before it
    // returns, and that reads the flag.
    _noThanksPressed = true;
    ShowNextWindow(1);
}

// Sets neither result flag, so OnSoakingFinished takes its last branch and uses the
// winLevel_next_fs placement.
void BrodixWinLevelWindow::NextPressed() {
    if (!TryPressButton()) return;
    ShowNextWindow(1);
}

void BrodixWinLevelWindow::OnX2Clicked() {
    if (!TryPressButton()) return;
    const std::uint64_t showing = showingNumber();
    WindowAds::RewardedShow({this,
                             [this, showing](bool rewarded) {
                                 if (!IsCurrent(showing)) return;
                                 if (!rewarded) {
                                     _buttonPressed = false;  // the offer stays open
                                     return;
                                 }
                                 // Must come before the payout for the same reason as the
                                 // no-thanks flag; it also spares the player an interstitial after
                                 // the video.
                                 _xCoinsPressed = true;
                                 ShowNextWindow(2);
                                 if (auto* view = rewardView.get()) view->SetReward(Multiplied(2));
                             }},
                            AdPlacement::winLevel_x2_rv);
}

void BrodixWinLevelWindow::OnActiveRVClicked(int multiplier) {
    if (!TryPressButton()) return;
    StartRoutine(BarPressed(showingNumber(), multiplier));
}

// The multiplier is fixed at the press and passed in, so the amount paid does not depend on the
// bar moving during the wait or the video. The guard stays set throughout, which keeps the other
// buttons out.
engine::Routine BrodixWinLevelWindow::BarPressed(std::uint64_t showing, int multiplier) {
    co_await engine::WaitRealSeconds(1.0f);
    if (!IsCurrent(showing)) co_return;
    HideBar();
    WindowAds::RewardedShow(
        {this,
         [this, showing, multiplier](bool rewarded) {
             if (!IsCurrent(showing)) return;
             if (!rewarded) {
                 // The bar is already hidden and stays so after an unearned video. No-thanks is
                 // therefore shown at once, even if its own delay has not passed, so the player
                 // has a way on.
                 SetActive(noThanksButton, true);
                 _buttonPressed = false;
                 return;
             }
             _xCoinsPressed = true;
             ShowNextWindow(multiplier);
             if (auto* view = rewardView.get()) StartRoutine(view->ShowingReward(Multiplied(multiplier)));
             const int shownMultiplier = _activeRv ? _activeRv->Multiplier() : multiplier;
             if (KestruneTools::UI::FadeText* fade = _multiplierFadeText.get())
                 StartRoutine(fade->PlayInstance(fmt::format("X{0}", shownMultiplier), fade->transform().position(),
                                                 &transform()));
         }},
        AdPlacement::winLevel_x5_rv);
}

// Restart pays nothing and never reaches OnSoakingFinished, so the level does not advance.
void BrodixWinLevelWindow::RestartClick() {
    if (!TryPressButton()) return;
    HideBar();
    const std::uint64_t showing = showingNumber();
    // The guard stays set until the interstitial has answered: a second press cannot ask for
    // a second one, nor a late answer restart a later showing.
    WindowAds::InterstitialShow({this,
                                 [this, showing] {
                                     if (!IsCurrent(showing)) return;
                                     // The flow reads this in its Closed handler, so it has to be
                                     // set before the close.
                                     RestartPressed = true;
                                     CloseAndRelease();
                                 }},
                                AdPlacement::winLevel_restart_fs, true);
}

// ---- Payout

void BrodixWinLevelWindow::ShowNextWindow(int multiplier) {
    if (payoutStarted_) {
        engine::Log::Error("BrodixWinLevelWindow: a second payout in one showing is refused");
        return;
    }
    payoutStarted_ = true;
    _buttonPressed = true;
    if (engine::SceneObject* buttons = buttonsParent.get()) buttons->SetActive(false);
    PlaySound(SoundPlacement::Salute);
    if (gameObject().activeInHierarchy()) StartRoutine(CoinSoundLater());
    const int amount = Multiplied(multiplier);
    BrodixMoneySoakEffect* effect = BrodixMoneySoakEffect::instance();
    // Without the effect no Finished event would come, so the coins are credited directly and the
    // finish is called by hand. Otherwise the window would stay open with its guard set.
    if (!effect) {
        engine::Log::Error("BrodixWinLevelWindow: no coin payout effect; {0} coins are credited at once", amount);
        if (BrodixMoneyController* money = BrodixMoneySoakEffect::MoneyController()) money->AddMoney(amount, true);
        OnSoakingFinished();
        return;
    }
    effect->Explode(amount);
    engine::Ref<BrodixWinLevelWindow> self(this);
    // The handles are kept because the effect is shared and outlives this payout;
    // OnSoakingFinished removes both subscriptions.
    finishedHandle_ = effect->Finished.Add(self, [this] { OnSoakingFinished(); });
    disposedHandle_ = effect->CoinDisposed.Add(self, [] {});
}

engine::Routine BrodixWinLevelWindow::CoinSoundLater() {
    co_await engine::WaitRealSeconds(1.0f);
    PlaySound(SoundPlacement::coin1);
}

// Ends the payout in a fixed order: unsubscribe, advance the level, then choose how to close.
void BrodixWinLevelWindow::OnSoakingFinished() {
    // A second finish would call ChangeLocation again and skip a level, so only the first one
    // after a started payout counts.
    if (!payoutStarted_ || payoutFinished_) return;
    payoutFinished_ = true;
    if (BrodixMoneySoakEffect* effect = BrodixMoneySoakEffect::instance()) {
        effect->Finished.Remove(finishedHandle_);
        effect->CoinDisposed.Remove(disposedHandle_);
    }
    BrodixLevelsController* levels = LevelsController();
    // A bonus level stands outside the regular sequence, so finishing one leaves the location as
    // it is. The advance comes before BonusLevelToOffer is asked below.
    if (levels && !levels->isBonusLevel) levels->ChangeLocation();

    // When a bonus offer is due, declining closes straight away with no interstitial in between.
    if (_noThanksPressed) {
        if (levels && levels->BonusLevelToOffer())
            CloseAndRelease();
        else
            RequestInterstitialThenClose(static_cast<int>(AdPlacement::winLevel_noThanks_fs));
        return;
    }
    if (_xCoinsPressed) {
        CloseAndRelease();
        return;
    }
    RequestInterstitialThenClose(static_cast<int>(AdPlacement::winLevel_next_fs));
}

// The last argument is the opposite of the one Show passes for its own interstitial: with
// fsBeforeWinScreen on, Show passes true and this passes false. The close waits for the completion
// in both cases.
void BrodixWinLevelWindow::RequestInterstitialThenClose(int placement) {
    const std::uint64_t showing = showingNumber();
    WindowAds::InterstitialShow({this,
                                 [this, showing] {
                                     if (IsCurrent(showing)) CloseAndRelease();
                                 }},
                                static_cast<AdPlacement>(placement), !GameConfig::Current().fsBeforeWinScreen);
}

// The guard is released only after Close, so a press arriving while the window closes is still
// refused.
void BrodixWinLevelWindow::CloseAndRelease() {
    Close();
    _buttonPressed = false;
}

void BrodixWinLevelWindow::Close() {
    // Set before the base closes, so that IsCurrent already fails for anything the closing
    // triggers. The showing number alone would still match a late completion until the next Show.
    closed_ = true;
    UI::Viv3AWindow::Close();
}

}  // namespace Brodix
