#pragma once
// One pointer as Input reports it. Positions are screen pixels with y up from the bottom.
#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Stationary;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
};

}  // namespace engine
