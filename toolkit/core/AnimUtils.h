#pragma once
// Fitting a clip made of a non-looping part and a looping part into a given duration.
#include <utility>

namespace KestruneTools {

class AnimUtils {
public:
    // (frame rate, loop count): loops = (duration x idealFPS - notLooped) / looped rounded half
    // to even, at least 1; frame rate = (notLooped + looped x loops) / duration.
    static std::pair<float, int> FitDurationFPS(float duration, int notLoopedFramesCount, int loopedFramesCount,
                                                float idealFPS = 30.0f);
    // (speed, loop count) in seconds: speed = (loops x loopedDuration + notLoopedDuration) / duration.
    static std::pair<float, int> FitDuration(float duration, float notLoopedDuration, float loopedDuration,
                                             float idealSpeed = 1.0f);
};

}  // namespace KestruneTools
