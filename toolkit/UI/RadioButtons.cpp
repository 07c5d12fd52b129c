/*
 * Keeps a set of toggles to one choice at most. SetOnToggleInd writes the state to the toggles,
 * and OnToggleChanged turns a user's change into a new index, applies it and raises the event.
 */
#include "toolkit/UI/RadioButtons.h"

#include "platform/base/Log.h"
#include "platform/ui/Widgets/Toggle.h"

namespace KestruneTools::UI {

void RadioButtons::InitIfNeeded() {
    if (inited) return;
    // Set first because SetOnToggleInd calls back into InitIfNeeded, which would otherwise recurse
    // without end.
    inited = true;
    initing = true;
    SetOnToggleInd(startInd);
    const engine::Ref<RadioButtons> self(this);
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i) {
        if (!toggles[i]) continue;
        toggles[i]->onValueChanged.Add(self, [this, i](bool isOn) { OnToggleChanged(i, isOn); });
    }
    initing = false;
}

int RadioButtons::onToggleInd() {
    InitIfNeeded();
    return onToggleInd_;
}

void RadioButtons::SetOnToggleInd(int value) {
    InitIfNeeded();
    const int count = static_cast<int>(toggles.size());
    if (value < -1 || value >= count) {
        engine::Log::Error("RadioButtons on '{0}': index {1} outside -1..{2}; no toggle is on", name(), value,
                           count - 1);
        value = -1;
    }
    // During initialisation a start index of -1 equals the current value but must still switch off
    // toggles the template left on.
    if (value == onToggleInd_ && !initing) return;
    onToggleInd_ = value;
    // SetIsOn can call OnToggleChanged; the flag keeps those changes from being taken for the
    // user's.
    programChange = true;
    for (int i = 0; i < count; ++i)
        if (toggles[i]) toggles[i]->SetIsOn(i == value);
    programChange = false;
}

void RadioButtons::OnToggleChanged(int ind, bool isOn) {
    if (programChange) return;
    int next = onToggleInd_;
    if (ind == onToggleInd_) {
        if (!isOn) next = -1;
    } else if (isOn) {
        next = ind;
    }
    SetOnToggleInd(next);
    onToggleIndChanged.Invoke(next);
}

}  // namespace KestruneTools::UI
