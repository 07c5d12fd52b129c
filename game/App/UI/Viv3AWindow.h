#pragma once
// Base of every game window (menu, closet, result, offer, skins, store, get-coins, new-skin,
// rate-us and no-internet windows). It adds to the toolkit's Window a `Closed` event for the
// screen flow and a one-press guard that a window's buttons share.
//
// Closing: Close() hides the window, runs the `Closed` handlers once and removes them, so each
// flow step subscribes afresh:
//   window.ShowWindow();
//   window.SubscribeOnClosed([this] { OnWindowClosed(); });
// Showing: Show() clears the guard and drops every `Closed` handler still held from an earlier
// step (a window hidden without Close, by another window's closeOthers or by its close
// button, keeps its handlers until then), so a window shown again never runs an old step's
// handler. A derived window calls the base's Show first, then fills and shows itself.
//
// A handler that subscribes to the closing window from inside `Closed` is removed with the
// others and never runs; a handler that shows the window again starts a new step, whose own
// subscriptions are kept.
#include "platform/engine/Scene/Event.h"
#include "toolkit/UI/Window.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>

namespace Brodix::UI {

class Viv3AWindow : public KestruneTools::UI::Window {
public:
    engine::Event<> Closed;

    // Clears the guard and the `Closed` handlers. Windows override it to clear their result
    // flags, fill their content and make themselves shown.
    virtual void Show();
    // Hides the window, runs the `Closed` handlers, then removes them (unless a handler showed
    // the window again: the handlers of that new showing stay).
    virtual void Close();

    void ShowWindow() { Show(); }
    engine::EventHandle SubscribeOnClosed(std::function<void()> action) { return Closed.Add(std::move(action)); }
    void UnubscribeOnClosed(engine::EventHandle handle) { Closed.Remove(handle); }
    void ClearOnClosedInvocationList() { Closed.Clear(); }

    // False while the guard is set; else sets it and returns true.
    bool TryPressButton();
    // Clears the guard; returns false.
    bool ResetButtonPressed();
    bool buttonPressed() const { return _buttonPressed; }
    // Counts the showings; a completion that remembers it can tell a later showing apart.
    std::uint64_t showingNumber() const { return showings_; }

protected:
    bool _buttonPressed = false;  // the one-press guard

private:
    std::uint64_t showings_ = 0;

    BOOST_DESCRIBE_CLASS(Viv3AWindow, (KestruneTools::UI::Window), (), (), ())
};

}  // namespace Brodix::UI
