/*
 * Shows the failure text, holds the buttons back for a moment and closes through an ad from either
 * button. Enabling begins showing_ and starts Revealing, and disabling ends showing_. SkipPressed
 * goes to the rewarded ad as its result flag, while the restart path never touches it.
 */
#include "game/App/Windows/BrodixLoseLevelWindow.h"

#include "game/App/Level/LevelLinks.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Windows/ResultWindowAds.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Core/Label.h"
#include "toolkit/Services/Haptic.h"

namespace Brodix::UI {

std::string BrodixLoseLevelWindow::shownText() const {
    const BrodixLevelsView* view = BrodixLevelsView::instance();
    // With a location named "Farm" the text reads "Farm Failed"; without a levels view it is "
    // Failed", leading space included.
    return (view ? view->LocationName() : std::string()) + " Failed";
}

void BrodixLoseLevelWindow::Awake() {
    Viv3AWindow::Awake();
    engine::Ref<BrodixLoseLevelWindow> self(this);
    if (ui::Button* b = restartButton.get()) b->onClick.Add(self, [this] { OnRestartPressed(); });
    if (ui::Button* b = skipLevelButton.get()) b->onClick.Add(self, [this] { OnSkipPressed(); });
}

void BrodixLoseLevelWindow::Show() {
    Viv3AWindow::Show();
    // Cleared before the window is shown, so code run by enabling does not see the previous
    // result.
    SkipPressed = false;
    SetShown(true);
}

void BrodixLoseLevelWindow::Close() {
    _buttonPressed = false;  // a pending ad of this showing no longer holds the buttons
    Viv3AWindow::Close();
}

void BrodixLoseLevelWindow::OnEnable() {
    Viv3AWindow::OnEnable();
    showing_.Begin();
    StartRoutine(Revealing());
}

void BrodixLoseLevelWindow::OnDisable() {
    showing_.End();
    Viv3AWindow::OnDisable();
}

engine::Routine BrodixLoseLevelWindow::Revealing() {
    // Started by enabling, so a window enabled without Show also gets a free guard, a cleared
    // result and hidden buttons.
    ResetButtonPressed();
    SkipPressed = false;
    if (engine::SceneObject* buttons = _buttonsParent.get()) buttons->SetActive(false);
    if (ui::Label* label = shownTextLabel.get()) label->SetText(shownText());
    KestruneTools::Haptic::Vibrate(KestruneTools::HapticType::Medium);
    co_await engine::WaitSeconds(kButtonsDelay);
    // The reference is read again after the wait, since the object could have gone in the
    // meantime.
    if (engine::SceneObject* buttons = _buttonsParent.get()) buttons->SetActive(true);
    KestruneTools::Haptic::Vibrate(KestruneTools::HapticType::Light);
}

void BrodixLoseLevelWindow::OnRestartPressed() {
    // Both buttons share this guard, so a press on one also blocks the other until it is cleared.
    if (!TryPressButton()) return;
    InterstitialThenClose(*this, showing_, AdPlacement::loseLevel_restart_fs);
}

void BrodixLoseLevelWindow::OnSkipPressed() {
    if (!TryPressButton()) return;
    RewardedThenClose(*this, showing_, SkipPressed, AdPlacement::loseLevel_restart_fs);
}

}  // namespace Brodix::UI
