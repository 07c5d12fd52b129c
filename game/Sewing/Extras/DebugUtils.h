#pragma once
// Debug lines for development views: circles, rectangles and polylines drawn for one frame.
// They draw nothing in the running game unless a development view switches `enabled` on.
#include "platform/render/Color.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Sewing {

class DebugUtils {
public:
    static inline bool enabled = false;

    // 12-sided circle in the x/y plane at z 0, corners every 30 degrees from the top.
    static void DrawCircleYAxis(const glm::vec3& centre, float radius, const render::Color& color);
    // 12-sided circle in the x/z plane at the centre's y.
    static void DrawCircleZAxis(const glm::vec3& centre, float radius, const render::Color& color);
    // A rectangle in the x/z plane at height 0.2.
    static void DrawQuad(const glm::vec3& corner, float width, float height, const render::Color& color);
    // A rectangle in the x/y plane at z 0, around the point when centred.
    static void DrawQuadYAxis(const glm::vec3& corner, float width, float height, const render::Color& color,
                              bool centred);
    static void DrawRect(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                         const render::Color& color);
    static void DrawRect(const glm::vec3& min, const glm::vec3& max, const render::Color& color);
    static void DrawLine(const glm::vec3& start, const glm::vec3& end, const render::Color& color);
    // The polyline; with drawPoints a circle of radius 0.1 at every point.
    static void DrawLine(const std::vector<glm::vec3>& points, const render::Color& color, bool drawPoints);
};

}  // namespace Sewing
