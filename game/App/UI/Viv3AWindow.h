#pragma once
// Base of every game window. It adds to the toolkit's Window a `Closed` event whose handlers
// run once, at the next Close, and are then removed (each step of the screen flow subscribes
// afresh), and a one-press guard that a window's buttons share.
//   window->SubscribeOnClosed([this] { OnWindowClosed(); });  ...  window->Close();
//   if (!TryPressButton()) return;   // a button's handler: a second press does nothing
// A window hidden without Close (another window's closeOthers, SetShown(false), the toolkit's
// close button) keeps its handlers until it is closed or shown again through Show.
#include "platform/engine/Event.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace Brodix::UI {

class Viv3AWindow : public KestruneTools::UI::Window {
public:
    // Raised by Close; its handlers are removed right after.
    engine::Event<> Closed;

    // Base: clears the one-press guard and drops the Closed handlers it still holds (a window
    // hidden under another one and shown again must not take an earlier step twice); subscribe
    // after showing. Windows that fill content override it, call it and make themselves shown.
    virtual void Show();
    // Hides the window, raises Closed, then removes every handler it holds at that moment,
    // handlers added while the handlers ran included.
    virtual void Close();

    engine::EventHandle SubscribeOnClosed(std::function<void()> action);
    void UnubscribeOnClosed(engine::EventHandle handle);
    void ClearOnClosedInvocationList();

    // False while the guard is set; else sets it and answers true.
    bool TryPressButton();
    // Clears the guard; answers false.
    bool ResetButtonPressed();
    bool buttonPressedGuard() const { return _buttonPressed; }

protected:
    bool _buttonPressed = false;

    BOOST_DESCRIBE_CLASS(Viv3AWindow, (KestruneTools::UI::Window), (), (), ())
};

}  // namespace Brodix::UI
