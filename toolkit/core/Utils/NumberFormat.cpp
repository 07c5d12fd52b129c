/*
 * Turns amounts, fractions and durations into display text. Suffixed amounts and fixed-place
 * decimals are rounded first and then written by FormatGeneral, while percents and small amounts
 * go through an integer. Both time formatters start from SplitTime, which peels whole units off a
 * duration from years down to seconds. Nothing is kept between calls.
 */
#include "toolkit/core/Utils/NumberFormat.h"

#include "toolkit/core/Utils/MathUtils.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <stdexcept>

namespace KestruneTools::Utils {

namespace {

// Callers test std::isfinite first; a finite value would come out as an infinity here.
std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

std::string FormatGeneral(double value) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    if (value == 0.0) {
        return "0";  // also for -0
    }
    // Fifteen digits hide binary noise, so 0.1 + 0.2 gives 0.3; from 1e15 up the text takes an
    // exponent, as in 1E+15.
    return fmt::format("{:.15G}", value);
}

std::string ToStringWithSuffixes(double value) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    if (value < 10000.0) {
        // Far below the int range the result is INT_MIN either way; the guard keeps the
        // narrowing to float inside the float range.
        if (value < -3.0e9) {
            return fmt::format("{0}", INT_MIN);
        }
        // Negative amounts land here too, so -25000 gets no suffix; 2.5 rounds to 2.
        const double narrowed = static_cast<float>(value);
        return fmt::format("{0}", RoundToInt(narrowed));
    }
    constexpr int kSuffixCount = static_cast<int>(std::size(suffixes));
    // For 1234567, e is 6, k is 2 and d is 3, so 1.234567 becomes 1.235 and the text 1.235M. The
    // value is at least 10000 here, so k is at least 1 and k - 1 is a valid index.
    const int e = static_cast<int>(std::floor(std::log10(value)));
    int k = e / 3;
    if (k > kSuffixCount) {
        k = kSuffixCount;  // beyond the table: the largest suffix with a longer mantissa
    }
    const double m = value / std::pow(10.0, 3 * k);
    const int d = 3 - e % 3;
    return FormatGeneral(RoundToDecimals(m, d)) + suffixes[k - 1];
}

std::string ToShownMoney(double amount, bool dollarSign) {
    return dollarSign ? "$" + ToStringWithSuffixes(amount) : ToStringWithSuffixes(amount);
}

std::string ToShownMoney(int amount, bool dollarSign) { return ToShownMoney(static_cast<double>(amount), dollarSign); }

std::string ToShownPercents(float coef) {
    // 0.29f gives 29% because the float product rounds up to 29, whereas the double overload gets
    // just under 29 for 0.29 and truncates to 28%.
    const float percents = coef * 100.0f;
    return fmt::format("{0}%", FloatToInt(percents));
}

std::string ToShownPercents(double coef) { return fmt::format("{0}%", FloatToInt(coef * 100.0)); }

std::string ToString(double amount, int decimalPlaces) {
    if (decimalPlaces < 0 || decimalPlaces > 15) {
        throw std::invalid_argument(fmt::format("decimalPlaces must be 0 to 15, got {0}", decimalPlaces));
    }
    return FormatGeneral(RoundToDecimals(amount, decimalPlaces));
}

// Widening keeps the float's own error, so 0.1f at 15 places reads 0.100000001490116.
std::string ToString(float amount, int decimalPlaces) { return ToString(static_cast<double>(amount), decimalPlaces); }

TimeSplit SplitTime(float seconds) {
    // A year is 365 days and a month 30, so 364 days split into 12 months and 4 days.
    static constexpr std::int32_t kUnits[] = {31536000, 2592000, 86400, 3600, 60};
    std::int32_t parts[5];
    for (int u = 0; u < 5; ++u) {
        const float unit = static_cast<float>(kUnits[u]);
        const std::int32_t q = FloatToInt(seconds / unit);
        // The product is formed in double because q times the unit can exceed the int32 range.
        seconds -= static_cast<float>(static_cast<double>(q) * kUnits[u]);
        parts[u] = q;
    }
    return {parts[0], parts[1], parts[2], parts[3], parts[4], FloatToInt(seconds)};
}

std::string ToShownTime(float seconds) {
    const TimeSplit t = SplitTime(seconds);
    // A zero unit ends the text: 3605 seconds give 1 h, with the 5 seconds dropped.
    if (t.years != 0) {
        if (t.months == 0) {
            return fmt::format("{0} y", t.years);
        }
        return t.days != 0 ? fmt::format("{0} y {1} m {2} d", t.years, t.months, t.days)
                           : fmt::format("{0} y {1} m", t.years, t.months);
    }
    if (t.months != 0) {
        return t.days != 0 ? fmt::format("{0} m {1} d", t.months, t.days) : fmt::format("{0} m", t.months);
    }
    if (t.days != 0) {
        return t.hours != 0 ? fmt::format("{0} d {1} h", t.days, t.hours) : fmt::format("{0} d", t.days);
    }
    if (t.hours != 0) {
        if (t.minutes == 0) {
            return fmt::format("{0} h", t.hours);
        }
        return t.seconds != 0 ? fmt::format("{0} h {1} m {2} s", t.hours, t.minutes, t.seconds)
                              : fmt::format("{0} h {1} m", t.hours, t.minutes);
    }
    if (t.minutes != 0) {
        return t.seconds != 0 ? fmt::format("{0} m {1} s", t.minutes, t.seconds) : fmt::format("{0} m", t.minutes);
    }
    return fmt::format("{0} s", t.seconds);
}

std::string ToShownTimeShort(float seconds) {
    const TimeSplit t = SplitTime(seconds);
    if (t.years != 0) {
        return fmt::format("{0}:{1}:{2}:{3}:{4}:{5}", t.years, t.months, t.days, t.hours, t.minutes, t.seconds);
    }
    if (t.months != 0) {
        return fmt::format("{0}:{1}:{2}:{3}:{4}", t.months, t.days, t.hours, t.minutes, t.seconds);
    }
    if (t.days != 0) {
        return fmt::format("{0}:{1}:{2}:{3}", t.days, t.hours, t.minutes, t.seconds);
    }
    if (t.hours != 0) {
        return fmt::format("{0}:{1}:{2}", t.hours, t.minutes, t.seconds);
    }
    // Fields are not zero-padded, and minutes stay even at zero: 5 seconds give 0:5.
    return fmt::format("{0}:{1}", t.minutes, t.seconds);
}

}  // namespace KestruneTools::Utils
