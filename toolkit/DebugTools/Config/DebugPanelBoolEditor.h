#pragma once
// A switch of the config editor: a change stores at once, and the toggle then shows the stored
// value.
#include "toolkit/DebugTools/Config/DebugPanelParamEditor.h"
#include "toolkit/DebugTools/Panel/DebugToggle.h"

namespace KestruneTools {

class DebugPanelBoolEditor : public DebugPanelParamEditor<bool> {
public:
    DebugToggle toggle;

    void Show() override { toggle.SetIsOnWithoutNotify(Get().value_or(false)); }
    DebugControl& control() override { return toggle; }

protected:
    void Subscribe() override {
        toggle.onValueChanged.Add([this](bool on) {
            Set(on);
            Show();
        });
    }
};

}  // namespace KestruneTools
