/*
 * Fixes the exact text and rounding of the number, money, percent and time formatters. They rest
 * on two conversions tested first: truncation to int, which yields INT_MIN for anything out of
 * range, and rounding with halves to even. The later tables show how those rules surface in the
 * text, for instance as -2147483648 for large negative amounts.
 */
#include "toolkit/core/Utils/MathUtils.h"
#include "toolkit/core/Utils/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace KestruneTools {
namespace {

using namespace Utils;

// The range check concerns the truncated value: 2147483647.9 still fits, 2147483648.0 does not.
// INT_MIN is also a valid result, so a caller cannot tell -2147483648.0 from a failed conversion.
TEST(FloatToInt, TruncatesAndGivesIntMinOutsideTheRange) {
    struct Case {
        double v;
        std::int32_t want;
    };
    const Case cases[] = {
        {0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {2147483647.0, INT_MAX},
        {2147483647.9, INT_MAX},
        {2147483648.0, INT_MIN},
        {-2147483648.0, INT_MIN},
        {-2147483648.9, INT_MIN},
        {-2147483649.0, INT_MIN},
        {1e300, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MIN},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
        {std::nan(""), INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToInt(c.v), c.want) << c.v;
    }
}

TEST(Rounding, HalvesGoToEven) {
    struct Case {
        double v;
        double want;
    };
    const Case cases[] = {
        {0.5, 0.0},
        {1.5, 2.0},
        {2.5, 2.0},
        {-0.5, 0.0},
        {-1.5, -2.0},
        {-2.5, -2.0},
        {2.4, 2.0},
        {2.6, 3.0},
        {-2.6, -3.0},
        // floor(x + 0.5) would give 1 here, and 2^52 + 2 for the odd integer below.
        {0.49999999999999994, 0.0},
        {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        // The comparison treats -0.0 and 0.0 as equal, so the sign of a rounded -0.5 is not
        // checked.
        EXPECT_EQ(RoundHalfEven(c.v), c.want) << c.v;
    }
    EXPECT_EQ(RoundToInt(3e9), INT_MIN);
    EXPECT_EQ(RoundToInt(2147483647.4), INT_MAX);
}

// Suffixes start at 10000, tested before rounding, so 9999.5 prints as a plain 10000. Scaled
// values keep four significant digits with halves to even: 12.345 becomes 12.34 and 12.355 becomes
// 12.36. Rounding up does not move to the next suffix, hence 1000K for 999999. Negative amounts
// get no suffix, and beyond the last suffix the number itself grows, as in 2000TTTT.
TEST(NumberFormat, ToStringWithSuffixes) {
    struct Case {
        double v;
        const char* text;
    };
    const Case cases[] = {
        {2.5, "2"},
        {3.5, "4"},
        {-2.5, "-2"},
        {9999.4, "9999"},
        {9999.5, "10000"},
        {10000, "10K"},
        {12345, "12.34K"},
        {12355, "12.36K"},
        {99999, "100K"},
        {123456, "123.5K"},
        {999999, "1000K"},
        {1000000, "1M"},
        {1234567, "1.235M"},
        {2.5e12, "2.5T"},
        {1e15, "1aa"},
        {1e36, "1ai"},
        {1e39, "1ak"},
        {1.5e48, "1.5TTTT"},
        {-123456, "-123456"},
        {-1e12, "-2147483648"},
        {-1e300, "-2147483648"},
        {2e51, "2000TTTT"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToStringWithSuffixes(c.v), c.text) << c.v;
    }
    EXPECT_EQ(ToShownMoney(12345), "$12.34K");
    EXPECT_EQ(ToShownMoney(12345.0, false), "12.34K");
}

TEST(NumberFormat, PercentsTruncateInTheirOwnPrecision) {
    // In float the product 0.29f * 100 rounds to exactly 29, while in double it stays just below
    // and truncates to 28. Routing floats through double would change the shown text.
    EXPECT_EQ(ToShownPercents(0.29f), "29%");
    EXPECT_EQ(ToShownPercents(0.29), "28%");
    EXPECT_EQ(ToShownPercents(-0.055), "-5%");
    EXPECT_EQ(ToShownPercents(std::nan("")), "-2147483648%");
}

// Decimals are an upper limit, since trailing zeros are dropped: 12.0 with three gives 12. A value
// that rounds to zero loses its minus sign.
TEST(NumberFormat, ToStringRoundsToDecimals) {
    struct Case {
        double v;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {12.345, 2, "12.34"},
        {12.3, 2, "12.3"},
        {12.0, 3, "12"},
        {2.5, 0, "2"},
        {-0.4, 0, "0"},
        {0.1 + 0.2, 15, "0.3"},
        {1234567.891, 1, "1234567.9"},
        {1e20, 2, "1E+20"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.v, c.decimals), c.text) << c.v;
    }
    EXPECT_EQ(ToString(0.5f, 1), "0.5");
    // Accepted decimals run from 0 to 15, and these two calls sit just outside.
    EXPECT_THROW(ToString(1.0, -1), std::invalid_argument);
    EXPECT_THROW(ToString(1.0, 16), std::invalid_argument);
}

TEST(NumberFormat, SplitTime) {
    // A year counts as 365 days and a month as 30: 31536000 + 2592000 + 3 * 86400 = 34387200.
    EXPECT_EQ(SplitTime(34387200), (TimeSplit{1, 1, 3, 0, 0, 0}));
    EXPECT_EQ(SplitTime(90061), (TimeSplit{0, 0, 1, 1, 1, 1}));
    // Each part carries the sign of the input.
    EXPECT_EQ(SplitTime(-65), (TimeSplit{0, 0, 0, 0, -1, -5}));
    const TimeSplit inf = SplitTime(std::numeric_limits<float>::infinity());
    EXPECT_EQ(inf.years, INT_MIN);
    EXPECT_EQ(inf.seconds, INT_MIN);
}

// The long text stops at the first zero unit after the leading one, so 3605 reads 1 h, and with
// days present it goes no further than hours. Its m stands for both months and minutes. The short
// text begins at the largest non-zero unit, but at least at minutes, and does not pad: 65 is 1:5.
TEST(NumberFormat, ShownTimes) {
    struct Case {
        float seconds;
        const char* longText;
        const char* shortText;
    };
    // The largest inputs exceed 2^24, where a float no longer holds every whole second; these
    // multiples of 86400 are exact.
    const Case cases[] = {
        {0, "0 s", "0:0"},
        {45, "45 s", "0:45"},
        {65, "1 m 5 s", "1:5"},
        {120, "2 m", "2:0"},
        {3600, "1 h", "1:0:0"},
        {3605, "1 h", "1:0:5"},
        {3720, "1 h 2 m", "1:2:0"},
        {3725, "1 h 2 m 5 s", "1:2:5"},
        {86400, "1 d", "1:0:0:0"},
        {90061, "1 d 1 h", "1:1:1:1"},
        {2592000, "1 m", "1:0:0:0:0"},
        {2592000 + 86400, "1 m 1 d", "1:1:0:0:0"},
        {31536000, "1 y", "1:0:0:0:0:0"},
        {31536000 + 3 * 86400, "1 y", "1:0:3:0:0:0"},
        {34128000, "1 y 1 m", "1:1:0:0:0:0"},
        {34387200, "1 y 1 m 3 d", "1:1:3:0:0:0"},
        {-65, "-1 m -5 s", "-1:-5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToShownTime(c.seconds), c.longText) << c.seconds;
        EXPECT_EQ(ToShownTimeShort(c.seconds), c.shortText) << c.seconds;
    }
}

}  // namespace
}  // namespace KestruneTools
