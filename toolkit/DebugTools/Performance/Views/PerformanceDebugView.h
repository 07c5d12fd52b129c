#pragma once
// The debug panel's whole "Performance" tab: the frame-rate counter, the budget and load
// simulation view, the device statistics, the camera, canvas, controller and component
// switches, and the debug sleep. Creating the panel makes sure the performance manager exists.
#include "toolkit/DebugTools/Panel/KRTModuleDebugPanel.h"
#include "toolkit/DebugTools/Performance/PerformanceBudgetManager.h"
#include "toolkit/DebugTools/Performance/Views/DebugCamerasPerformance.h"
#include "toolkit/DebugTools/Performance/Views/DebugCanvasPerformance.h"
#include "toolkit/DebugTools/Performance/Views/DebugComponentsPerformance.h"
#include "toolkit/DebugTools/Performance/Views/DebugControllersPerformance.h"
#include "toolkit/DebugTools/Performance/Views/DebugSleepsView.h"
#include "toolkit/DebugTools/Performance/Views/PerformanceBudgetDebugView.h"
#include "toolkit/DebugTools/Performance/Views/PerformanceStatsView.h"
#include "toolkit/DebugTools/Performance/Views/ShowFPS.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace KestruneTools::DebugTools {

class PerformanceDebugView : public KRTModuleDebugPanel {
public:
    std::string module() const override { return "DEBUG_PERFORMANCE"; }
    std::string tab() const override { return "Performance"; }
    bool wholeTab() const override { return true; }
    void OnDebugPanelAwake() override { PerformanceBudgetManager::instance(); }

    ShowFPS fps;
    PerformanceBudgetDebugView budget;
    PerformanceStatsView stats;
    DebugCamerasPerformance cameras;
    DebugCanvasPerformance canvases;
    DebugControllersPerformance controllers;
    DebugComponentsPerformance components;
    DebugSleepsView sleeps;

    BOOST_DESCRIBE_CLASS(PerformanceDebugView, (), (), (), ())

protected:
    void AwakePlaying() override;
    void Start() override;
    void OnEnablePlaying() override;
    void UpdatePlaying() override;

private:
    std::vector<DebugItemPart*> parts();
};

}  // namespace KestruneTools::DebugTools
