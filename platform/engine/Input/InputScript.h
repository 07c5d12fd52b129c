#pragma once
// Scripted input for tests and autoplay: steps at frame offsets from the script's start
// (frame 0 = the first input phase after Input::RunScript). Steps of one frame run in the
// order they were added.
//   auto s = std::make_shared<InputScript>();
//   s->Pointer(0, -1, TouchPhase::Began, {100, 200}).Pointer(3, -1, TouchPhase::Ended, {100, 200});
//   Input::RunScript(s);
#include "platform/engine/Input/Touch.h"

#include <SDL2/SDL_keycode.h>

#include <functional>
#include <vector>

namespace engine {

class InputScript {
public:
    InputScript& Pointer(int frame, int id, TouchPhase phase, glm::vec2 position);
    InputScript& Key(int frame, SDL_Keycode key, bool down);
    // Began at `frame`, Ended at frame + 1.
    InputScript& Tap(int frame, glm::vec2 position, int id = -1);
    // Began at `frame` on `from`, `moveFrames` evenly spaced Moved steps ending on `to`, Ended
    // in the frame after the last move.
    InputScript& Drag(int frame, glm::vec2 from, glm::vec2 to, int moveFrames, int id = -1);
    // Any action (e.g. checks of an autoplay driver).
    InputScript& Do(int frame, std::function<void()> action);

    // Runs the steps due at `frame`; true once every step has run.
    bool RunFrame(int frame);
    bool finished() const { return next_ >= steps_.size(); }
    int lastFrame() const;

private:
    struct Step {
        int frame;
        std::function<void()> action;
    };
    InputScript& Add(int frame, std::function<void()> action);
    std::vector<Step> steps_;  // sorted by frame, stable
    std::size_t next_ = 0;
};

}  // namespace engine
