/*
 * Builds new process records from given ones or from frame counts, leaving the inputs untouched.
 * Add, SplitLoops, Join and Split start a fresh record through Create, while SpeedUp and
 * WithProgress copy the whole record, pause and offline flags included. Split undoes Join for one
 * run, so both need the same frame counts in the same order.
 */
#include "toolkit/ECSGame/DurableProcessUtils.h"

#include "platform/base/Log.h"

#include <cmath>
#include <cstdint>

namespace KestruneTools::ECSGame::DurableProcessUtils {

DurableProcess Add(const DurableProcess& p1, const DurableProcess& p2) {
    return DurableProcess::Create(p1.duration + p2.duration, 0, false);
}

DurableProcess SplitLoops(const DurableProcess& p, int loops) {
    const float duration = p.duration / static_cast<float>(loops);
    // The remainder is the time into the current loop: 10 seconds in 4 loops makes 2.5 each, and 6
    // elapsed leaves 1.
    return DurableProcess::Create(duration, std::fmod(p.elapsed, duration), false);
}

DurableProcess SpeedUp(const DurableProcess& p, float speedMul) {
    DurableProcess r = p;
    r.SetSpeed(p.speed() * speedMul);
    return r;
}

DurableProcess Join(const std::vector<int>& frameCounts) {
    std::int64_t total = 0;
    for (int c : frameCounts) total += c;
    return DurableProcess::Create(static_cast<float>(total) / kAnimFramesPerSecond, 0, false);
}

DurableProcess Split(const DurableProcess& p, int ind, const std::vector<int>& frameCounts) {
    if (ind < 0 || static_cast<std::size_t>(ind) >= frameCounts.size()) {
        engine::Log::Error("DurableProcessUtils.Split: run {0} is outside {1} runs", ind, frameCounts.size());
        return DurableProcess::Create(0, 0, false);
    }
    std::int64_t before = 0;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < frameCounts.size(); ++i) {
        if (static_cast<int>(i) < ind) before += frameCounts[i];
        total += frameCounts[i];
    }
    const float count = static_cast<float>(frameCounts[static_cast<std::size_t>(ind)]);
    const float totalF = static_cast<float>(total);
    const float beforeShare = static_cast<float>(before) / totalF;
    const float share = (static_cast<float>(before) + count) / totalF - beforeShare;
    const float duration = p.duration * share;
    const float progress = std::clamp(p.progress(), 0.0f, 1.0f);
    // For runs of 10 and 30 frames and a half-done process of 4 seconds, run 1 lasts 3 seconds and
    // has 3 * (0.5 - 0.25) / 0.75 = 1 elapsed.
    const float elapsed = duration * (progress - beforeShare) / share;
    // The clamp gives 0 for a run not yet reached and the full duration for one already passed.
    return DurableProcess::Create(duration, std::clamp(elapsed, 0.0f, std::max(duration, 0.0f)), false);
}

DurableProcess WithProgress(const DurableProcess& p, float progress) {
    DurableProcess r = p;
    r.SetProgress(progress);
    return r;
}

}  // namespace KestruneTools::ECSGame::DurableProcessUtils
