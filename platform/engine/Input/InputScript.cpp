/*
 * Keeps a frame-ordered list of actions and replays it through the cursor next_. The pointer and
 * key builders wrap Input::Inject* calls in closures for Add, and RunFrame calls those closures
 * once their frames come due.
 */
#include "platform/engine/Input/InputScript.h"

#include "platform/engine/Input/Input.h"

#include <algorithm>

namespace engine {

InputScript& InputScript::Add(int frame, std::function<void()> action) {
    Step step{std::max(0, frame), std::move(action)};
    auto it = std::upper_bound(steps_.begin(), steps_.end(), step.frame,
                               [](int f, const Step& s) { return f < s.frame; });
    const auto pos = it - steps_.begin();
    steps_.insert(it, std::move(step));
    // An insertion before the cursor shifts the pending steps by one; without this the last step
    // run would run again.
    if (static_cast<std::size_t>(pos) < next_) ++next_;
    return *this;
}

InputScript& InputScript::Pointer(int frame, int id, TouchPhase phase, glm::vec2 position) {
    return Add(frame, [=] { Input::InjectPointer(id, phase, position); });
}

InputScript& InputScript::Key(int frame, SDL_Keycode key, bool down) {
    return Add(frame, [=] { Input::InjectKey(key, down); });
}

InputScript& InputScript::Tap(int frame, glm::vec2 position, int id) {
    Pointer(frame, id, TouchPhase::Began, position);
    return Pointer(frame + 1, id, TouchPhase::Ended, position);
}

// With frame 10 and moveFrames 4, Began falls on 10, the moves on 11 to 14 with k from 0.25 to 1,
// and Ended on 15.
InputScript& InputScript::Drag(int frame, glm::vec2 from, glm::vec2 to, int moveFrames, int id) {
    moveFrames = std::max(1, moveFrames);
    Pointer(frame, id, TouchPhase::Began, from);
    for (int i = 1; i <= moveFrames; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(moveFrames);
        Pointer(frame + i, id, TouchPhase::Moved, from + (to - from) * k);
    }
    return Pointer(frame + moveFrames + 1, id, TouchPhase::Ended, to);
}

InputScript& InputScript::Do(int frame, std::function<void()> action) { return Add(frame, std::move(action)); }

bool InputScript::RunFrame(int frame) {
    while (next_ < steps_.size() && steps_[next_].frame <= frame) {
        // Copied, with the cursor advanced first, because the action may call Add, which can
        // reallocate steps_ and reads next_.
        auto action = steps_[next_].action;
        ++next_;
        if (action) action();
    }
    return finished();
}

int InputScript::lastFrame() const { return steps_.empty() ? 0 : steps_.back().frame; }

}  // namespace engine
