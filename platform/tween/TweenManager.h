#pragma once
// Creates tweens and advances them once per frame. A created tween starts playing by itself
// at the next Update. Tweens created from inside a tween callback wait for the next frame.
//
//   auto t = tweens.Value(0.0f, 1.0f, 0.5f, [&](float v) { alpha = v; });
//   t->SetEase(Ease::OutCubic).SetLoops(-1, LoopType::Yoyo);
//   tweens.DelayedCall(0.65f, [] { ... }, /*ignoreTimeScale*/ true);
#include "platform/tween/Sequence.h"
#include "platform/tween/Timer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {
class Engine;
}

namespace tween {

struct TweenManagerState {
    std::vector<TweenPtr> active;
    std::vector<TweenPtr> added;  // registered while an update runs
    bool updating = false;
    void Add(TweenPtr tween);
    void Update(float scaledDt, float unscaledDt);
};

class TweenManager {
public:
    TweenManager();
    ~TweenManager();  // ends every tween it still runs, quietly
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager the application's frame drives.
    static TweenManager& Instance();

    // Advances every playing tween: game-time tweens by scaledDt, real-time ones by
    // unscaledDt. A call from inside a tween callback does nothing.
    void Update(float scaledDt, float unscaledDt) { state_->Update(scaledDt, unscaledDt); }

    // Runs this manager from the engine's per-frame tween hook (after LateUpdate) with the
    // engine's scaled and unscaled frame deltas. A new engine is a fresh world, so the tweens
    // still running are killed first. Call once per engine; the hook does nothing once the
    // manager is gone.
    void AttachTo(engine::Engine& engine);

    // From the getter's value at start to `end`.
    template <class T>
    std::shared_ptr<Tweener<T>> To(std::type_identity_t<std::function<T()>> getter,
                                   std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
        return Adopt(std::shared_ptr<Tweener<T>>(
            new Tweener<T>(std::move(getter), std::move(setter), std::move(end), duration)));
    }
    // From `from` to `to`.
    template <class T>
    std::shared_ptr<Tweener<T>> FromTo(T from, T to, float duration,
                                       std::type_identity_t<std::function<void(const T&)>> setter) {
        return Adopt(std::shared_ptr<Tweener<T>>(
            new Tweener<T>(std::move(from), std::move(to), duration, std::move(setter))));
    }
    // A number from `from` to `to`, handed to onValue at every update.
    std::shared_ptr<Tweener<float>> Value(float from, float to, float duration, std::function<void(float)> onValue);
    // The alpha of a colour (any type with an `a` channel, read and written whole through
    // the getter and setter) to `alpha`; the other channels keep whatever they hold.
    template <class Get, class Set>
    std::shared_ptr<Tweener<float>> Fade(Get getColor, Set setColor, float alpha, float duration) {
        auto get = [getColor]() { return static_cast<float>(getColor().a); };
        auto set = [getColor, setColor](const float& a) {
            auto c = getColor();
            c.a = a;
            setColor(c);
        };
        return To<float>(get, set, alpha, duration);
    }
    // Runs fn once after `seconds` of game time, or of real time with ignoreTimeScale.
    std::shared_ptr<Timer> DelayedCall(float seconds, Tween::Callback fn, bool ignoreTimeScale = false);
    std::shared_ptr<Sequence> NewSequence();

    // Kills every tween that animates `target` (sequences holding such a part included);
    // returns how many.
    int Kill(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    // Tweens registered and not yet finished (paused ones included).
    int ActiveCount() const;

private:
    template <class P>
    P Adopt(P tween) {
        tween->manager_ = state_;
        state_->Add(tween);
        return tween;
    }
    template <class F>
    void ForEachLive(F&& fn) const;

    std::shared_ptr<TweenManagerState> state_;
};

}  // namespace tween
