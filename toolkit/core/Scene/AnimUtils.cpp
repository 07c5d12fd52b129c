/*
 * Inspects an animator's progress and clips, and fits a whole number of loops into a given
 * duration by adjusting the playback rate.
 */
#include "toolkit/core/Scene/AnimUtils.h"

#include "platform/render/Animator.h"
#include "toolkit/core/Utils/MathUtils.h"

namespace KestruneTools {
namespace {
// Rounded half to even; at least 1 (NaN or out of range reads as the 1 too).
int Loops(float x) {
    const int loops = Utils::RoundToInt(x);
    return loops < 1 ? 1 : loops;
}
}  // namespace

bool AnimUtils::IsPlaying(const render::Animator& animator) { return animator.normalizedTime() < 1.0f; }

void AnimUtils::IterateClips(const render::Animator& animator, const std::function<void(const render::AnimationClip&)>& action) {
    // An empty function is skipped here, since calling it would throw.
    if (!action) return;
    for (const render::AnimationClip& clip : animator.clips) action(clip);
}

// With duration 2, 10 unlooped and 20 looped frames and an ideal of 30, x is 2.5, which rounds to
// 2 loops; 50 frames over 2 then give 25 FPS.
std::pair<float, int> AnimUtils::FitDurationFPS(float duration, int notLoopedFramesCount, int loopedFramesCount,
                                                float idealFPS) {
    const float x = (duration * idealFPS - static_cast<float>(notLoopedFramesCount)) / static_cast<float>(loopedFramesCount);
    const int loops = Loops(x);
    // Widened before multiplying, so a large loop count cannot overflow int.
    const long long frames = static_cast<long long>(notLoopedFramesCount) + static_cast<long long>(loopedFramesCount) * loops;
    return {static_cast<float>(frames) / duration, loops};
}

// For 10, 1, 4 and speed 1, x is 2.25, so 2 loops at speed 0.9.
std::pair<float, int> AnimUtils::FitDuration(float duration, float notLoopedDuration, float loopedDuration, float idealSpeed) {
    const float x = (duration * idealSpeed - notLoopedDuration) / loopedDuration;
    const int loops = Loops(x);
    return {(static_cast<float>(loops) * loopedDuration + notLoopedDuration) / duration, loops};
}

}  // namespace KestruneTools
