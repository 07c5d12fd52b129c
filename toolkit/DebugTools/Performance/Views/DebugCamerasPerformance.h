#pragma once
// Switches one camera of the loaded scenes on or off (see DebugEnabledSwitchView): "{0}
// cameras, {1} enabled".
#include "toolkit/DebugTools/Performance/Views/DebugEnabledSwitchView.h"

namespace KestruneTools::DebugTools {

class DebugCamerasPerformance : public DebugEnabledSwitchView {
protected:
    std::vector<engine::Component*> Collect() const override;
    std::string Things() const override { return "cameras"; }
    std::string Title() const override { return "Camera"; }
};

}  // namespace KestruneTools::DebugTools
