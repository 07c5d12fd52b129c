/*
 * Offers to continue a bonus level for a rewarded video or to leave it after an interstitial. Show
 * fills the labels from the levels view and starts the delayed reveal of the refusal button. A
 * press takes the shared guard and hands the window, showing_ and, for the video, the result flag
 * to an ad helper. Enabling begins showing_ and disabling ends it, so it follows the window's
 * visibility rather than calls to Close.
 */
#include "game/App/Windows/BrodixBonusInterruptionWindow.h"

#include "game/App/Level/LevelLinks.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Windows/ResultWindowAds.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Core/Image.h"
#include "platform/ui/Core/Label.h"

#include <cmath>

namespace Brodix::UI {

namespace {
void SetActive(const engine::Ref<ui::Button>& button, bool on) {
    if (ui::Button* b = button.get()) b->gameObject().SetActive(on);
}
void FingerTutorial(bool show, bool instant) {
    if (BrodixBonusInterruptionWindow::showFingerTutorial) BrodixBonusInterruptionWindow::showFingerTutorial(show, instant);
}
}  // namespace

int BrodixBonusInterruptionWindow::SpecialLevelIndex() {
    const BrodixLevelsView* view = BrodixLevelsView::instance();
    return view ? view->GetSpecialLevelTemplateIndex(0) : -1;
}

void BrodixBonusInterruptionWindow::Awake() {
    Viv3AWindow::Awake();
    engine::Ref<BrodixBonusInterruptionWindow> self(this);
    if (ui::Button* b = _continueButton.get()) b->onClick.Add(self, [this] { OnContinuePressed(); });
    if (ui::Button* b = _noThanksButton.get()) b->onClick.Add(self, [this] { OnNoThanksPressed(); });
}

void BrodixBonusInterruptionWindow::Show() {
    Viv3AWindow::Show();
    // Comes before the config check, so the window is open even when the fill is abandoned below.
    SetShown(true);
    ContinuePressed = false;
    const BrodixLevelsView* view = BrodixLevelsView::instance();
    const LevelConfig* config = view ? view->GetActualBonusLevelConfig(0) : nullptr;
    // The levels view answers with the regular kind's config when no bonus level is found.
    if (!config || config->type == LevelType::Regular) {
        engine::Log::Error("No bonus level config");
        return;
    }
    // A copy, so levelConfig() does not depend on the view keeping its own config unchanged.
    _levelConfig = *config;
    if (ui::Label* name = _name.get()) {
        // The template index counts from 0 and the label from 1: index 2 with the name "Bonus"
        // reads "Bonus3".
        name->SetText(_levelConfig.name + std::to_string(SpecialLevelIndex() + 1));
        name->color = _levelConfig.color;
    }
    if (ui::Label* type = _type.get()) {
        type->SetText(_levelConfig.GetTypeName());
        type->color = _levelConfig.color;
    }
    SetActive(_noThanksButton, false);
    if (ui::Image* icon = _levelIcon.get()) icon->sprite = _levelConfig.icon;
    FingerTutorial(false, true);
    // Ends a reveal still waiting from an earlier Show; otherwise it would bring the button back
    // before this showing's full delay.
    StopAllRoutines();
    StartRoutine(RevealNoThanks());
}

void BrodixBonusInterruptionWindow::Close() {
    // Cleared before the base close, so the Closed handlers already find the guard free.
    _buttonPressed = false;
    Viv3AWindow::Close();
    FingerTutorial(true, false);
}

// Prints the index as given, without the shift by one that Show applies; the type label, the
// colours and the stored config stay as they were.
void BrodixBonusInterruptionWindow::SetLevel(const LevelConfig& config, int index) {
    if (ui::Label* name = _name.get()) name->SetText(config.name + std::to_string(index));
    if (ui::Image* icon = _levelIcon.get()) icon->sprite = config.icon;
}

void BrodixBonusInterruptionWindow::OnEnable() {
    Viv3AWindow::OnEnable();
    showing_.Begin();
}

void BrodixBonusInterruptionWindow::OnDisable() {
    showing_.End();
    Viv3AWindow::OnDisable();
}

engine::Routine BrodixBonusInterruptionWindow::RevealNoThanks() {
    co_await engine::WaitRealSeconds(NoThanksDelay());
    SetActive(_noThanksButton, true);
}

void BrodixBonusInterruptionWindow::OnContinuePressed() {
    if (!TryPressButton()) return;
    RewardedThenClose(*this, showing_, ContinuePressed, AdPlacement::bonusLevel_continue_rv);
}

void BrodixBonusInterruptionWindow::OnNoThanksPressed() {
    if (!TryPressButton()) return;
    InterstitialThenClose(*this, showing_, AdPlacement::bonusLevel_skip_fs);
}

}  // namespace Brodix::UI
