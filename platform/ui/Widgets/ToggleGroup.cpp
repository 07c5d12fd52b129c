/*
 * Switches or queries toggles through a duplicate-free list kept in registration order; every
 * change of state goes through Toggle::Set, with sendCallback passed on to it.
 */
#include "platform/ui/Widgets/ToggleGroup.h"

#include "platform/ui/Widgets/Toggle.h"

#include <algorithm>

namespace ui {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
    // Walks a copy, because a handler run by Set may register or unregister toggles and so
    // invalidate iterators into toggles_.
    const std::vector<Toggle*> list = toggles_;
    for (Toggle* t : list)
        if (t != &on && t->isOn) t->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Toggle* t : toggles_)
        if (t->isOn) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;
    const std::vector<Toggle*> list = toggles_;
    for (Toggle* t : list) t->Set(false, sendCallback);
    allowSwitchOff = keep;
}

void ToggleGroup::OnDestroy() {
    // Clears each toggle's back pointer, so that none still points at this group once it is gone.
    for (Toggle* t : toggles_) t->registeredIn_ = nullptr;
    toggles_.clear();
}

}  // namespace ui
