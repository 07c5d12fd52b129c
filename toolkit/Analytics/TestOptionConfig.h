#pragma once
// One option of an A/B test: the suffix of its name and its weight.
#include <boost/describe/class.hpp>

#include <string>

namespace KestruneTools::Analytics {

struct TestOptionConfig {
    std::string optionSuffix;
    int optionMass = 1;
};
BOOST_DESCRIBE_STRUCT(TestOptionConfig, (), (optionSuffix, optionMass))

}  // namespace KestruneTools::Analytics
