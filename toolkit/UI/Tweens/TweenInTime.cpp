/*
 * Advances a clock by frame time, folds it into a triangle wave and hands the result to the
 * subclass. Play and Restart funnel into SetEnabled when the tween is stopped, and Update ends a
 * counted play through the same method.
 */
#include "toolkit/UI/Tweens/TweenInTime.h"

#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Time/Time.h"

#include <cmath>

namespace KestruneTools::UI {

float TweenInTime::TriangleProgress(float elapsed, float duration) {
    if (!(duration > 0) || !std::isfinite(duration) || !std::isfinite(elapsed)) return 0;
    const float half = duration / 2;
    float e = std::fmod(elapsed, duration);
    if (e < 0) e += duration;
    // With duration 2, half is 1: elapsed 0.5 and 1.5 both give 0.5, and elapsed 1 gives the peak
    // of 1.
    return (half - std::fabs(e - half)) / half;
}

float TweenInTime::GetProgress() const { return TriangleProgress(elapsed, duration); }

// Set directly rather than through SetEnabled, so OnEnabledChanged does not run here and Update
// applies the first progress.
void TweenInTime::Awake() { enabled = startsEnabled; }

void TweenInTime::Update() {
    if (!enabled) return;
    elapsed += realtime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (loopsCount > 0 && elapsed > loopsCount * duration) {
        SetEnabled(false);
        // Returning here keeps a further progress from overwriting what OnEnabledChanged restored.
        return;
    }
    OnProgress(GetProgress());
}

void TweenInTime::SetEnabled(bool value) {
    if (value == enabled) return;
    enabled = value;
    elapsed = 0;
    if (value) {
        // Subclasses take their start state before the first progress is applied.
        OnEnabledChanged();
        OnProgress(GetProgress());
    } else {
        OnProgress(GetProgress());
        OnEnabledChanged();
    }
}

void TweenInTime::Restart() {
    if (!enabled) {
        SetEnabled(true);
        return;
    }
    elapsed = 0;
    OnProgress(GetProgress());
}

void TweenInTime::Play(int loops) {
    loopsCount = static_cast<float>(loops);
    Restart();
}

engine::Routine TweenInTime::Playing(int loops) {
    engine::Ref<TweenInTime> self = this;
    Play(loops);
    while (self && self->enabled) co_await engine::EndOfFrame();
}

engine::Routine TweenInTime::PlayingOnce() { return Playing(1); }

}  // namespace KestruneTools::UI
