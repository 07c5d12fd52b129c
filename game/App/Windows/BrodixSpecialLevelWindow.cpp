/*
 * Runs one offer at a time: Show resets the state and copies the level's config, and a press must
 * take the guard through TryPressButton before it does anything. The two ad choices hand the
 * window, its WindowShowing and a placement to shared helpers, while free play closes at once.
 * OnEnable and OnDisable bracket the showing that those helpers are given.
 */
#include "game/App/Windows/BrodixSpecialLevelWindow.h"

#include "game/App/Level/LevelLinks.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Windows/ResultWindowAds.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/ui/Core/Label.h"

#include <cmath>

namespace Brodix::UI {

namespace {
void SetActive(const engine::Ref<ui::Button>& button, bool on) {
    if (ui::Button* b = button.get()) b->gameObject().SetActive(on);
}
}  // namespace

int BrodixSpecialLevelWindow::SpecialLevelIndex() {
    const BrodixLevelsView* view = BrodixLevelsView::instance();
    return view ? view->GetSpecialLevelTemplateIndex(1) : -1;
}

void BrodixSpecialLevelWindow::Awake() {
    Viv3AWindow::Awake();
    engine::Ref<BrodixSpecialLevelWindow> self(this);
    if (ui::Button* b = playButton.get()) b->onClick.Add(self, [this] { OnPlayPressed(); });
    if (ui::Button* b = playFreeButton.get()) b->onClick.Add(self, [this] { OnPlayFreePressed(); });
    if (ui::Button* b = noThanksButton.get()) b->onClick.Add(self, [this] { OnNoThanksPressed(); });
}

void BrodixSpecialLevelWindow::Show() {
    Viv3AWindow::Show();
    const BrodixLevelsView* view = BrodixLevelsView::instance();
    const LevelConfig* config = view ? view->GetActualBonusLevelConfig(1) : nullptr;
    // The levels view answers with the regular kind's config when no bonus level is found.
    if (!config || config->type == LevelType::Regular)
        engine::Log::Error("the bonus offer has no config for the next bonus level");
    // The window keeps its own copy, so bonusLevelConfig() stays usable without holding the view's
    // pointer.
    _bonusLevelConfig = config ? *config : LevelConfig{};
    PlayPressed = false;
    SetShown(true);
    // The index counts from zero, so index 2 is written as 3; the -1 of a missing view gives 0.
    if (ui::Label* name = _levelName.get()) name->SetText(_bonusLevelConfig.name + std::to_string(SpecialLevelIndex() + 1));
    SetActive(playButton, true);
    SetActive(playFreeButton, false);
    SetActive(noThanksButton, false);
    // A reveal left over from an earlier Show would bring no-thanks up too early in this one, so
    // it is stopped before a new wait starts.
    StopAllRoutines();
    StartRoutine(RevealNoThanks());
}

void BrodixSpecialLevelWindow::Close() {
    _buttonPressed = false;
    Viv3AWindow::Close();
}

void BrodixSpecialLevelWindow::OnEnable() {
    Viv3AWindow::OnEnable();
    showing_.Begin();
}

void BrodixSpecialLevelWindow::OnDisable() {
    showing_.End();
    Viv3AWindow::OnDisable();
}

engine::Routine BrodixSpecialLevelWindow::RevealNoThanks() {
    co_await engine::WaitRealSeconds(NoThanksDelay());
    SetActive(noThanksButton, true);
}

void BrodixSpecialLevelWindow::OnPlayPressed() {
    if (!TryPressButton()) return;
    RewardedThenClose(*this, showing_, PlayPressed, AdPlacement::specialLevel_rv);
}

void BrodixSpecialLevelWindow::OnPlayFreePressed() {
    if (!TryPressButton()) return;
    // Set before Close, because the flow reads the flag when the window closes.
    PlayPressed = true;
    Close();
}

void BrodixSpecialLevelWindow::OnNoThanksPressed() {
    if (!TryPressButton()) return;
    InterstitialThenClose(*this, showing_, AdPlacement::specialLevel_skip_fs);
}

}  // namespace Brodix::UI
