/*
 * Keeps an on/off state, shows it by enabling a graphic, and coordinates it with an optional
 * group. group is the group wanted, while registeredIn_ is the one actually joined; Update
 * compares them and calls SetGroup when they differ.
 */
#include "platform/ui/Widgets/Toggle.h"

namespace ui {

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
    // group itself is kept, so OnEnable can join it again.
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
    // While inactive, only the wish is stored, and OnEnable registers later. A toggle that is
    // already on announces itself on joining.
    if (newGroup && isActiveAndEnabled()) {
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
    // Written before the group is told, so if the group then switches another toggle off, that
    // toggle's check above finds this one on and lets it go.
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
