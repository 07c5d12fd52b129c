#pragma once
// A date and time on the device's local clock, as 100-nanosecond ticks since the start of
// 0001-01-01 (the same count a phone's local date-time carries), so that notification content
// hashes the same on every device. No time zone travels with it: adding a day adds 24 hours of
// ticks, whatever the clock does in between.
//   LocalDateTime when = LocalDateTime::Now().AddDays(1);
//   log(when.LongTimeString());  // "HH:mm:ss"
#include <cstdint>
#include <optional>
#include <string>

namespace services {

class LocalDateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 9999-12-31 23:59:59.9999999, the last tick there is.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr LocalDateTime() = default;
    // Ticks outside 0..kMaxTicks are clamped into it.
    static LocalDateTime FromTicks(std::int64_t ticks);
    // None for a date or time that does not exist (month 13, 30 February, hour 24, ...).
    static std::optional<LocalDateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                                  int second = 0);
    // The device's local clock now (to the microsecond).
    static LocalDateTime Now();

    std::int64_t ticks() const { return ticks_; }
    // Days and seconds may be negative; the result is clamped to the range of dates.
    LocalDateTime AddDays(double days) const;
    LocalDateTime AddSeconds(double seconds) const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;

    // "HH:mm:ss", the long time of day without the date.
    std::string LongTimeString() const;
    // "yyyy-MM-ddTHH:mm:ss".
    std::string IsoString() const;

    friend constexpr auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;

private:
    explicit constexpr LocalDateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

}  // namespace services
