#pragma once
// Whether the game has the focus (the player is looking at it, not at the store page). The
// rate-us window asks it after sending the player to the store; by default the application's
// focus answers, tests hand in their own.
namespace Brodix::UI {

class IFocusSource {
public:
    virtual ~IFocusSource() = default;
    virtual bool hasFocus() const = 0;
};

}  // namespace Brodix::UI
