#pragma once
// Player-visible number and duration texts. Decimals always use "."; integers carry no group
// separators; every rounding resolves exact halves to the even neighbour.
#include "toolkit/core/Utils/TimeSplit.h"

#include <cstdint>
#include <string>

namespace KestruneTools::Utils {

// Thousands suffixes: entry k - 1 applies from 1000^k.
inline constexpr const char* suffixes[] = {"K",  "M",  "B",  "T",  "aa", "ab",   "ac",   "ad",
                                           "ae", "af", "ag", "ai", "ak", "MTTT", "BTTT", "TTTT"};

// Shortest text with at most 15 significant digits, "." as decimal point, no trailing zeros.
std::string FormatGeneral(double value);

// Below 10000 a rounded integer; above, four significant digits and a suffix ("12.34K").
std::string ToStringWithSuffixes(double value);
std::string ToShownMoney(double amount, bool dollarSign = true);
std::string ToShownMoney(int amount, bool dollarSign = true);
// coef * 100 truncated toward zero, then "%"; the float form multiplies in single precision.
std::string ToShownPercents(float coef);
std::string ToShownPercents(double coef);
// Rounded to decimalPlaces (0..15, else std::invalid_argument) and written by FormatGeneral.
std::string ToString(double amount, int decimalPlaces);
std::string ToString(float amount, int decimalPlaces);

TimeSplit SplitTime(float seconds);
// At most the three largest units: "1 h 2 m 5 s", "1 y 1 m 3 d", "45 s".
std::string ToShownTime(float seconds);
// Colon-separated from the first non-zero of years, months, days, hours: "1:1:1:1", "1:5".
std::string ToShownTimeShort(float seconds);

}  // namespace KestruneTools::Utils
