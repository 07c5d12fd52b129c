/*
 * Runs the main menu: showing it resets the level state and the caption, and pressing play hides
 * it and starts the level. Both directions go through the same levels controller, GoToMenu on the
 * way in and Play on the way out. Buttons are wired once, in Awake.
 */
#include "toolkit/ECSGame/Levels/MainMenuWindow.h"

#include "platform/base/Log.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Levels/PointerDownTrigger.h"
#include "toolkit/ECSGame/Locations/LevelBasedView.h"
#include "toolkit/ECSGame/LocationsView.h"
#include "toolkit/ECSGame/Skins/SkinsWindow.h"
#include "toolkit/ECSGame/WinnableLocationsController.h"
#include "toolkit/UI/Windows.h"

namespace KestruneTools::ECSGame::Levels {

MainMenuWindow* MainMenuWindow::Show() {
    if (auto* levels = Controller::Get<Locations::WinnableLocationsController>()) levels->GoToMenu();
    MainMenuWindow* window = UI::Window::Show<MainMenuWindow>();
    const LocationsView* view = LocationsView::instance();
    // Without a locations view the caption is cleared, so no older text stays in it.
    LevelBasedView::SetLevelText(view ? view->LocationName() : std::string());
    return window;
}

void MainMenuWindow::OnPlayPressed() {
    SetShown(false);
    if (auto* levels = Controller::Get<Locations::WinnableLocationsController>())
        levels->Play();
    else
        engine::Log::Error("MainMenuWindow: no levels controller to play");
}

void MainMenuWindow::Awake() {
    const engine::Ref<MainMenuWindow> self(this);
    if (ui::Button* play = _buttonPlay.get()) {
        // The flag is read only here, so changing it after Awake has no effect. Just one of the
        // two events is subscribed; with both, one tap would call OnPlayPressed on the touch and
        // again on the click.
        if (playOnButtonDown) {
            auto& trigger = play->gameObject().AddComponent<PointerDownTrigger>();
            trigger.onPointerDown.Add(self, [this] { OnPlayPressed(); });
        } else {
            play->onClick.Add(self, [this] { OnPlayPressed(); });
        }
    } else {
        engine::Log::Error("MainMenuWindow \"{0}\" has no play button", name());
    }
    if (ui::Button* customization = _buttonCustomization.get())
        customization->onClick.Add(self, [] { SkinsWindow::Show(); });
}

}  // namespace KestruneTools::ECSGame::Levels
