/*
 * Holds the running tweens and advances them once per Update. The lists live in a shared state
 * that tweens and the engine hook reference weakly, so either may outlast the manager. New tweens
 * join `active`, or `added` while an update runs, and finished ones are removed after the walk.
 * Kill and query calls go through ForEachLive, which covers both lists.
 */
#include "platform/tween/TweenManager.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time/Time.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace tween {

void TweenManagerState::Add(TweenPtr tween) {
    // registered_ keeps a tween from being listed twice, which would advance it twice per frame.
    if (!tween || tween->registered_) return;
    tween->registered_ = true;
    (updating ? added : active).push_back(std::move(tween));
}

TweenManager::TweenManager() : state_(std::make_shared<TweenManagerState>()) {}

TweenManager::~TweenManager() {
    // Handles held elsewhere can outlive the manager, so their tweens are marked killed rather
    // than left looking active.
    for (auto* list : {&state_->active, &state_->added}) {
        for (auto& tween : *list) {
            tween->KillQuietly();
            tween->registered_ = false;
        }
    }
}

TweenManager& TweenManager::Instance() {
    // Never destroyed: tweens owned by objects torn down during exit may still reach it.
    static auto* instance = new TweenManager;
    return *instance;
}

void TweenManagerState::Update(float scaledDt, float unscaledDt) {
    TweenManagerState& s = *this;
    // A nested call from a callback would advance tweens twice and erase from the list being
    // walked.
    if (s.updating) return;
    s.updating = true;
    for (size_t i = 0; i < s.active.size(); ++i) {
        TweenPtr tween = s.active[i];  // keeps it alive through its callbacks
        if (!tween->IsPlaying() || tween->nested_) continue;
        const float dt = tween->ignoreTimeScale_ ? unscaledDt : scaledDt;
        // A tween that has not started still gets through with dt 0, so one without a delay
        // applies its start value even while game time stands still.
        if (!(dt > 0.0f) && tween->started_) continue;  // nothing moves, nothing to report
        // Checked before advancing, so neither setter nor callback runs for a dead target.
        if (!tween->LinkAlive()) {
            tween->KillQuietly();
            continue;
        }
        try {
            tween->AdvanceBy(dt);
        } catch (const std::exception& e) {
            engine::Log::Error("Tween stopped after an exception: {0}", e.what());
            tween->KillQuietly();
        } catch (...) {
            engine::Log::Error("Tween stopped after an unknown exception");
            tween->KillQuietly();
        }
    }
    auto finished = [](const TweenPtr& tween) {
        bool drop = !tween->IsActive() || tween->nested_;
        // Clearing the flag lets a later Play() register a finished tween again.
        if (drop) tween->registered_ = false;
        return drop;
    };
    std::erase_if(s.active, finished);
    std::erase_if(s.added, finished);
    // Joined only after the walk, so tweens created in callbacks first advance in the next update.
    s.active.insert(s.active.end(), s.added.begin(), s.added.end());
    s.added.clear();
    s.updating = false;
}

std::shared_ptr<Tweener<float>> TweenManager::Value(float from, float to, float duration,
                                                    std::function<void(float)> onValue) {
    return FromTo<float>(from, to, duration, [onValue = std::move(onValue)](const float& v) {
        if (onValue) onValue(v);
    });
}

void TweenManager::AttachTo(engine::Engine& engine) {
    // Completion is not requested, so no callbacks run for the tweens dropped here.
    KillAll();
    std::weak_ptr<TweenManagerState> weak = state_;
    engine.tweens.Add([weak] {
        if (auto state = weak.lock()) state->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    });
}

std::shared_ptr<Timer> TweenManager::DelayedCall(float seconds, Tween::Callback fn, bool ignoreTimeScale) {
    // The wait is the duration of a single loop, so a delay of zero or less fires at the next
    // update.
    auto timer = Adopt(std::shared_ptr<Timer>(new Timer(seconds, std::move(fn))));
    timer->SetIgnoreTimeScale(ignoreTimeScale);
    return timer;
}

std::shared_ptr<Sequence> TweenManager::NewSequence() { return Adopt(std::shared_ptr<Sequence>(new Sequence())); }

template <class F>
void TweenManager::ForEachLive(F&& fn) const {
    // Copies: a kill with complete runs callbacks that may add tweens.
    std::vector<TweenPtr> all = state_->active;
    all.insert(all.end(), state_->added.begin(), state_->added.end());
    for (auto& tween : all) {
        // Tested at the moment of the visit, because a callback from an earlier kill may have
        // ended this tween or moved it into a sequence.
        if (tween->IsActive() && !tween->nested_) fn(*tween);
    }
}

int TweenManager::Kill(const void* target, bool complete) {
    // Tweens without a target hold null, so null must not act as a key that matches them.
    if (target == nullptr) return 0;
    int count = 0;
    ForEachLive([&](Tween& tween) {
        if (tween.IsActive() && tween.Animates(target)) {
            tween.Kill(complete);
            ++count;
        }
    });
    return count;
}

void TweenManager::KillAll(bool complete) {
    // Tweens that completion callbacks create during this walk are not in the copied list and keep
    // running.
    ForEachLive([&](Tween& tween) {
        if (tween.IsActive()) tween.Kill(complete);
    });
}

bool TweenManager::IsTweening(const void* target) const {
    bool found = false;
    ForEachLive([&](Tween& tween) { found = found || tween.Animates(target); });
    return found;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    ForEachLive([&](Tween&) { ++count; });
    return count;
}

}  // namespace tween
