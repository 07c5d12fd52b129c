#pragma once
// Tells an ad completion whether the showing of a window it was asked from is still on screen.
// A window starts a new showing each time it is shown and ends it when it is hidden; a
// completion captures the showing's number and does nothing once that showing has ended, so a
// late answer from the SDK after the window closed (or was shown afresh) changes nothing.
//   const auto showing = showing_.current();
//   LevelLinks::Interstitial({this, [this, showing] { if (showing_.Is(showing)) Close(); }}, ...);
// Owned by value by the window it serves.
#include <cstdint>

namespace Brodix::UI {

class WindowShowing {
public:
    void Begin() { ++id_; }
    void End() { ++id_; }
    std::uint64_t current() const { return id_; }
    bool Is(std::uint64_t id) const { return id == id_; }

private:
    std::uint64_t id_ = 0;
};

}  // namespace Brodix::UI
