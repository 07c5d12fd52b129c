/*
 * Decides how a restart is paid for, then hands it to the screen flow. Click picks the way and
 * ExecuteAction performs the restart. UpdateView draws the price and coins and records the drawn
 * values in drawnFor_, which Update compares each frame to notice changes made elsewhere. Awake
 * also publishes two callbacks in InLevelButtons, through which code outside this class switches
 * pressability and the spark.
 */
#include "game/App/Level/BrodixRestartButton.h"

#include "game/App/Level/LevelLinks.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Host/InLevelButtons.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/RectTransform.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"
#include "toolkit/core/Utils/NumberFormat.h"

#include <string>

namespace Brodix {

int BrodixRestartButton::Price() { return GameConfig::Current().restartPrice; }

bool BrodixRestartButton::EnoughMoney() { return Coins() >= static_cast<double>(Price()); }

void BrodixRestartButton::Awake() {
    CoreGameTopButton::Awake();
    instance_ = engine::Ref<BrodixRestartButton>(this);
    // ShowSpark offsets the hint from this stored position, so repeated calls do not add up.
    if (ui::RectTransform* hint = _hint.get()) _startHintpos = hint->anchoredPosition;
    if (ui::Button* ad = _adButton.get())
        ad->onClick.Add(engine::Ref<BrodixRestartButton>(this), [this] { OnAdButtonClicked(); });
    Sewing::InLevelButtons::restartInteractable = {this, [this](bool on) { SetInteractable(on); }};
    Sewing::InLevelButtons::restartSpark = {this, [this](bool on) { ShowSpark(on); }};
}

void BrodixRestartButton::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void BrodixRestartButton::Start() { UpdateView(); }

void BrodixRestartButton::Update() {
    // drawnFor_ is empty until the first UpdateView and an empty optional differs from any tuple,
    // so the first comparison always leads to a drawing.
    if (drawnFor_ != std::make_tuple(Coins(), Price(), freeRestartsCount)) UpdateView();
}

void BrodixRestartButton::Click() {
    CoreGameTopButton::Click();
    if (Price() <= 0) {
        if (restartPending_) return;  // one restart per interstitial
        restartPending_ = true;
        LevelLinks::Interstitial({this,
                                  [this] {
                                      // Released before the restart runs, so the next press can
                                      // ask for a new interstitial.
                                      restartPending_ = false;
                                      ExecuteAction();
                                  }},
                                 AdPlacement::core_restart_fs);
    } else if (freeRestartsCount > 0) {
        // With a price of 50 and one free restart, the first press takes the count from 1 to 0 and
        // the second goes on to TryBuy and pays 50.
        --freeRestartsCount;
        ExecuteAction();
    } else if (TryBuy()) {
        ExecuteAction();
    }
    UpdateView();
}

bool BrodixRestartButton::TryBuy() {
    if (!EnoughMoney()) return false;
    // The controller is checked before anything is paid or shown, so a false result means the
    // coins are untouched and Click does not restart.
    auto* money = KestruneTools::ECSGame::Player::Money::PlayerMoneyController::instance();
    if (!money) {
        engine::Log::Error("a paid restart without a money controller: nothing is paid, no restart");
        return false;
    }
    money->PayMoney(static_cast<double>(Price()), "");
    PlayFade(_priceFadeText, "-" + std::to_string(Price()), {});
    return true;
}

void BrodixRestartButton::ExecuteAction() {
    CoreGameTopButton::ExecuteAction();
    engine::Log::Info("---Restart action excecuted");
    LevelLinks::Call(LevelLinks::restartLevel, "the screen flow's restart");
}

void BrodixRestartButton::UpdateView() {
    const double coins = Coins();
    const int price = Price();
    // Recorded before the unpriced early return; otherwise Update would find a difference and
    // redraw on every frame.
    drawnFor_ = std::make_tuple(coins, price, freeRestartsCount);
    if (price <= 0) {
        ShowLabelParent(_priceText, false);
        Show(true);
        return;
    }
    Show(coins >= static_cast<double>(price));
    SetText(_priceText, std::to_string(price));
    ShowLabelParent(_priceText, freeRestartsCount <= 0);
    SetText(_coinsLeftText, "/" + KestruneTools::Utils::ToStringWithSuffixes(coins));
}

void BrodixRestartButton::ShowSpark(bool show) {
    UISpark* spark = _spark.get();
    if (!show) {
        if (spark) spark->Stop();
        return;
    }
    if (spark) spark->Play();
    if (ui::RectTransform* hint = _hint.get()) {
        // The same conditions under which UpdateView shows a payable price badge. The hint then
        // sits 70 units lower in y, from 100 to 30 for example, and at its stored position
        // otherwise.
        const bool badgeShown = Price() > 0 && EnoughMoney() && freeRestartsCount <= 0;
        hint->anchoredPosition = _startHintpos - glm::vec2(0.0f, badgeShown ? 70.0f : 0.0f);
    }
}

bool BrodixRestartButton::interactable() const {
    const ui::Button* button = _button.get();
    return button && button->interactable;
}

void BrodixRestartButton::SetInteractable(bool interactable) {
    ui::Button* button = _button.get();
    // The icons change only together with the state, so repeating the current value costs nothing.
    if (!button || button->interactable == interactable) return;
    button->interactable = interactable;
    SetIconsAlpha(_icons, interactable);
}

void BrodixRestartButton::OnAdButtonClicked() {
    // The get-coins button is a separate widget, so it has to check the restart button's state
    // itself.
    if (!interactable()) return;
    LevelLinks::Call(LevelLinks::showGetCoinsWindow, "the get-coins window");
}

}  // namespace Brodix
