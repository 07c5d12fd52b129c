#pragma once
#include <cstdint>

namespace KestruneTools {

// A duration in calendar-like parts: years of 365 days, months of 30 days.
struct TimeSplit {
    std::int32_t years = 0;
    std::int32_t months = 0;
    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;

    bool operator==(const TimeSplit&) const = default;
};

}  // namespace KestruneTools
