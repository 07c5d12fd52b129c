#pragma once
// The window that offers moving on to the next location: its OK button (when set) hides the
// window and asks the root's locations controller to ChangeLocation.
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/UI/Window.h"
#include "toolkit/UI/Windows.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::ECSGame::Locations {

class ChangeLocationsWindow : public UI::Window {
public:
    // Values of the template.
    engine::Ref<ui::Button> okButton;

    virtual void Init() {}
    virtual void OnChangeLocationPressed();

    // Window::Show<T>, then the window's Init. Null (logged) when there is no such window.
    template <class T>
    static T* Show() {
        T* window = UI::Window::Show<T>();
        if (window) window->Init();
        return window;
    }

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(ChangeLocationsWindow, (UI::Window), (okButton), (), ())
};

}  // namespace KestruneTools::ECSGame::Locations
