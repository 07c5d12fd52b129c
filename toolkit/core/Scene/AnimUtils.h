#pragma once
// Fitting a clip made of a non-looping part and a looping part into a given duration.
#include <functional>
#include <utility>

namespace render {
class Animator;
struct AnimationClip;
}  // namespace render

namespace KestruneTools {

class AnimUtils {
public:
    // The current state's normalised time is below 1.
    static bool IsPlaying(const render::Animator& animator);
    // `action` on every clip of the animator, in order.
    static void IterateClips(const render::Animator& animator, const std::function<void(const render::AnimationClip&)>& action);
    // (frame rate, loop count): loops = (duration x idealFPS - notLooped) / looped rounded half
    // to even, at least 1; frame rate = (notLooped + looped x loops) / duration.
    static std::pair<float, int> FitDurationFPS(float duration, int notLoopedFramesCount, int loopedFramesCount,
                                                float idealFPS = 30.0f);
    // (speed, loop count) in seconds: speed = (loops x loopedDuration + notLoopedDuration) / duration.
    static std::pair<float, int> FitDuration(float duration, float notLoopedDuration, float loopedDuration,
                                             float idealSpeed = 1.0f);
};

}  // namespace KestruneTools
