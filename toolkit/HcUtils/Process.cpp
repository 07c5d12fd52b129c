/*
 * A hand-driven timer: the owner feeds it frame times through OnUpdate and reads the progress raw
 * or eased.
 */
#include "toolkit/HcUtils/Process.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace HcUtils {

Process::Process(float duration_) : elapsed(0.0f), duration(duration_), isGoing(duration_ >= 0.0f) {}

void Process::Start(float duration_) {
    elapsed = 0.0f;
    duration = duration_;
    isGoing = true;
}

void Process::OnUpdate(float deltaTime) {
    // Tested before adding, so `elapsed` may pass the end: 0.9 plus 0.25 gives 1.15 for a duration
    // of 1.
    if (elapsed > duration) return;
    elapsed += deltaTime;
}

float Process::progress() const { return elapsed / (duration == 0.0f ? 1.0f : duration); }

float Process::smoothProgress() const {
    const float p = progress();
    // std::clamp would let NaN through, so it is mapped to 0 first.
    const float t = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 1.0f);
    // Smoothstep, flat at both ends: 0.25 gives 0.15625.
    return 3.0f * t * t - 2.0f * t * t * t;
}

float Process::easeOutProgress() const { return std::sin(progress() * std::numbers::pi_v<float> / 2.0f); }

bool Process::StopIsFinished() {
    if (!isFinished()) return false;
    elapsed = 0.0f;
    isGoing = false;
    return true;
}

void Process::StopProcess() {
    elapsed = 0.0f;
    isGoing = false;
}

}  // namespace HcUtils
