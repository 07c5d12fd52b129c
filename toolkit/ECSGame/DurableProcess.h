#pragma once
// A timed task kept as a component record, so it is saved with the world: an elapsed time
// growing towards a duration at a speed. Speed is stored minus 1, so a zero-filled record runs
// at speed 1.
#include <boost/describe/class.hpp>

#include <algorithm>

namespace KestruneTools::ECSGame {

struct DurableProcess {
    float elapsed = 0;
    float duration = 0;
    bool paused = false;
    float _speedMinus1 = 0;
    bool ticksOffline = false;

    float speed() const { return _speedMinus1 + 1; }
    void SetSpeed(float value) { _speedMinus1 = value - 1; }
    float remaining() const { return duration - elapsed; }
    float progress() const { return Clamp01(elapsed / duration); }
    void SetProgress(float value) { elapsed = std::clamp(duration * value, 0.0f, std::max(duration, 0.0f)); }
    bool finished() const { return elapsed >= duration; }

    static DurableProcess Create(float duration, float elapsed, bool ticksOffline) {
        DurableProcess p;
        p.elapsed = elapsed;
        p.duration = duration;
        p.ticksOffline = ticksOffline;
        return p;
    }

private:
    // NaN stays NaN, as the division gives it.
    static float Clamp01(float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }
};
BOOST_DESCRIBE_STRUCT(DurableProcess, (), (elapsed, duration, paused, _speedMinus1, ticksOffline))

}  // namespace KestruneTools::ECSGame
