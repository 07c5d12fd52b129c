/*
 * Keeps toggles and their groups in step, so that switching one toggle on switches the others of
 * its group off. A toggle joins a group while it is active and enabled, and registeredIn_
 * remembers which group's list holds it. Changes pass through Toggle::Set, which asks the group's
 * rule, stores the state and then lets the group switch the rest off.
 */
#include "platform/ui/Toggle.h"

namespace ui {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
    // Works on a copy, since handlers run by Set may enable or disable toggles and so change
    // toggles_ during the loop.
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
    // Without this, Set would refuse to switch off the last toggle that is on.
    allowSwitchOff = true;
    const std::vector<Toggle*> list = toggles_;
    for (Toggle* t : list) t->Set(false, sendCallback);
    allowSwitchOff = keep;
}

void ToggleGroup::OnDestroy() {
    // Toggles that outlive the group must not call back into it when they are disabled later.
    for (Toggle* t : toggles_) t->registeredIn_ = nullptr;
    toggles_.clear();
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group.get());
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (registeredIn_) registeredIn_->UnregisterToggle(*this);
    registeredIn_ = nullptr;
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (registeredIn_) registeredIn_->UnregisterToggle(*this);
    registeredIn_ = nullptr;
}

void Toggle::Update() {
    Selectable::Update();
    // The group may have been set or changed in the template or by code.
    if (group.get() != registeredIn_) SetGroup(group.get());
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (registeredIn_ && registeredIn_ != newGroup) registeredIn_->UnregisterToggle(*this);
    registeredIn_ = nullptr;
    group = newGroup;
    if (newGroup && isActiveAndEnabled()) {
        // Registration comes before the notice: the others may switch off only if they find this
        // toggle, already on, in the list.
        newGroup->RegisterToggle(*this);
        registeredIn_ = newGroup;
        if (isOn) newGroup->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool on, bool sendCallback) {
    if (isOn == on) return;
    ToggleGroup* g = registeredIn_;
    if (g && !on && !g->allowSwitchOff && isActiveAndEnabled()) {
        // The last one on stays on unless another took over.
        bool another = false;
        for (Toggle* t : g->toggles_)
            if (t != this && t->isOn) another = true;
        if (!another) return;
    }
    // Stored before the group is told, for the same reason. With A on and B being set, A's own Set
    // finds B on and lets go, so A's handlers run before B's.
    isOn = on;
    if (g && on) g->NotifyToggleOn(*this, sendCallback);
    ShowGraphic();
    if (sendCallback) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

}  // namespace ui
