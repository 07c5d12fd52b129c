#pragma once
// Ties a toggle to an action: the action runs at once with the toggle's state, then with the
// new state on every change. The toggle must outlive the bind's subscription (both usually
// belong to one item).
#include "toolkit/DebugTools/Panel/DebugToggle.h"

#include <functional>

namespace KestruneTools {

class ToggleBind {
public:
    ToggleBind(DebugToggle& toggle, std::function<void(bool)> action) : toggle_(&toggle), action_(std::move(action)) {
        if (action_) {
            action_(toggle.isOn());
            toggle.onValueChanged.Add(action_);
        }
    }

    DebugToggle& toggle() const { return *toggle_; }
    bool isOn() const { return toggle_->isOn(); }

private:
    DebugToggle* toggle_;
    std::function<void(bool)> action_;
};

}  // namespace KestruneTools
