#pragma once
// A value seen with a delay: reading gives the oldest value set within the last `delay`
// seconds, or the newest one when all are older. The clock gives the game time in seconds.
#include <deque>
#include <functional>
#include <utility>

namespace KestruneTools {

template <class T>
class Delayed {
public:
    Delayed(float delay, std::function<double()> clock) : delay(delay), clock_(std::move(clock)) {}

    void SetCurrValue(T value) { values.emplace_back(clock_(), std::move(value)); }

    T value() {
        if (values.empty()) return T{};
        const double now = clock_();
        while (values.size() > 1 && values.front().first < now - delay) values.pop_front();
        return values.front().second;
    }

    float delay;
    std::deque<std::pair<double, T>> values;

private:
    std::function<double()> clock_;
};

}  // namespace KestruneTools
