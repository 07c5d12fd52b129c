#pragma once
// One template's budget (DebugPerformanceSettings.templatesBudget): how many instances of the
// template named `templateName` may be shown at once, and how many extra instances to create
// to simulate load.
#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::DebugTools {

struct PerformanceTemplateBudget {
    std::string templateName;
    int budgetCount = 0;     // instances allowed to be shown at once
    int simulatedCount = 0;  // extra instances made for load simulation

    BOOST_DESCRIBE_CLASS(PerformanceTemplateBudget, (), (templateName, budgetCount, simulatedCount), (), ())
};

}  // namespace KestruneTools::DebugTools
