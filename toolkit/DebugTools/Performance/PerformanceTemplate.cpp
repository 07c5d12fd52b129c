/*
 * Reads the shown count of one template name; find keeps an unknown name, which yields 0, from
 * being added.
 */
#include "toolkit/DebugTools/Performance/PerformanceTemplate.h"

namespace KestruneTools::DebugTools {

int PerformanceTemplate::GetCount(const std::string& templateName) {
    const auto& counts = shownCounts();
    const auto it = counts.find(templateName);
    return it == counts.end() ? 0 : it->second;
}

}  // namespace KestruneTools::DebugTools
