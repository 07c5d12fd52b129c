/*
 * Plays a sprite list by elapsed time rather than by counting frames, so a slow frame skips
 * sprites instead of stretching the effect. Play gets an index from FrameAt, shows it with ShowInd
 * and waits for the end of the frame. PlayInstance runs this on a copy and returns a routine that
 * only watches the copy.
 */
#include "toolkit/UI/Effects/AnimatedEffect.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Time/Time.h"
#include "toolkit/core/Utils/MathUtils.h"

#include <algorithm>
#include <cmath>

namespace KestruneTools::UI {

void AnimatedEffect::Awake() {
    if (autoplay) StartRoutine(Play(30.0f));
}

int AnimatedEffect::FrameAt(float elapsed, float length, int count) {
    if (count <= 0) return -1;
    // With 10 sprites lasting 0.5 s, an elapsed time of 0.26 s gives 0.26 / 0.5 x 10 = 5.2, so
    // frame 5.
    const double f = static_cast<double>(elapsed) / length * count;
    // A zero length makes the quotient infinite or NaN, which falls back to frame 0.
    const std::int32_t i = Utils::FloatToInt(std::isfinite(f) ? f : 0.0);
    if (i == INT_MIN) return f < 0 ? 0 : count - 1;
    return std::clamp(static_cast<int>(i), 0, count - 1);
}

void AnimatedEffect::ShowInd(int ind) {
    if (ind >= 0 && static_cast<std::size_t>(ind) < sprites.size()) {
        const render::Sprite& s = sprites[static_cast<std::size_t>(ind)];
        if (pic) pic->sprite = s;
        if (picSprite) picSprite->sprite = s;
    }
    if (ind >= 0 && static_cast<std::size_t>(ind) < shadows.size()) {
        const render::Sprite& s = shadows[static_cast<std::size_t>(ind)];
        if (shadow) shadow->sprite = s;
        if (shadowSprite) shadowSprite->sprite = s;
    }
}

engine::Routine AnimatedEffect::Play(float fps) {
    // The effect or its object may be destroyed while the routine is suspended, so both are held
    // as references and tested after each wait.
    engine::Ref<AnimatedEffect> self = this;
    engine::Ref<engine::SceneObject> object = &gameObject();
    const int count = static_cast<int>(sprites.size());
    const bool loop = looped;
    if (count == 0 || !(fps > 0) || !std::isfinite(fps)) {
        engine::Log::Error("AnimatedEffect {0}: nothing to play ({1} sprites at {2} frames per second)", name(), count,
                           fps);
        if (!loop) engine::Destroy(object.get());
        co_return;
    }
    const float length = static_cast<float>(count) / fps;
    float elapsed = 0;
    bool last = false;
    do {
        // Decided before the time advances: once elapsed reaches the length, FrameAt clamps to the
        // last sprite, which stays up for one more wait before the loop ends.
        last = elapsed >= length && !loop;
        self->ShowInd(FrameAt(elapsed, length, count));
        elapsed += engine::Time::deltaTime();
        if (loop) {
            // Keeps the remainder so the loop does not drift: 0.52 s in a 0.5 s cycle continues at
            // 0.02 s.
            elapsed = std::fmod(elapsed, length);
            if (elapsed < 0) elapsed += length;
        }
        co_await engine::EndOfFrame();
        if (!self || self->IsDestroying() || !object || object->IsDestroying()) co_return;
    } while (!last);
    engine::Destroy(object.get());
}

engine::Routine AnimatedEffect::Play(glm::vec3 worldPos, float fps) {
    engine::Ref<AnimatedEffect> self = this;
    transform().SetPosition(worldPos);
    co_await self->Play(fps);
}

engine::Routine AnimatedEffect::PlayInstance(glm::vec3 worldPos, engine::Transform* parent) {
    AnimatedEffect* copy = engine::Instantiate(*this, parent);
    // An empty reference makes WaitGone complete without waiting.
    if (!copy) return WaitGone(nullptr);
    engine::Ref<engine::SceneObject> copyObject = &copy->gameObject();
    if (!copy->StartRoutine(copy->Play(worldPos, 30.0f)).valid()) {
        engine::Log::Error("AnimatedEffect {0}: the copy is not active and cannot play; it is removed", name());
        engine::Destroy(&copy->gameObject());
    }
    return WaitGone(copyObject);
}

engine::Routine AnimatedEffect::WaitGone(engine::Ref<engine::SceneObject> copy) {
    while (copy && !copy->IsDestroying()) co_await engine::EndOfFrame();
}

}  // namespace KestruneTools::UI
