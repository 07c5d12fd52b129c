/*
 * Turns elapsed time into playhead moves for one tween and reports them through callbacks.
 * AdvanceBy is the playing path: it waits out the delay, calls Start, then goes loop by loop
 * through Render, while JumpTo places the same loop state silently. Both give Render fractions
 * that Playhead has already mirrored for backward passes. Callbacks may kill or restart the tween,
 * so AdvanceBy reads run_ first and stops as soon as Interrupted reports a change.
 */
#include "platform/tween/Tween.h"

#include "platform/base/Log.h"
#include "platform/tween/TweenManager.h"

#include <cmath>
#include <exception>
#include <limits>

namespace tween {
namespace {

// NaN fails the comparison, so NaN, negative and infinite times all become 0.
float Sanitize(float seconds) { return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f; }

}  // namespace

Tween::Tween(float duration) : duration_(Sanitize(duration)) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = Sanitize(seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // Endless is stored as exactly -1 and a count of 0 plays once, so loops_ is never 0.
    loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::SetLink(std::function<bool()> alive) {
    link_ = std::move(alive);
    return *this;
}

Tween& Tween::OnUpdate(Callback fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

Tween& Tween::OnStepComplete(Callback fn) {
    onStepComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(Callback fn) {
    onComplete_ = std::move(fn);
    return *this;
}

void Tween::SetDuration(float duration) { duration_ = Sanitize(duration); }

// A zero-length loop takes no time, so an endless one would spin forever inside AdvanceBy; it
// counts as a single pass.
int Tween::EffectiveLoops() const { return duration_ > 0.0f ? loops_ : 1; }

float Tween::FullDuration() const {
    int loops = EffectiveLoops();
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(loops);
}

// Odd Yoyo passes are mirrored: u = 0.25 on pass 1 gives 0.75.
float Tween::Playhead(int pass, float u) const {
    bool backwards = loopType_ == LoopType::Yoyo && (pass % 2) == 1;
    return backwards ? 1.0f - u : u;
}

void Tween::Fire(const Callback& fn) {
    if (!fn) return;
    Callback call = fn;  // the callback may replace itself on its tween
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error("Tween callback failed: {0}", e.what());
    } catch (...) {
        engine::Log::Error("Tween callback failed with an unknown exception");
    }
}

// A link check that throws counts as a dead target.
bool Tween::LinkAlive() const {
    if (!link_) return true;
    try {
        return link_();
    } catch (const std::exception& e) {
        engine::Log::Error("Tween link check failed: {0}", e.what());
    } catch (...) {
        engine::Log::Error("Tween link check failed with an unknown exception");
    }
    return false;
}

void Tween::KillQuietly() {
    killed_ = true;
    // Changing run_ makes an AdvanceBy further up the stack stop at its next check.
    ++run_;
}

void Tween::Start() {
    started_ = true;
    loop_ = 0;
    loopTime_ = 0.0f;
    loopU_ = 0.0f;
    passBegun_ = false;
    // captured_ survives a restart, so a replay runs from the first start values instead of
    // reading them again.
    if (!captured_) {
        captured_ = true;
        Begin();
    }
}

void Tween::AdvanceBy(float dt) {
    if (killed_ || complete_) return;
    if (!(dt > 0.0f)) dt = 0.0f;
    const unsigned run = run_;
    elapsed_ += dt;
    if (!started_) {
        if (elapsed_ < delay_) return;
        // Time beyond the delay is not lost: a delay of 0.5 reached at 0.6 plays 0.1 in this same
        // call.
        dt = elapsed_ - delay_;
        Start();
        if (Interrupted(run)) return;
    }
    // Each round plays up to the end of one loop, so a long frame passes every loop end in order.
    // With duration 1, loopTime_ 0.75 and dt 0.5, room is 0.25 and the remaining 0.25 goes to the
    // next loop.
    for (;;) {
        const float room = duration_ - loopTime_;
        const bool endsLoop = dt >= room;
        const float nextTime = endsLoop ? duration_ : loopTime_ + dt;
        // The end is set to exactly 1, free of rounding, and a zero duration always takes this
        // branch, which avoids dividing by zero.
        const float nextU = endsLoop ? 1.0f : nextTime / duration_;
        const bool forwards = Playhead(loop_, 0.0f) == 0.0f;
        // includeFrom is true just for the first forward step of a pass, so something placed at
        // time 0 is not counted again on later steps.
        Render(Playhead(loop_, loopU_), Playhead(loop_, nextU), forwards, forwards && !passBegun_);
        if (Interrupted(run)) return;
        passBegun_ = true;
        loopTime_ = nextTime;
        loopU_ = nextU;
        Fire(onUpdate_);
        if (Interrupted(run) || !endsLoop) return;

        dt -= room;
        const int loops = EffectiveLoops();
        if (loops >= 0 && loop_ + 1 >= loops) {
            // Marked complete before the callbacks run, so they see a finished tween. If
            // onStepComplete_ calls Play(), run_ changes and onComplete_ is skipped.
            complete_ = true;
            elapsed_ = FullDuration();
            Fire(onStepComplete_);
            if (Interrupted(run)) return;
            Fire(onComplete_);
            return;
        }
        // Counted before the callback, so CompletedLoops() already includes the loop that just
        // ended.
        ++loop_;
        Fire(onStepComplete_);
        if (Interrupted(run)) return;
        const float endOfLast = Playhead(loop_ - 1, 1.0f);
        const float startOfNext = Playhead(loop_, 0.0f);
        // Restart goes from 1 back to 0 and needs a silent move; Yoyo turns round where it is (1
        // to 1, or 0 to 0) and needs none.
        if (endOfLast != startOfNext) {
            Render(endOfLast, startOfNext, false, false);
            if (Interrupted(run)) return;
        }
        loopTime_ = 0.0f;
        loopU_ = 0.0f;
        passBegun_ = false;
    }
}

void Tween::JumpTo(float position, bool rewinding) {
    if (killed_) return;
    if (!(position > 0.0f)) position = 0.0f;
    const float full = FullDuration();
    if (position > full) position = full;

    // With a delay of 0.5, position 0.5 means "not started" when rewinding, but the first instant
    // of loop 0 otherwise.
    if (position < delay_ || (rewinding && position <= delay_)) {
        if (started_) Render(Playhead(loop_, loopU_), 0.0f, false, false);
        started_ = false;
        complete_ = false;
        loop_ = 0;
        loopTime_ = 0.0f;
        loopU_ = 0.0f;
        passBegun_ = false;
        elapsed_ = position;
        return;
    }

    if (!started_) Start();
    const float fromPlayhead = Playhead(loop_, loopU_);
    int pass = 0;
    float time = 0.0f;
    float u = 1.0f;
    const int loops = EffectiveLoops();
    if (position >= full) {
        pass = loops - 1;
        time = duration_;
        complete_ = true;
    } else {
        complete_ = false;
        double t = static_cast<double>(position) - delay_;
        if (duration_ > 0.0f) {
            // Position 5 with no delay and duration 2 gives pass 2, time 1 and u 0.5. The cap on p
            // keeps the last pass valid and the conversion to int in range.
            double p = std::floor(t / duration_);
            double maxPass = loops >= 0 ? loops - 1 : std::numeric_limits<int>::max() - 1;
            if (p > maxPass) p = maxPass;
            if (p < 0.0) p = 0.0;
            pass = static_cast<int>(p);
            time = static_cast<float>(t - p * duration_);
            if (time > duration_) time = duration_;
            if (time < 0.0f) time = 0.0f;
            u = time / duration_;
        }
    }
    Render(fromPlayhead, Playhead(pass, u), false, false);
    loop_ = pass;
    loopTime_ = time;
    loopU_ = u;
    // Landing exactly on a loop's start leaves the pass unbegun, so the next forward step still
    // includes time 0.
    passBegun_ = u > 0.0f || complete_;
    elapsed_ = position;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !complete_ && !nested_ && LinkAlive()) {  // never complete into a dead target
        if (EffectiveLoops() >= 0) {
            // Infinite dt outlasts the delay and every remaining loop, so the normal path runs to
            // the last loop and fires its callbacks on the way.
            AdvanceBy(std::numeric_limits<float>::infinity());
        } else {
            const unsigned run = run_;
            if (!started_) Start();
            if (!Interrupted(run)) {
                const bool forwards = Playhead(loop_, 0.0f) == 0.0f;
                Render(Playhead(loop_, loopU_), Playhead(loop_, 1.0f), forwards, forwards && !passBegun_);
                if (!Interrupted(run)) {
                    complete_ = true;
                    Fire(onComplete_);
                }
            }
        }
    }
    // Runs even if a callback above restarted the tween, so Kill always ends with it dead.
    KillQuietly();
}

void Tween::Play() {
    if (killed_ || nested_) return;
    ++run_;
    // Puts the animated value back to its start silently, while the old loop state is still there
    // to move from.
    if (Touched()) JumpTo(0.0f, true);
    elapsed_ = 0.0f;
    loop_ = 0;
    loopTime_ = 0.0f;
    loopU_ = 0.0f;
    started_ = false;
    passBegun_ = false;
    complete_ = false;
    paused_ = false;
    // A finished tween may have been dropped from the manager's list; Add ignores one that is
    // still registered.
    Register();
}

void Tween::Pause() {
    if (IsActive()) paused_ = true;
}

void Tween::Resume() { paused_ = false; }

void Tween::Register() {
    auto state = manager_.lock();
    if (state) state->Add(shared_from_this());
}

}  // namespace tween
