#pragma once
// Base of the self-contained time tweens of UI and world objects: a progress that runs 0 -> 1
// -> 0 once per `duration` (a triangle wave), handed to OnProgress each frame while the tween
// is enabled. Subclasses say what a progress does to their target.
//
// The tween's own `enabled` flag (and SetEnabled) is the tween's play state, not the
// component's enabled flag, which stays the engine's: a disabled component gets no Update, so
// its tween stands still whatever its play state.
//
// Lifetime of a play: SetEnabled(true) or Play restarts from progress 0 (Play does so even on a
// tween that is already running); each frame `elapsed` grows by the frame time (unscaled when
// `realtime`); with a positive `loopsCount` the tween disables itself on the first frame whose
// `elapsed` exceeds loopsCount x duration, which applies progress 0 again. A loopsCount of 0 or
// less never stops. A duration of 0 or less (or not a number) reads progress 0.
//   tween.PlayOnce();                       // one 0 -> 1 -> 0 cycle
//   co_await tween.PlayingOnce();           // from a routine: the same, awaited
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Routine.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

class TweenInTime : public engine::Component {
public:
    // Values of the template.
    float duration = 1;      // seconds of one 0-1-0 cycle
    bool startsEnabled = false;
    float loopsCount = -1;   // cycles before it stops itself; 0 or less: endless
    bool realtime = false;   // unscaled frame time

    // State.
    bool enabled = false;  // playing
    float elapsed = 0;     // seconds since it was last enabled

    virtual float GetProgress() const;
    // Only on a change: store it, elapsed = 0, then apply the progress (0) and call
    // OnEnabledChanged: when starting, OnEnabledChanged comes first, so a subclass captures
    // its target's state (a colour set while the tween stood) before progress 0 is applied;
    // when stopping, progress 0 is applied first.
    void SetEnabled(bool value);
    // loopsCount = the argument, then a restart from progress 0.
    virtual void Play(int loops);
    virtual void PlayOnce() { Play(1); }
    void PlayLooped() { Play(-1); }
    // OnProgress(GetProgress()).
    void OnProgress() { OnProgress(GetProgress()); }
    // Plays, then completes at the end of the first frame in which the tween is no longer
    // enabled (or at once when it is gone). Await from a routine.
    engine::Routine Playing(int loops);
    engine::Routine PlayingOnce();

    // The triangle wave: 0 at the start of a cycle, 1 at its middle, 0 at its end.
    static float TriangleProgress(float elapsed, float duration);

protected:
    virtual void OnEnabledChanged() {}
    virtual void OnProgress(float progress) = 0;
    void Awake() override;
    void Update() override;

    // Starts the tween again from progress 0: SetEnabled(true) when it is stopped; when it is
    // running, elapsed = 0 and the progress applied.
    void Restart();

    BOOST_DESCRIBE_CLASS(TweenInTime, (engine::Component), (duration, startsEnabled, loopsCount, realtime), (), ())
};

}  // namespace KestruneTools::UI
