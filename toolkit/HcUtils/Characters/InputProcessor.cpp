/*
 * Reduces pointer movement to one stored swipe that coroutines can wait for. Process runs each
 * frame, picks the active touch and writes `lastSwipe` at most once per touch, with `usedTouch`
 * remembering which touch is spent. The waits poll that state and reset it to None when they
 * finish. A swipe stays stored until then or until another touch overwrites it, so it can satisfy
 * a wait that starts later.
 */
#include "toolkit/HcUtils/Characters/InputProcessor.h"

#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/RoutineWait.h"
#include "toolkit/Input/TouchesManager.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <functional>

namespace HcUtils {

using KestruneTools::Touch;
using KestruneTools::TouchesManager;

std::shared_ptr<Touch> InputProcessor::GetActiveTouch() {
    TouchesManager& manager = TouchesManager::instance();
    if (manager.touches.empty()) return nullptr;
    if (auto mouse = manager.GetTouch(-1)) return mouse;
    return manager.GetTouch(0);
}

glm::vec2 InputProcessor::GetScreenCenterOffset() const {
    const std::shared_ptr<Touch>& t = activeTouch_;
    const int w = engine::Application::screenWidth();
    const int h = engine::Application::screenHeight();
    if (!t || w <= 0 || h <= 0) return {0.0f, 0.0f};
    // The centre gives 0 and the edges give -0.5 and 0.5: x 1440 on a 1920 wide screen is 0.25.
    return {t->currScreenCoo.x / static_cast<float>(w) - 0.5f, t->currScreenCoo.y / static_cast<float>(h) - 0.5f};
}

InputProcessor::SwipeType InputProcessor::SwipeProcessing(glm::vec2 delta) {
    const float dx = delta.x;
    const float dy = delta.y;
    // Avoids dividing by zero on a vertical move: (0, 12) gives a ratio of 12000, hence Up.
    const float d = dx == 0.0f ? 0.001f : dx;
    const float r = std::fabs(dy / d);
    if (dy > 0.0f && r > 0.7f) return SwipeType::Up;
    if (dy < 0.0f && r > 0.7f) return SwipeType::Down;
    if (dx > 0.0f && r < 0.3f) return SwipeType::Right;
    if (dx < 0.0f && r < 0.3f) return SwipeType::Left;
    // Ratios from 0.3 to 0.7 are too diagonal to call: (10, 5) gives 0.5.
    return SwipeType::None;
}

void InputProcessor::Process() {
    activeTouch_ = GetActiveTouch();
    if (!activeTouch_) {
        usedTouch.reset();
        return;
    }
    // Compares identity, not position. Holding the spent touch also keeps its address from being
    // reused by a new one.
    if (activeTouch_ == usedTouch) return;
    if (glm::length(activeTouch_->deltaScreenCoo) > minDistance) {
        lastSwipe = SwipeProcessing(activeTouch_->deltaScreenCoo);
        usedTouch = activeTouch_;
    }
}

// The coroutine is static and owns a Ref, so it can notice while suspended that the processor has
// gone.
engine::Routine InputProcessor::AwaitSwipe(SwipeType swipeType) { return AwaitSwipeOf(engine::Ref<InputProcessor>(this), swipeType); }

engine::Routine InputProcessor::AwaitNoTouch() { return AwaitNoTouchOf(engine::Ref<InputProcessor>(this)); }

// The waits are named: g++ 12 destroys class-type temporaries made inside a co_await
// expression twice.
engine::Routine InputProcessor::AwaitSwipeOf(engine::Ref<InputProcessor> self, SwipeType swipeType) {
    std::function<bool()> swiped = [self, swipeType] { return !self || self->lastSwipe == swipeType; };
    engine::RoutineWait wait = engine::WaitUntil(swiped);
    co_await wait;
    // Consumes the swipe, so the next wait for the same direction needs a new one.
    if (self) self->lastSwipe = SwipeType::None;
}

engine::Routine InputProcessor::AwaitNoTouchOf(engine::Ref<InputProcessor> self) {
    std::function<bool()> released = [self] { return !self || !self->ActiveTouch(); };
    engine::RoutineWait wait = engine::WaitUntil(released);
    co_await wait;
    if (self) self->lastSwipe = SwipeType::None;
}

}  // namespace HcUtils
