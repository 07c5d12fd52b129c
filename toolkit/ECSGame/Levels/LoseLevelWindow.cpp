#include "toolkit/ECSGame/Levels/LoseLevelWindow.h"

#include "toolkit/UI/Windows.h"

namespace KestruneTools::ECSGame::Levels {

void LoseLevelWindow::Show() {
    UI::Window::ShowWithDelay<LoseLevelWindow>(std::function<float(LoseLevelWindow&)>(
        [](LoseLevelWindow& w) { return w.showingDelay; }));
}

void LoseLevelWindow::Awake() {
    if (ui::Button* restart = restartLevelButton.get())
        restart->onClick.Add(engine::Ref<LoseLevelWindow>(this), [this] { OnRestartLevelPressed(); });
    // The watch-ad button's ad-watched event would call OnContinueAdWatched; with the ads
    // module switched off it never fires.
}

void LoseLevelWindow::OnEnable() {
    EndLevelWindow::OnEnable();
    if (engine::SceneObject* button = continueForAdButton.get()) button->SetActive(proposeAds());
}

void LoseLevelWindow::OnContinueAdWatched() {
    SetShown(false);
    if (auto* levels = levelsController()) levels->ContinueAfterLose();
}

}  // namespace KestruneTools::ECSGame::Levels
