#pragma once
// Turns a polyline into a triangle strip that faces the camera: each point is pushed sideways
// by half its width in eye space (mitred at the joints, the mitre limited to four half-widths),
// so the strip keeps its world width under both projections.
#include "platform/render/LineStyle.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace render {

struct LineGeometry {
    std::vector<glm::vec3> eye;  // eye-space positions (GL convention, camera looks down -z)
    std::vector<Color> colors;
    std::vector<glm::vec2> uv;  // uv (0, 0) bottom-left
    std::vector<int> indices;
    void Clear() {
        eye.clear();
        colors.clear();
        uv.clear();
        indices.clear();
    }
};

class LineStrip {
public:
    // Appends the strip for worldPoints to out (out is not cleared).
    static void Build(const std::vector<glm::vec3>& worldPoints, const LineStyle& style, const glm::mat4& view,
                      LineGeometry& out);
};

}  // namespace render
