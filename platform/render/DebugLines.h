#pragma once
// Developer lines drawn over the scene: each line lives for its duration in seconds of real
// (unscaled) time, 0 meaning the next rendered frame only. The render system draws every
// listed line on top of each camera's picture, then drops the lines whose time is up. Lines
// whose time ended before the current moment are also dropped when new ones arrive, so a run
// that renders nothing does not pile them up.
#include "platform/render/Color.h"

#include <glm/vec3.hpp>

#include <vector>

namespace render {

class DrawList;

struct DebugLine {
    glm::vec3 start{0, 0, 0};
    glm::vec3 end{0, 0, 0};
    Color color = Color::White();
    float duration = 0.0f;
    double expiresAt = 0.0;  // unscaled time after which the line is dropped
};

class DebugLines {
public:
    // A negative or not-a-number duration counts as 0.
    static void Add(const glm::vec3& start, const glm::vec3& end, const Color& color, float duration = 0.0f);
    static const std::vector<DebugLine>& lines();
    static void Clear();

    // For the render system: every line into the frame's list, above everything else.
    static void Collect(DrawList& list);
    // For the render system, after a frame: drops the lines that have had their time at `now`.
    static void Expire(double now);

    // Line width in world units.
    static float width();
    static void SetWidth(float width);  // ignored unless finite and > 0
};

}  // namespace render
