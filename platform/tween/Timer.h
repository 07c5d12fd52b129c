#pragma once
// A tween with no value: it runs a callback each time a forward loop ends. The manager's
// DelayedCall builds one; with SetLoops(-1) it becomes a repeating timer.
#include "platform/tween/Tween.h"

#include <utility>

namespace tween {

class Timer : public Tween {
protected:
    void Render(float from, float to, bool play, bool) override;

private:
    friend class TweenManager;
    Timer(float seconds, Callback fn) : Tween(seconds), fn_(std::move(fn)) {}

    Callback fn_;
};

}  // namespace tween
