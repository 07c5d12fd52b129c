#pragma once
// One A/B test of the switched-off A/B-test module: its name, its options, and the event index
// from which it is always off (-1: never).
#include "toolkit/Analytics/TestOptionConfig.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace KestruneTools::Analytics {

struct TestConfig {
    std::string name;
    int disabledAlwaysEventInd = -1;
    std::vector<TestOptionConfig> options;

    bool enabled() const { return disabledAlwaysEventInd == -1; }
    // name + "_" + the option's suffix; an index outside the options gives the empty text
    // (logged as an error).
    std::string GetOptionName(int optionIndex) const;
    std::string GetOptionName(const TestOptionConfig& option) const { return name + "_" + option.optionSuffix; }
};
BOOST_DESCRIBE_STRUCT(TestConfig, (), (name, disabledAlwaysEventInd, options))

}  // namespace KestruneTools::Analytics
