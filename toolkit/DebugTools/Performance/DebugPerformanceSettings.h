#pragma once
// The shared performance settings (content/settings/DebugPerformanceSettings.json): whether the
// budgets are checked every frame (Develop build mode only), the budgets per template and for
// CPU items per frame, and the artificial load (CPU items spent per frame, extra template
// instances in front of the main camera). Changes made from the debug panel last for the run.
//
// Bounds: the simulated spending is at most kMaxSimulatedSpending items per frame and a
// template's simulated count at most kMaxSimulatedCount (a typo must not make every frame take
// minutes); the setters clamp, log what they did and return the value kept.
#include "toolkit/DebugTools/Performance/PerformanceTemplateBudget.h"
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace KestruneTools::DebugTools {

class DebugPerformanceSettings : public SettingsScriptable<DebugPerformanceSettings> {
public:
    // About 100 ms of a desktop's time per frame.
    static constexpr std::int64_t kMaxSimulatedSpending = 20000;
    static constexpr int kMaxSimulatedCount = 1000;

    bool performanceBudgetTracking = false;
    std::vector<PerformanceTemplateBudget> templatesBudget;
    std::int64_t CPUPerformanceSimulatedSpending = 0;  // CPU items spent artificially every frame
    float templatesSimulationDisp = 0.1f;              // spread of simulated instances (share of the distance)
    float templatesSimulationDist = 10.0f;             // distance of simulated instances in front of the camera
    // Template resources ("templates/Debug/Ball") carrying a PerformanceTemplate; simulated
    // instances are made from the one whose templateName matches a budget entry.
    std::vector<std::string> performanceTemplatesForSimulation;
    std::int64_t CPUPerformanceBudget = 0;  // CPU items per frame the game may spend

    // (budgetCount, simulatedCount) of the first entry named exactly `templateName`; (0, 0)
    // without one.
    std::pair<int, int> GetTemplateSettings(const std::string& templateName) const;
    int GetBudget(const std::string& templateName) const { return GetTemplateSettings(templateName).first; }
    // The first entry named exactly so; null without one.
    PerformanceTemplateBudget* FindBudget(const std::string& templateName);

    // Clamped into 0..kMaxSimulatedSpending (logged when clamped); returns the value kept.
    std::int64_t SetSimulatedSpending(std::int64_t items);
    // Clamped into 0..kMaxSimulatedCount (logged when clamped); returns the value kept.
    static int BoundSimulatedCount(int count);

    BOOST_DESCRIBE_CLASS(DebugPerformanceSettings, (),
                         (performanceBudgetTracking, templatesBudget, CPUPerformanceSimulatedSpending,
                          templatesSimulationDisp, templatesSimulationDist, performanceTemplatesForSimulation,
                          CPUPerformanceBudget),
                         (), ())
};

}  // namespace KestruneTools::DebugTools
