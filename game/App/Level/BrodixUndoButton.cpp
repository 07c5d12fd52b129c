/*
 * Carries out an undo press and redraws the button from the quota, the step count and the coins.
 * Click picks a free undo, an interstitial or a paid undo by the policy's type, while both ad
 * completions end in ExecuteAction. UpdateView chooses the face; it runs from Start, from Update
 * when the coins change, after some presses, and through the hook that Awake leaves in
 * InLevelButtons. Update watches only the coins, so a change in steps or quota made elsewhere
 * needs that hook to be seen.
 */
#include "game/App/Level/BrodixUndoButton.h"

#include "game/App/Level/LevelLinks.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Host/InLevelButtons.h"
#include "game/Sewing/Play/SewingStepManager.h"
#include "game/Sewing/Undo/UndoManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"
#include "toolkit/core/Utils/NumberFormat.h"

#include <string>

namespace Brodix {

void BrodixUndoButton::Awake() {
    CoreGameTopButton::Awake();
    instance_ = engine::Ref<BrodixUndoButton>(this);
    if (ui::Button* ad = _adButton.get()) ad->onClick.Add(engine::Ref<BrodixUndoButton>(this), [this] { OnAdButtonClicked(); });
    // Both hooks are static, so the button that woke last holds them, just as it holds instance_.
    Sewing::InLevelButtons::updateUndoView = {this, [this] { UpdateView(); }};
    Sewing::InLevelButtons::undoSpark = {this, [this] { Spark(); }};
}

void BrodixUndoButton::OnDestroy() {
    // Cleared only by its current holder: if a newer button has already taken instance_,
    // destroying the old one must not drop it.
    if (instance_.get() == this) instance_.reset();
}

void BrodixUndoButton::Start() { UpdateView(); }

// The view follows the coins (the price face depends on them).
void BrodixUndoButton::Update() {
    // An empty drawnForCoins_ differs from any number, so a view that has not been drawn yet is
    // drawn here too.
    if (drawnForCoins_ != Coins()) UpdateView();
}

void BrodixUndoButton::Undo() {
    if (Sewing::SewingStepManager* steps = Sewing::SewingStepManager::instance()) steps->UndoStep();
}

// The policy's own count wins over the step manager's. With neither the answer is 0, which dims
// the icons and stops Click after the pulse.
int BrodixUndoButton::Steps() {
    if (UndoManager* policy = UndoManager::instance()) return policy->Steps();
    const Sewing::SewingStepManager* steps = Sewing::SewingStepManager::instance();
    return steps ? steps->StepsCount() : 0;
}

void BrodixUndoButton::Click() {
    CoreGameTopButton::Click();
    // Tested before the policy is consulted, so a press with nothing to undo neither shows an ad
    // nor takes coins.
    if (Steps() <= 0) return;
    UndoManager* policy = UndoManager::instance();
    if (!policy) {
        // No quota on this level: undo is free.
        Undo();
        UpdateView();
        return;
    }
    engine::Log::Info("Undo Click; {0}", policy->UndosCount());
    switch (policy->Type()) {
        case Sewing::UndoType::UNDO_FSeach3Undo:
            if (policy->AdToShow()) {
                engine::Log::Info("Undo for ad");
                // The undo waits for the completion. Without an SDK wrapper LevelLinks completes
                // at once, so the press still undoes.
                LevelLinks::Interstitial({this, [this] { ExecuteAction(); }}, AdPlacement::core_undo_fs);
            } else {
                Undo();
            }
            break;
        case Sewing::UndoType::UNDO_3UndoPerLevel:
            if (policy->HasUndos()) {
                // The quota is asked first, so coins are spent only once it is empty. With no
                // quota and too few coins neither branch runs, and the ad button is the way on.
                Undo();
            } else if (policy->CanBuyUndo()) {
                Undo();
                policy->BuyUndo();
                UpdateView();  // the price face follows the coins just paid
                // A price of 50 floats up as "-50". The price label only lends its position, so it
                // does not matter if the redraw has just hidden it.
                PlayFade(_priceFadeText, "-" + std::to_string(GameConfig::Current().undoPrice), _priceText);
            }
            break;
        default:
            break;
    }
}

void BrodixUndoButton::OnAdButtonClicked() {
    LevelLinks::Rewarded({this, [this](bool success) {
                              // A failed or refused video changes nothing: no undo, no quota, no
                              // redraw.
                              if (success) ExecuteAction();
                          }},
                         AdPlacement::core_undo_rv);
}

// Completion of both ad kinds. The policy is looked up again here rather than kept from the press,
// and the redraw comes last so that it shows the quota AdWatched leaves.
void BrodixUndoButton::ExecuteAction() {
    Undo();
    if (UndoManager* policy = UndoManager::instance()) policy->AdWatched();
    UpdateView();
}

void BrodixUndoButton::UpdateView() {
    const double coins = Coins();
    // Recorded before the branches return, so every path counts as drawn; otherwise Update would
    // redraw on each frame.
    drawnForCoins_ = coins;
    UndoManager* policy = UndoManager::instance();
    SetInteractable(Steps() > 0);
    if (policy && policy->Type() == Sewing::UndoType::UNDO_3UndoPerLevel) {
        if (policy->HasUndos()) {
            ShowPrice(false);
            ShowCount(true);
            UpdateVisibleCount(policy->UndosCount());
            Show(true);
            ShowAdIcon(false);
            if (ui::Button* ad = _adButton.get()) ad->gameObject().SetActive(false);
            return;
        }
        ShowCount(false);
        // One answer drives the whole empty-quota face, so price and ad never show together: true
        // gives the available face with price and coins, false the unavailable face with the ad
        // icon and ad button.
        const bool canBuy = policy->CanBuyUndo();
        Show(canBuy);
        ShowPrice(canBuy);
        ShowAdIcon(!canBuy);
        if (ui::Button* ad = _adButton.get()) ad->gameObject().SetActive(!canBuy);
        if (canBuy) {
            SetText(_coinsLeftText, "/" + KestruneTools::Utils::ToStringWithSuffixes(coins));
            UpdateVisiblePrice(GameConfig::Current().undoPrice);
        }
        return;
    }
    // The interstitial policy, or free undos.
    ShowPrice(false);
    ShowCount(false);
    ShowAdIcon(false);
    if (ui::Button* ad = _adButton.get()) ad->gameObject().SetActive(false);
    Show(true);
}

void BrodixUndoButton::SetInteractable(bool interactable) {
    if (ui::Button* button = _button.get()) button->interactable = interactable;
    SetIconsAlpha(_icons, interactable);
}

void BrodixUndoButton::ShowPrice(bool show) {
    // The price is switched through the object that holds it, the coins text by itself, so a badge
    // around the price goes with it.
    ShowLabelParent(_priceText, show);
    ShowLabel(_coinsLeftText, show);
}

void BrodixUndoButton::ShowCount(bool show) { ShowLabelParent(_countText, show); }

void BrodixUndoButton::UpdateVisiblePrice(int price) { SetText(_priceText, std::to_string(price)); }

void BrodixUndoButton::UpdateVisibleCount(int count) { SetText(_countText, std::to_string(count)); }

void BrodixUndoButton::ShowAdIcon(bool show) { SetActive(_adIcon, show); }

void BrodixUndoButton::Spark() {
    if (UISpark* spark = _spark.get()) spark->Play();
}

}  // namespace Brodix
