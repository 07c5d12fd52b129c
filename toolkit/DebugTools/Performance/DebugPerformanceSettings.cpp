/*
 * Finds template budgets by linear search on the name and bounds simulated load, logging each
 * value it had to change.
 */
#include "toolkit/DebugTools/Performance/DebugPerformanceSettings.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace KestruneTools::DebugTools {

// The first entry wins among duplicates; an unknown name reads the same as an entry with zero
// counts.
std::pair<int, int> DebugPerformanceSettings::GetTemplateSettings(const std::string& templateName) const {
    for (const PerformanceTemplateBudget& b : templatesBudget)
        if (b.templateName == templateName) return {b.budgetCount, b.simulatedCount};
    return {0, 0};
}

// The pointer leads into templatesBudget itself, so edits through it change the settings.
PerformanceTemplateBudget* DebugPerformanceSettings::FindBudget(const std::string& templateName) {
    for (PerformanceTemplateBudget& b : templatesBudget)
        if (b.templateName == templateName) return &b;
    return nullptr;
}

std::int64_t DebugPerformanceSettings::SetSimulatedSpending(std::int64_t items) {
    // A request of -5 stores and returns 0.
    const std::int64_t kept = std::clamp<std::int64_t>(items, 0, kMaxSimulatedSpending);
    if (kept != items)
        engine::Log::Error("simulated CPU spending {0} is outside 0..{1}; using {2}", items, kMaxSimulatedSpending, kept);
    CPUPerformanceSimulatedSpending = kept;
    return kept;
}

// Unlike SetSimulatedSpending, this stores nothing; the caller must use the returned count.
int DebugPerformanceSettings::BoundSimulatedCount(int count) {
    const int kept = std::clamp(count, 0, kMaxSimulatedCount);
    if (kept != count) engine::Log::Error("simulated count {0} is outside 0..{1}; using {2}", count, kMaxSimulatedCount, kept);
    return kept;
}

}  // namespace KestruneTools::DebugTools
