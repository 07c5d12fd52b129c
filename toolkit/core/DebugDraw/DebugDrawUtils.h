#pragma once
// Developer shapes made of debug lines (see render::DebugLines): a rectangle outline in any
// plane, a three-axis cross and a circle polygon. A duration of 0 shows a shape for one frame.
#include "platform/render/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace KestruneTools {

class DebugDrawUtils {
public:
    // The outline of a size.x by size.y rectangle centred at pos in the plane whose normal is
    // `normal`, its y side along `up` projected on that plane: the +x and -x sides (each from
    // +y to -y), then the +y and -y sides (each from +x to -x).
    static void DrawBox(const glm::vec3& pos, const glm::vec2& size, const glm::vec3& normal, const glm::vec3& up,
                        const render::Color& col);
    // Lines along x, y and z through pos, each from pos + axis * size to pos - axis * size.
    static void DrawCross(const glm::vec3& pos, float size, const render::Color& col, float duration = 0.0f);
    // A polygon around pos in the plane of `normal`, with sides of about sectionLength and at
    // least minSections of them.
    static void DrawCircle(const glm::vec3& pos, const glm::vec3& normal, float radius, const render::Color& col,
                           float sectionLength = 1.0f, int minSections = 3, float duraiton = 0.0f);
};

}  // namespace KestruneTools
