#pragma once
// A tween: something that plays over time after an optional delay, once or in loops, and
// reports through callbacks. Tweens are created by a TweenManager, which advances them once
// per frame; code keeps the returned shared pointer as its handle. A handle stays safe to use
// after the tween has finished or been killed; it simply reads as no longer active.
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>

namespace tween {

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every other loop plays backwards
};

struct TweenManagerState;
class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // Set-up. Call these right after creation; they return the tween for chaining.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count: loops to play (1 = once); -1 (or any negative) loops without end. A tween of
    // zero duration always plays once.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: advances with real (unscaled) time, so it runs while the game is paused.
    Tween& SetIgnoreTimeScale(bool ignore);
    // The object the tween animates; TweenManager::Kill(target) stops every tween of it.
    Tween& SetTarget(const void* target);
    // A liveness check: once it returns false the tween ends quietly, with no callback.
    Tween& SetLink(std::function<bool()> alive);
    Tween& OnUpdate(Callback fn);        // after every advance of the tween
    Tween& OnStepComplete(Callback fn);  // at the end of every loop
    Tween& OnComplete(Callback fn);      // once, at the end of the last loop

    // Control.
    // Stops the tween for good. With complete, it first jumps to its end state and runs the
    // callbacks that jump passes (OnComplete included); an endless tween ends at the end of
    // its current loop. A tween whose link reports its target dead is only killed.
    void Kill(bool complete = false);
    // Starts again from progress 0 (the start values it captured when it first started),
    // whether it is running, paused or finished. A killed tween stays dead.
    void Play();
    void Restart() { Play(); }
    void Pause();
    void Resume();

    // State.
    bool IsActive() const { return !killed_ && !complete_; }
    bool IsPlaying() const { return IsActive() && !paused_; }
    bool IsComplete() const { return complete_; }
    bool IsKilled() const { return killed_; }
    bool IsNested() const { return nested_; }
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }
    const void* Target() const { return target_; }
    Ease GetEase() const { return ease_; }
    float Delay() const { return delay_; }
    float Duration() const { return duration_; }  // one loop, without the delay
    int Loops() const { return loops_; }
    // Delay plus all loops; infinite for an endless tween.
    float FullDuration() const;
    float Elapsed() const { return elapsed_; }   // time played since the start, delay included
    int CompletedLoops() const { return loop_; }

    // True when this tween or, for a sequence, one of its parts animates `target`.
    virtual bool Animates(const void* target) const { return target != nullptr && target == target_; }

protected:
    explicit Tween(float duration);

    // Called once, when the tween first starts after its delay: capture start values here.
    virtual void Begin() {}
    // Moves the playhead inside one loop from `from` to `to`, given as fractions of the loop
    // (0 = its start, 1 = its end). `play` is true while playing forwards (callbacks inside
    // may run; `includeFrom` then says whether the time `from` itself counts as passed);
    // false for a silent jump, in either direction.
    virtual void Render(float from, float to, bool play, bool includeFrom) = 0;

    void SetDuration(float duration);
    // Runs a user callback; an exception inside is logged, never passed on.
    static void Fire(const Callback& fn);
    // True when, since `run` was read, the tween was killed, restarted or finished.
    bool Interrupted(unsigned run) const { return run != run_ || killed_; }
    unsigned Run() const { return run_; }
    bool LinkAlive() const;
    void KillQuietly();

    // Playing forwards by dt, with callbacks. Used by the manager and by sequences.
    void AdvanceBy(float dt);
    // Playhead moves to `position` (time since start, delay included) without callbacks.
    // When `rewinding`, a position on the start boundary means "not started yet".
    void JumpTo(float position, bool rewinding);
    bool Touched() const { return started_ || elapsed_ > 0.0f; }

private:
    friend class TweenManager;
    friend struct TweenManagerState;
    friend class Sequence;

    int EffectiveLoops() const;
    float Playhead(int pass, float u) const;
    void Start();
    void Register();

    float duration_ = 0.0f;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    bool ignoreTimeScale_ = false;
    const void* target_ = nullptr;
    std::function<bool()> link_;
    Callback onUpdate_, onStepComplete_, onComplete_;

    float elapsed_ = 0.0f;
    int loop_ = 0;
    float loopTime_ = 0.0f;  // seconds into the current loop
    float loopU_ = 0.0f;     // the same as a fraction of the loop
    bool started_ = false;
    bool captured_ = false;
    bool passBegun_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool nested_ = false;
    bool registered_ = false;
    unsigned run_ = 0;
    std::weak_ptr<TweenManagerState> manager_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace tween
