#pragma once
// A high-resolution stopwatch over the steady clock, counting in ticks of one nanosecond
// (frequency() ticks per second). Restart starts it from zero; Stop freezes the elapsed time;
// a running stopwatch reads the time up to now.
#include <chrono>
#include <cstdint>

namespace KestruneTools::DebugTools {

class HighResStopwatch {
public:
    static constexpr std::int64_t frequency() { return 1'000'000'000; }

    void Restart() {
        start_ = Clock::now();
        stopped_ = {};
        running_ = true;
    }
    void Stop() {
        if (!running_) return;
        stopped_ = Clock::now() - start_;
        running_ = false;
    }
    bool running() const { return running_; }
    std::int64_t elapsedTicks() const {
        const Clock::duration d = running_ ? Clock::now() - start_ : stopped_;
        return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
    }
    std::int64_t elapsedMilliseconds() const { return elapsedTicks() / 1'000'000; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_{};
    Clock::duration stopped_{};
    bool running_ = false;
};

}  // namespace KestruneTools::DebugTools
