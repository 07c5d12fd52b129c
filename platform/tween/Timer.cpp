/*
 * Fires the callback when a forward pass reaches 1.0; silent jumps and backward passes run
 * nothing.
 */
#include "platform/tween/Timer.h"

namespace tween {

void Timer::Render(float from, float to, bool play, bool) {
    if (play && from < 1.0f && to >= 1.0f) Fire(fn_);
}

}  // namespace tween
