#pragma once
// Base of every full-screen dialog. A window is shown exactly while its own scene object is
// active (activeSelf, not the hierarchy's) and hidden by deactivating it; nothing is animated,
// queued or remembered. Showing a window whose `closeOthers` is set first hides every other
// shown window of the manager (Windows), also when it was shown already.
//   auto* w = Window::Show<LoseWindow>(loseTemplate);   // found or instantiated, then shown
//   Window::ShowWithDelay<WinWindow>(0.5f);              // half a second of real time later
// The windows themselves are owned by the scene (children of the manager's object); the
// static operations hand out raw pointers valid for the current frame; keep an engine::Ref
// to hold one longer. The static template operations are defined in Windows.h (include it to
// call them).
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Template.h"
#include "toolkit/UI/WindowOrientation.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <typeinfo>

namespace KestruneTools::UI {

class Windows;

class Window : public engine::Component {
public:
    // Values of the template.
    bool closeOthers = true;                                // showing it hides the other shown windows
    WindowOrientation orientation = WindowOrientation::Both;  // the orientation it is made for

    // Designers bind close buttons to it: hides the window.
    virtual void OnClosePressed();
    // The window's own active flag.
    virtual bool shown() const;
    // Showing with closeOthers hides the manager's other shown windows first.
    virtual void SetShown(bool value);

    // The listed window of exactly class T that fits the orientation; null when none.
    template <class T>
    static T* Get();
    // The listed window of class T (or derived) that fits the orientation, else a copy of
    // `windowTemplate` (when given); then shown. Null (logged) when there is neither.
    template <class T>
    static T* Show(const engine::TemplateAsset& windowTemplate = nullptr);
    // Finds the window of class T (or derived) now, then shows it getDelay(window) seconds of
    // real time later (unaffected by the time scale). Returns at once; the wait runs on the
    // manager as a routine. No window, or a delay that is not a number, is logged.
    template <class T>
    static void ShowWithDelay(std::function<float(T&)> getDelay);
    template <class T>
    static void ShowWithDelay(float delay);

private:
    static void ShowWithDelayFound(Window* window, std::function<float(Window&)> getDelay, const std::type_info& type);

    BOOST_DESCRIBE_CLASS(Window, (engine::Component), (closeOthers, orientation), (), ())
};

}  // namespace KestruneTools::UI
