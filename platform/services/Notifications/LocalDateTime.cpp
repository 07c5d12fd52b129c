/*
 * Turns one tick count into calendar parts and back. Only the count is stored; dates are worked
 * out through the chrono calendar on each call, and times of day by division. The factories keep
 * the count within 0..kMaxTicks, and the getters rely on that, because dividing a negative count
 * would round toward zero and give the wrong day.
 */
#include "platform/services/Notifications/LocalDateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace services {
namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = 719'162;

struct Civil {
    int year, month, day;
};

Civil CivilOf(std::int64_t ticks) {
    using namespace std::chrono;
    // Whole days since 1970: tick 0 gives -719162, which the calendar turns into 0001-01-01.
    const std::int64_t days = ticks / LocalDateTime::kTicksPerDay - kEpochDays;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::int64_t SecondOfDay(std::int64_t ticks) {
    return (ticks % LocalDateTime::kTicksPerDay) / LocalDateTime::kTicksPerSecond;
}

LocalDateTime AddTicks(std::int64_t ticks, double delta) {
    // In double first: a huge or non-finite delta clamps instead of overflowing.
    const double sum = static_cast<double>(ticks) + delta;
    // Written as a negated test so that NaN, for which each comparison is false, ends up here as
    // well.
    if (!(sum > 0.0)) return LocalDateTime::FromTicks(0);
    if (sum >= static_cast<double>(LocalDateTime::kMaxTicks)) return LocalDateTime::FromTicks(LocalDateTime::kMaxTicks);
    // Added as integers, because near today's dates (about 6.4e17 ticks) neighbouring doubles are
    // 128 ticks apart. The checks above have already kept out a delta too large for llround.
    return LocalDateTime::FromTicks(ticks + static_cast<std::int64_t>(std::llround(delta)));
}

}  // namespace

LocalDateTime LocalDateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0) ticks = 0;
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    return LocalDateTime(ticks);
}

std::optional<LocalDateTime> LocalDateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    if (year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    // Checked as ints first, since the chrono types take unsigned values and a negative number
    // would turn into another one.
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                             std::chrono::day{static_cast<unsigned>(day)}};
    // Knows the length of each month: 29 February passes for 2024 and fails for 2023.
    if (!ymd.ok()) return std::nullopt;
    const std::int64_t days = sys_days{ymd}.time_since_epoch().count() + kEpochDays;
    // 03:04:05 gives 10800 + 240 + 5 = 11045 seconds.
    const std::int64_t seconds = std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
    return LocalDateTime(days * kTicksPerDay + seconds * kTicksPerSecond);
}

LocalDateTime LocalDateTime::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sinceSecond = duration_cast<microseconds>(now - system_clock::from_time_t(t)).count();
    // tm counts years from 1900 and months from 0. A leap second, 60, is taken as 59 because
    // FromParts refuses it.
    auto base = FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec > 59 ? 59 : local.tm_sec);
    if (!base) return LocalDateTime(0);
    // A microsecond is 10 ticks. A remainder outside one second, as when to_time_t rounds up,
    // counts as none.
    const std::int64_t fraction = sinceSecond > 0 && sinceSecond < 1'000'000 ? sinceSecond * 10 : 0;
    return LocalDateTime(base->ticks_ + fraction);
}

LocalDateTime LocalDateTime::AddDays(double days) const {
    return AddTicks(ticks_, days * static_cast<double>(kTicksPerDay));
}

LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
    return AddTicks(ticks_, seconds * static_cast<double>(kTicksPerSecond));
}

int LocalDateTime::year() const { return CivilOf(ticks_).year; }
int LocalDateTime::month() const { return CivilOf(ticks_).month; }
int LocalDateTime::day() const { return CivilOf(ticks_).day; }
int LocalDateTime::hour() const { return static_cast<int>(SecondOfDay(ticks_) / 3600); }
// For second 11045 of the day: 11045 / 60 = 184, and 184 % 60 = 4 minutes.
int LocalDateTime::minute() const { return static_cast<int>(SecondOfDay(ticks_) / 60 % 60); }
int LocalDateTime::second() const { return static_cast<int>(SecondOfDay(ticks_) % 60); }

std::string LocalDateTime::LongTimeString() const {
    return fmt::format("{:02}:{:02}:{:02}", hour(), minute(), second());
}

std::string LocalDateTime::IsoString() const {
    const Civil c = CivilOf(ticks_);
    return fmt::format("{:04}-{:02}-{:02}T{}", c.year, c.month, c.day, LongTimeString());
}

}  // namespace services
