#pragma once
// Marks the instances of a budgeted template: while the game runs, every enabled
// PerformanceTemplate counts in shownCounts under its templateName (+1 when enabled, -1 when
// disabled), which the budget checks and the performance tab read.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>

#include <map>
#include <string>

namespace KestruneTools::DebugTools {

class PerformanceTemplate : public engine::Component {
public:
    std::string templateName;

    // Enabled instances per template name, in name order.
    static std::map<std::string, int>& shownCounts() {
        static std::map<std::string, int> counts;
        return counts;
    }
    static int GetCount(const std::string& templateName);
    void ChangeCount(int delta) { shownCounts()[templateName] += delta; }

    BOOST_DESCRIBE_CLASS(PerformanceTemplate, (), (templateName), (), ())

protected:
    void OnEnable() override { ChangeCount(1); }
    void OnDisable() override { ChangeCount(-1); }
};

}  // namespace KestruneTools::DebugTools
