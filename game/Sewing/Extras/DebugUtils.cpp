/*
 * Breaks every shape into straight segments. Circles, rectangles and polylines all end in the
 * DrawLine for two points, the one place that tests enabled, so new shapes should go through it
 * too.
 */
#include "game/Sewing/Extras/DebugUtils.h"

#include "platform/render/DebugLines.h"

#include <cmath>

namespace Sewing {

namespace {
constexpr float kPi = 3.14159265358979323846f;
}  // namespace

void DebugUtils::DrawLine(const glm::vec3& start, const glm::vec3& end, const render::Color& color) {
    if (enabled) render::DebugLines::Add(start, end, color);
}

void DebugUtils::DrawCircleYAxis(const glm::vec3& centre, float radius, const render::Color& color) {
    // This is the corner for k = 0, so the loop can start at 1; k = 12 comes back to it and closes
    // the ring.
    glm::vec3 previous{centre.x, centre.y + radius, 0.0f};
    for (int k = 1; k <= 12; ++k) {
        // Each step is 30 degrees. With radius 2, k = 3 gives 90 degrees and a corner 2 to the
        // right of the centre.
        const float a = static_cast<float>(k) * kPi / 6.0f;
        const glm::vec3 p{centre.x + radius * std::sin(a), centre.y + radius * std::cos(a), 0.0f};
        DrawLine(previous, p, color);
        previous = p;
    }
}

void DebugUtils::DrawCircleZAxis(const glm::vec3& centre, float radius, const render::Color& color) {
    glm::vec3 previous{centre.x, centre.y, centre.z + radius};
    for (int k = 1; k <= 12; ++k) {
        const float a = static_cast<float>(k) * kPi / 6.0f;
        const glm::vec3 p{centre.x + radius * std::sin(a), centre.y, centre.z + radius * std::cos(a)};
        DrawLine(previous, p, color);
        previous = p;
    }
}

void DebugUtils::DrawQuad(const glm::vec3& corner, float width, float height, const render::Color& color) {
    const glm::vec3 a{corner.x, 0.2f, corner.z}, b{corner.x + width, 0.2f, corner.z},
        c{corner.x + width, 0.2f, corner.z + height}, d{corner.x, 0.2f, corner.z + height};
    DrawRect(a, b, c, d, color);
}

void DebugUtils::DrawQuadYAxis(const glm::vec3& corner, float width, float height, const render::Color& color,
                               bool centred) {
    // Centred on (10, 5), a width of 4 and a height of 2 start at (8, 4); otherwise the rectangle
    // starts at the given point.
    const glm::vec3 o = centred ? glm::vec3(corner.x - width * 0.5f, corner.y - height * 0.5f, 0.0f)
                                : glm::vec3(corner.x, corner.y, 0.0f);
    DrawRect(o, o + glm::vec3(width, 0, 0), o + glm::vec3(width, height, 0), o + glm::vec3(0, height, 0), color);
}

void DebugUtils::DrawRect(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                          const render::Color& color) {
    DrawLine(a, b, color);
    DrawLine(b, c, color);
    DrawLine(c, d, color);
    DrawLine(d, a, color);
}

void DebugUtils::DrawRect(const glm::vec3& min, const glm::vec3& max, const render::Color& color) {
    // The two missing corners mix the given ones: (0, 0, 0) and (2, 1, 0) add (2, 0, 0) and (0, 1,
    // 0). If y and z both differ, the rectangle is tilted.
    DrawRect(min, {max.x, min.y, min.z}, max, {min.x, max.y, max.z}, color);
}

void DebugUtils::DrawLine(const std::vector<glm::vec3>& points, const render::Color& color, bool drawPoints) {
    // Starting at 1 pairs each point with the one before it, so an empty list or a single point
    // draws no segment. A single point still gets its circle.
    for (std::size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i], color);
    if (drawPoints) {
        for (const glm::vec3& p : points) DrawCircleYAxis(p, 0.1f, color);
    }
}

}  // namespace Sewing
