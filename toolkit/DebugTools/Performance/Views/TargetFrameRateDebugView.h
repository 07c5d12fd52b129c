#pragma once
// The "EDITOR_TOOLS" item of the "common" tab: the target frame rate, vertical sync, the
// resolution lists and the canvas size. Creating the panel makes sure the performance manager
// exists.
#include "toolkit/DebugTools/Panel/KRTModuleDebugPanel.h"
#include "toolkit/DebugTools/Performance/PerformanceBudgetManager.h"
#include "toolkit/DebugTools/Performance/Views/DebugShowResolution.h"
#include "toolkit/DebugTools/Performance/Views/ResolutionsDropdown.h"
#include "toolkit/DebugTools/Performance/Views/ResolutonView.h"
#include "toolkit/DebugTools/Performance/Views/TargetFrameRateView.h"
#include "toolkit/DebugTools/Performance/Views/VSyncView.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace KestruneTools::DebugTools {

class TargetFrameRateDebugView : public KRTModuleDebugPanel {
public:
    std::string module() const override { return "EDITOR_TOOLS"; }
    std::string tab() const override { return CommonTab; }
    void OnDebugPanelAwake() override { PerformanceBudgetManager::instance(); }

    TargetFrameRateView frameRate;
    VSyncView vSync;
    ResolutonView resolution;
    ResolutionsDropdown displayModes;
    DebugShowResolution canvasSize;

    BOOST_DESCRIBE_CLASS(TargetFrameRateDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;
    void OnEnablePlaying() override;
    void UpdatePlaying() override;

private:
    std::vector<DebugItemPart*> parts();
};

}  // namespace KestruneTools::DebugTools
