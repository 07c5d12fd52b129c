/*
 * Gives out hints in one of two modes, chosen by Price: at zero or below, hints come from a
 * counted stock; above zero, each costs coins or a rewarded video. Click and OnAdButtonClick
 * settle the cost, then ExecuteAction registers the hint and calls the screen flow. UpdateView
 * draws the current mode and keeps the drawn values in drawnFor_, so Update redraws only after one
 * of them changes.
 */
#include "game/App/Level/BrodixTipButton.h"

#include "game/App/Level/LevelLinks.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Host/InLevelButtons.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"
#include "toolkit/core/Utils/NumberFormat.h"

#include <string>

namespace Brodix {

int BrodixTipButton::Price() { return GameConfig::Current().hintPrice; }

bool BrodixTipButton::EnoughMoney() { return Coins() >= static_cast<double>(Price()); }

void BrodixTipButton::Awake() {
    CoreGameTopButton::Awake();
    instance_ = engine::Ref<BrodixTipButton>(this);
    if (ui::Button* store = _storeButton.get())
        store->onClick.Add(engine::Ref<BrodixTipButton>(this), [] { LevelLinks::Call(LevelLinks::openStore, "the store window"); });
    if (ui::Button* ad = _adButton.get()) ad->onClick.Add(engine::Ref<BrodixTipButton>(this), [this] { OnAdButtonClick(); });
    // Published so that code outside this class can start the spark without knowing the button.
    Sewing::InLevelButtons::hintSpark = {this, [this] { Spark(); }};
}

void BrodixTipButton::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void BrodixTipButton::Start() { UpdateView(); }

void BrodixTipButton::Update() {
    if (drawnFor_ != std::make_tuple(Coins(), LevelLinks::HintsCount(), LevelLinks::TipUsedOnThisLevel())) UpdateView();
}

void BrodixTipButton::Click() {
    CoreGameTopButton::Click();
    if (Price() <= 0) {
        // With no hints left a press does nothing here; UpdateView shows the store button for that
        // case.
        if (LevelLinks::HintsCount() > 0) ExecuteAction();
        return;
    }
    // The order matters: a hint already used on this level short-circuits the purchase, so
    // applying it again costs nothing.
    if (LevelLinks::TipUsedOnThisLevel() || TryBuy()) ExecuteAction();
}

bool BrodixTipButton::TryBuy() {
    // With a price of 100, 99 coins fail here and 100 pass. Payment comes last, so false means
    // nothing was paid.
    if (!EnoughMoney()) return false;
    auto* money = KestruneTools::ECSGame::Player::Money::PlayerMoneyController::instance();
    if (!money) return false;
    money->PayMoney(static_cast<double>(Price()), "");
    return true;
}

void BrodixTipButton::OnAdButtonClick() {
    CoreGameTopButton::Click();
    // The video is an alternative to paying coins, so it has no role in the counted mode.
    if (Price() <= 0) return;
    if (LevelLinks::TipUsedOnThisLevel()) {
        ExecuteAction();
        return;
    }
    LevelLinks::Rewarded({this, [this](bool success) {
                              if (success) ExecuteAction();
                          }},
                         AdPlacement::core_hint_rv);
}

void BrodixTipButton::ExecuteAction() {
    // Only the first use on a level registers a hint and shows a deduction; later ones go straight
    // to the hint step.
    if (!LevelLinks::TipUsedOnThisLevel()) {
        LevelLinks::UseTip(false);
        if (Price() <= 0) {
            PlayFade(_countFadeText, "-1", _countText);
        } else if (EnoughMoney()) {
            PlayFade(_priceFadeText, "-" + std::to_string(Price()), _priceText);
        }
    }
    LevelLinks::Call(LevelLinks::hintUsedStep, "the screen flow's hint step");
    UpdateView();
}

void BrodixTipButton::UpdateView() {
    const double coins = Coins();
    const int hints = LevelLinks::HintsCount();
    const bool used = LevelLinks::TipUsedOnThisLevel();
    // Stored before either mode draws, so the early return of the counted mode also counts as
    // drawn.
    drawnFor_ = std::make_tuple(coins, hints, used);
    SetIconsAlpha(_icons, !used);
    if (Price() <= 0) {
        // With 3 hints the available face shows "3" on the counter; with 0 the counter's parent is
        // hidden and the store button appears.
        Show(hints > 0);
        if (ui::Button* ad = _adButton.get()) ad->gameObject().SetActive(false);
        if (hints > 0) {
            ShowLabelParent(_countText, true);
            SetText(_countText, std::to_string(hints));
        } else {
            ShowLabelParent(_countText, false);
            if (ui::Button* store = _storeButton.get()) store->gameObject().SetActive(true);
        }
        ShowLabel(_priceText, false);
        ShowLabel(_coinsLeftText, false);
        return;
    }
    // With a price of 100, 250 coins show the price and the balance and hide the video button; 99
    // coins do the reverse. The counter and the store button belong to the other mode and are
    // switched off either way.
    const bool enough = coins >= static_cast<double>(Price());
    Show(enough);
    ShowLabel(_priceText, enough);
    ShowLabel(_coinsLeftText, enough);
    if (ui::Button* ad = _adButton.get()) ad->gameObject().SetActive(!enough);
    ShowLabelParent(_countText, false);
    if (ui::Button* store = _storeButton.get()) store->gameObject().SetActive(false);
    if (enough) {
        SetText(_coinsLeftText, "/" + KestruneTools::Utils::ToStringWithSuffixes(coins));
        SetText(_priceText, std::to_string(Price()));
    }
}

void BrodixTipButton::Spark() {
    if (UISpark* spark = _spark.get()) spark->Play();
}

}  // namespace Brodix
