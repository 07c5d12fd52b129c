/*
 * Serves a level's game manager by turning each of its calls into a LevelLinks call, a change to a
 * button singleton or a change to a framework view. The targets are looked up at the moment of the
 * call and usually tested first, so an absent button or an unset link simply drops that request.
 * Update runs the other way: it waits for the levels controller and makes its Played event start
 * the current manager. The results come back through Won and Lost, which hand them to the
 * framework's controller.
 */
#include "game/App/Level/BrodixLevelHost.h"

#include "game/App/Level/BonusBorders.h"
#include "game/App/Level/BrodixHomeButton.h"
#include "game/App/Level/BrodixPopupHintButton.h"
#include "game/App/Level/BrodixRestartButton.h"
#include "game/App/Level/BrodixSettingsButton.h"
#include "game/App/Level/BrodixSkipLevelButton.h"
#include "game/App/Level/BrodixTipButton.h"
#include "game/App/Level/BrodixUndoButton.h"
#include "game/App/Level/LevelLinks.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "platform/engine/Scene/SceneObject.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Levels/CoreGameView.h"
#include "toolkit/ECSGame/Locations/LevelBasedView.h"
#include "toolkit/ECSGame/Money/PlayerMoneyView.h"
#include "toolkit/ECSGame/WinnableLocationsController.h"
#include "toolkit/Input/TouchesManager.h"

namespace Brodix {

namespace {
using KestruneTools::ECSGame::Locations::WinnableLocationsController;

// Null when no game root exists, as well as when the root has no such controller; Won and Lost
// both test for it.
WinnableLocationsController* LevelsController() {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    return root ? root->Get<WinnableLocationsController>() : nullptr;
}

// Accepts null, so a caller can pass instance() straight in even when that button is not in the
// scene. It switches the component's whole object, not just the component.
template <class T>
void ShowObject(T* component, bool show) {
    if (component) component->gameObject().SetActive(show);
}
}  // namespace

void BrodixLevelHost::Awake() {
    ComponentHasInstance::Awake();
    GameManager::SetHost(this);
}

void BrodixLevelHost::OnEnable() {
    ComponentHasInstance::OnEnable();
    // Installed again on every enabling, so this component takes the slot back if another host was
    // set while it was disabled.
    GameManager::SetHost(this);
}

void BrodixLevelHost::Update() {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    BrodixLevelsController* levels = root ? root->Get<BrodixLevelsController>() : nullptr;
    // Polled each frame because the root or its controller may appear after this component. The
    // stored pointer is only compared, never dereferenced: it keeps the subscription to one per
    // controller, and a different controller later gets its own.
    if (!levels || levels == subscribedTo_) return;
    subscribedTo_ = levels;
    levels->Played.Add(engine::Ref<BrodixLevelHost>(this), [] {
        // The manager is looked up when the event fires, so the one subscription serves whichever
        // level's manager is current then.
        if (GameManager* manager = GameManager::instance()) manager->OnPlay();
    });
}

void BrodixLevelHost::OnDestroy() {
    // The slot is cleared only while it still holds this object; otherwise a host destroyed late
    // would remove the one that had replaced it.
    if (GameManager::host() == this) GameManager::SetHost(nullptr);
}

int BrodixLevelHost::LevelIndex() const { return LevelLinks::LevelIndex(); }
bool BrodixLevelHost::IsBonusLevel() const { return LevelLinks::IsBonusLevel(); }
bool BrodixLevelHost::IsChainBonusLevel() const { return LevelLinks::IsChainBonusLevel(); }
bool BrodixLevelHost::TipUsedOnThisLevel() const { return LevelLinks::TipUsedOnThisLevel(); }

void BrodixLevelHost::SetWorldCamera(render::Camera* camera) {
    KestruneTools::TouchesManager::instance().worldCamera = engine::Ref<render::Camera>(camera);
}

void BrodixLevelHost::SetUpButtons() {
    const GameConfig& config = GameConfig::Current();
    const int index = LevelLinks::LevelIndex();
    // At index 0 this is false, so the hint and undo buttons stay off whatever the config says. At
    // index 3 on a level that is not a chain bonus, the config flags alone decide.
    const bool kindAllows = index >= 1 && !LevelLinks::IsChainBonusLevel();
    if (BrodixSkipLevelButton* skip = BrodixSkipLevelButton::instance()) skip->Hide();
    ShowObject(BrodixTipButton::instance(), config.showHints && !config.popupHints && kindAllows);
    ShowObject(BrodixUndoButton::instance(), config.showUndo && kindAllows);
    if (BrodixPopupHintButton* popup = BrodixPopupHintButton::instance()) {
        if (LevelLinks::TipUsedOnThisLevel()) {
            // ShowUsed switches the button's object on itself, which is why only the other branch
            // touches the object's activity.
            popup->ShowUsed(true);
        } else {
            popup->gameObject().SetActive(false);
        }
    }
    if (BrodixRestartButton* restart = BrodixRestartButton::instance()) {
        restart->SetInteractable(false);
        restart->ShowSpark(false);
        restart->UpdateView();
    }
    if (BrodixUndoButton* undo = BrodixUndoButton::instance()) undo->UpdateView();
}

void BrodixLevelHost::LevelManagerReady(GameManager& /*manager*/) {
    // The screen flow sets the buttons up itself (it also knows the level changes); without
    // one the plain set-up applies.
    if (LevelLinks::screenFlowReady) {
        LevelLinks::screenFlowReady();
    } else {
        SetUpButtons();
    }
}

void BrodixLevelHost::ActivateAdsWhenReady(GameManager& manager) {
    if (LevelLinks::onLevelSetUp) LevelLinks::onLevelSetUp(manager, LevelIndex());
}

void BrodixLevelHost::ShowSwipeTutorial(bool show) {
    if (LevelLinks::showSwipeTutorial) LevelLinks::showSwipeTutorial(show);
}

void BrodixLevelHost::ShowLevelName() {
    using KestruneTools::ECSGame::LevelBasedView;
    LevelBasedView* caption = LevelBasedView::instance();
    ui::Label* label = caption ? caption->levelText.get() : nullptr;
    if (!label) return;
    // The caption is also switched off here: on a level that is not a bonus, or with
    // bonusLevelInterruption off, this call hides the label and leaves its text alone.
    const bool show = IsBonusLevel() && GameConfig::Current().bonusLevelInterruption;
    label->gameObject().SetActive(show);
    if (show && LevelLinks::bonusLevelName) label->SetText(LevelLinks::bonusLevelName());
}

void BrodixLevelHost::HideLevelName() {
    using KestruneTools::ECSGame::LevelBasedView;
    LevelBasedView* caption = LevelBasedView::instance();
    if (ui::Label* label = caption ? caption->levelText.get() : nullptr) label->gameObject().SetActive(false);
}

void BrodixLevelHost::ShowHomeOrSettings() {
    // The link is tested before it is called, and it is asked only with useCloset on. With no link
    // set the result is false, so the settings button is the fallback, and exactly one of the two
    // buttons is requested visible.
    const bool home = GameConfig::Current().useCloset && LevelLinks::showHomeButton && LevelLinks::showHomeButton();
    ShowObject(BrodixHomeButton::instance(), home);
    ShowObject(BrodixSettingsButton::instance(), !home);
}

void BrodixLevelHost::ShowMoneyCounter(bool show) {
    ShowObject(KestruneTools::ECSGame::Player::Money::PlayerMoneyView::instance(), show);
}

void BrodixLevelHost::HideCoreGameView() {
    if (auto* view = KestruneTools::ECSGame::CoreGameView::instance()) view->SetShown(false);
}

void BrodixLevelHost::ShowSkipButton() {
    if (BrodixSkipLevelButton* skip = BrodixSkipLevelButton::instance()) skip->Show();
}

void BrodixLevelHost::OfferPopupHint() {
    if (BrodixPopupHintButton* popup = BrodixPopupHintButton::instance()) popup->ShowUsed(false);
}

void BrodixLevelHost::ShowBonusInterruption(services::SdkCallback<bool> closed) {
    LevelLinks::Call(LevelLinks::bonusInterruption, "the bonus-interruption window", std::move(closed));
}

void BrodixLevelHost::BonusContinued() {
    if (BrodixRestartButton* restart = BrodixRestartButton::instance()) restart->gameObject().SetActive(true);
    if (LevelLinks::bonusRewardedVideo) LevelLinks::bonusRewardedVideo();
}

void BrodixLevelHost::BonusFinished(bool rewardedVideoWatched) {
    if (LevelLinks::bonusFinished) LevelLinks::bonusFinished(rewardedVideoWatched);
}

void BrodixLevelHost::HideBonusBorders() {
    // Show is called on the class, not on an object, so the instance is tested separately first.
    if (BonusBorders::instance()) BonusBorders::Show(false);
}

void BrodixLevelHost::Won(GameManager& manager) {
    // The win is counted before the closet handler runs, so that handler sees the state DoWin
    // leaves behind. The handler does not depend on the count: it runs with the manager's stars
    // even when no controller was found.
    if (WinnableLocationsController* levels = LevelsController()) {
        levels->DoWin();
    } else {
        engine::Log::Info("level won without a levels controller to count it");
    }
    if (GameConfig::Current().useCloset && LevelLinks::levelCompletedInCloset)
        LevelLinks::levelCompletedInCloset(manager.starsCount);
}

void BrodixLevelHost::Lost(GameManager& /*manager*/) {
    WinnableLocationsController* levels = LevelsController();
    // A loss reported while the framework is not playing a level is dropped; Won has no such
    // condition.
    if (levels && WinnableLocationsController::isPlaying()) levels->DoLose();
}

}  // namespace Brodix
