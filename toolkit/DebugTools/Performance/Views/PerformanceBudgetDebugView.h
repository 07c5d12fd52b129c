#pragma once
// The budget and load-simulation view: the shown count of every budgeted template against its
// budget and simulated count, the calibrated CPU speed, the frame rate and frame time, the CPU
// items a frame spends against the budget and the simulated spending; inputs to set a
// template's simulated count (or, for the name "CPU" in any case, the simulated CPU items),
// to simulate every template at its budget, and to set the simulated instances' distance.
//
// At creation it runs the one-second CPU calibration when the speed is not known yet. The
// counts typed in are bounded (DebugPerformanceSettings); a text that is not a number is
// logged and changes nothing. The changes last for the run.
#include "toolkit/DebugTools/Panel/DebugButton.h"
#include "toolkit/DebugTools/Panel/DebugInputField.h"
#include "toolkit/DebugTools/Panel/DebugLabel.h"
#include "toolkit/DebugTools/Performance/Views/DebugItemPart.h"
#include "toolkit/DebugTools/Performance/Views/ShowFPS.h"

#include <string>

namespace KestruneTools::DebugTools {

class PerformanceBudgetDebugView : public DebugItemPart {
public:
    ShowFPS* fps = nullptr;
    DebugLabel* stateLabel = nullptr;
    DebugInputField* templateNameInput = nullptr;
    DebugInputField* templateSimulatedCountInput = nullptr;
    DebugInputField* templateSimulatedDistanceInput = nullptr;
    std::string shownStateString;

    void Awake(DebugPanelItemView& owner) override;
    void OnEnable() override { UpdateShownState(); }
    void Update() override;

    void UpdateShownState();
    // 1000 / fpsFloat; 0 while no frame rate is known (0 frames per second).
    float GetFrameMS() const;
    // The label's text for this frame.
    std::string StateText() const;

    void OnApplySimulatedCountPressed();
    void OnSimulateAllBudgetTemplates();
    void OnApplySimulatedTemplatesDist();
};

}  // namespace KestruneTools::DebugTools
