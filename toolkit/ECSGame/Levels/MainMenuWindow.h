#pragma once
// The framework's main menu: a play button that starts the current level, and optionally a
// customisation button that opens the skins window. Showing it puts the level back in the
// menu state and writes the location's name into the level caption.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Levels {

class MainMenuWindow : public UI::Window {
public:
    // Values of the template.
    engine::Ref<ui::Button> _buttonPlay;
    bool playOnButtonDown = false;  // start on the touch, before release
    engine::Ref<ui::Button> _buttonCustomization;  // may be absent

    // GoToMenu on the levels controller, shows the menu, sets the caption to the location name.
    static MainMenuWindow* Show();
    // Hides the menu and plays the level.
    void OnPlayPressed();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(MainMenuWindow, (UI::Window), (_buttonPlay, playOnButtonDown, _buttonCustomization), (), ())
};

}  // namespace KestruneTools::ECSGame::Levels
