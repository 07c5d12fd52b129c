#pragma once
// A dropdown of the vertical sync counts ("Don't VSync", "VSync 1" .. "VSync 4") showing the
// screen's current count; a choice sets it (engine::Screen) and logs
// "change vSyncCount from {0} to {1}".
#include "toolkit/DebugTools/Panel/DebugDropdown.h"
#include "toolkit/DebugTools/Performance/Views/DebugItemPart.h"

namespace KestruneTools::DebugTools {

class VSyncView : public DebugItemPart {
public:
    DebugDropdown* view = nullptr;

    void Awake(DebugPanelItemView& owner) override;
    void OnValueChanged(int index);
};

}  // namespace KestruneTools::DebugTools
