#include "game/App/Windows/Viv3AWindow.h"

namespace Brodix {

void Viv3AWindow::Show() {
    _buttonPressed = false;
    ++showings_;
    Closed.Clear();
}

void Viv3AWindow::Close() {
    SetShown(false);
    const std::uint64_t showing = showings_;
    if (!Closed.empty()) Closed.Invoke();
    // A handler that showed the window again has cleared the old handlers itself; what it
    // subscribed belongs to the new showing.
    if (showings_ == showing) Closed.Clear();
}

bool Viv3AWindow::TryPressButton() {
    if (_buttonPressed) return false;
    _buttonPressed = true;
    return true;
}

bool Viv3AWindow::ResetButtonPressed() {
    _buttonPressed = false;
    return false;
}

}  // namespace Brodix
