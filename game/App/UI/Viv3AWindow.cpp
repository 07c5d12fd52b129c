#include "game/App/UI/Viv3AWindow.h"

namespace Brodix::UI {

void Viv3AWindow::Show() {
    _buttonPressed = false;
    // A window shown again while it still holds a handler of an earlier step would take that
    // step a second time at its next close.
    Closed.Clear();
}

void Viv3AWindow::Close() {
    SetShown(false);
    if (Closed.count() > 0) Closed.Invoke();
    Closed.Clear();
}

engine::EventHandle Viv3AWindow::SubscribeOnClosed(std::function<void()> action) {
    return Closed.Add(std::move(action));
}

void Viv3AWindow::UnubscribeOnClosed(engine::EventHandle handle) { Closed.Remove(handle); }

void Viv3AWindow::ClearOnClosedInvocationList() { Closed.Clear(); }

bool Viv3AWindow::TryPressButton() {
    if (_buttonPressed) return false;
    _buttonPressed = true;
    return true;
}

bool Viv3AWindow::ResetButtonPressed() {
    _buttonPressed = false;
    return false;
}

}  // namespace Brodix::UI
