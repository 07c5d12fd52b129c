#pragma once
// Switches one root canvas of the loaded scenes on or off (see DebugEnabledSwitchView); canvases
// whose object's name contains "Template" are left out: "{0} canvases, {1} enabled".
#include "toolkit/DebugTools/Performance/Views/DebugEnabledSwitchView.h"

namespace KestruneTools::DebugTools {

class DebugCanvasPerformance : public DebugEnabledSwitchView {
protected:
    std::vector<engine::Component*> Collect() const override;
    std::string Things() const override { return "canvases"; }
    std::string Title() const override { return "Canvas"; }
};

}  // namespace KestruneTools::DebugTools
