/*
 * Checks that the enum helpers list described enumerators by their unsigned value, whatever the
 * order of declaration, and that random picks can reach each one.
 */
#include "toolkit/core/Utils/EnumUtils.h"

#include "platform/base/Random.h"

#include <boost/describe/enum.hpp>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace KestruneTools {
namespace {

enum class Mixed { Second = 2, Minus = -1, Zero = 0, First = 1 };
BOOST_DESCRIBE_ENUM(Mixed, Second, Minus, Zero, First)

TEST(EnumUtils, ValuesAscendAsUnsignedAndRandomPicksCoverThem) {
    // Read as unsigned, -1 becomes the largest value, so Minus comes after Second.
    EXPECT_EQ(Utils::EnumValues<Mixed>(), (std::vector<Mixed>{Mixed::Zero, Mixed::First, Mixed::Second, Mixed::Minus}));
    std::vector<Mixed> walked;
    Utils::ForEach<Mixed>([&](Mixed m) { walked.push_back(m); });
    EXPECT_EQ(walked, Utils::EnumValues<Mixed>());
    engine::Random::Seed(1);
    std::set<Mixed> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(Utils::RandomEnumElement<Mixed>());
    }
    // Missing one of four values in 100 even draws is practically impossible.
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace KestruneTools
