#pragma once
// A scripted finger for the game's scripted players and tests: it presses a button the way a
// person's finger does, through engine::Input (Began at the button's centre in one frame,
// Ended in a later one), so the press goes through the event system's raycast, the button's
// interactable state and every window on top of it, exactly as a touch would. It never calls
// a button's handler itself.
//
//   finger.Press("NoThanks");                    // the shown window's (or the HUD's) button
//   finger.Press("Play", "BrodixMainMenuWindow"); // only inside that window
//   finger.Drag(from, to, 20);                   // Began, 20 Moved steps, Ended
//
// Buttons are found by their scene object's name among the window manager's shown windows
// and then in the in-level interface (the core game view's object). CanPress answers whether
// the button is there, active, interactable and the top-most thing under its centre.
//
// One gesture at a time: while a press or drag is under way (busy) a new one is refused. The
// component advances its gesture once per frame in its Update; it owns nothing but the
// gesture's state and holds the finger id it injects (0 unless told otherwise).
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Button;
}

namespace Brodix::Autoplay {

class ScriptedFinger : public engine::Component {
public:
    // The finger id the gestures inject (touches are ids from 0; -1 is the mouse).
    int fingerId = 0;

    // The active button of that object name, in a shown window whose object is named `window`
    // (any shown window when empty), else (with no window named) in the in-level interface;
    // null when there is none.
    static ui::Button* FindButton(std::string_view button, std::string_view window = {});
    // The button is there, active, interactable and a finger on its centre would reach it.
    static bool CanPress(std::string_view button, std::string_view window = {});
    // The centre of the button's rectangle in screen pixels.
    static glm::vec2 Centre(const ui::Button& button);

    // Puts the finger down on the button's centre now and lifts it in the next frame. False
    // (nothing injected) while busy or when the button cannot be pressed.
    bool Press(std::string_view button, std::string_view window = {});
    // A press at a screen point (lifted in the next frame); false while busy.
    bool Tap(glm::vec2 point);
    // Down at `from`, `steps` moves to `to` one per frame, then lifted; false while busy.
    bool Drag(glm::vec2 from, glm::vec2 to, int steps);

    // A gesture is under way (the finger is down or about to be lifted).
    bool busy() const { return !pending_.empty(); }
    // Presses made since creation (a drag counts as none).
    int presses() const { return presses_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Step {
        int phase;  // engine::TouchPhase
        glm::vec2 at;
    };
    void Begin(glm::vec2 at);

    std::vector<Step> pending_;  // injected one per frame, in order
    glm::vec2 last_{0.0f};
    bool down_ = false;
    int presses_ = 0;
};

}  // namespace Brodix::Autoplay
