#pragma once
// An on/off switch of a debug panel item. SetIsOn changes the state and raises
// onValueChanged with the new state when it changed (a press of the player goes through it);
// SetIsOnWithoutNotify is for re-reading a bound value. `radio` only changes the look (a
// round button for a member of an exclusive group). A toggle that is not `interactable` is
// drawn greyed out, takes no press of the player and ignores SetIsOn (SetIsOnWithoutNotify
// still sets what it shows).
#include "platform/engine/Scene/Event.h"
#include "toolkit/DebugTools/Panel/DebugControl.h"

namespace KestruneTools {

class DebugToggle : public DebugControl {
public:
    explicit DebugToggle(std::string caption = {}) : DebugControl(Kind::Toggle, std::move(caption)) {}

    bool radio = false;
    bool interactable = true;
    engine::Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) {
        if (!interactable || on == isOn_) return;
        isOn_ = on;
        onValueChanged.Invoke(on);
    }
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    // A press of the player: flips the state, unless the toggle is not interactable.
    void Press() {
        if (interactable) SetIsOn(!isOn_);
    }

private:
    bool isOn_ = false;
};

}  // namespace KestruneTools
