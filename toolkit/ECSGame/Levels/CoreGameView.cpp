/*
 * Polls the level state and the skins window each frame and switches the panel's parent object to
 * match. Visibility is read back from that object, not cached, so a change made elsewhere is
 * corrected on the next update.
 */
#include "toolkit/ECSGame/Levels/CoreGameView.h"

#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Locations/LevelBasedView.h"
#include "toolkit/ECSGame/Skins/SkinsWindow.h"
#include "toolkit/ECSGame/WinnableLocationsController.h"
#include "toolkit/UI/Windows.h"

namespace KestruneTools::ECSGame {

bool CoreGameView::shown() const {
    const engine::SceneObject* parent = shownParent.get();
    return parent && parent->activeSelf();
}

bool CoreGameView::isPlaying() {
    return Controller::Get<Locations::WinnableLocationsController>() &&
           Locations::WinnableLocationsController::isPlaying();
}

void CoreGameView::SetShown(bool value) {
    if (engine::SceneObject* parent = shownParent.get()) parent->SetActive(value);
    if (value) OnCoreGameShown();
}

void CoreGameView::OnCoreGameShown() { LevelBasedView::SetLevelText(""); }

void CoreGameView::Update() {
    bool want = isPlaying();
    // The window is looked up only once a window manager exists.
    if (want && UI::Windows::instance())
        if (const SkinsWindow* skins = UI::Window::Get<SkinsWindow>()) want = !skins->shown();
    // Acting only on a difference keeps the caption from being cleared every frame while the panel
    // stays visible.
    if (want != shown()) SetShown(want);
}

}  // namespace KestruneTools::ECSGame
