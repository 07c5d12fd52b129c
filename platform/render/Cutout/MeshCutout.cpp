/*
 * Cuts a triangle mesh by a plane and returns the kept part as a new mesh. CutAlongAxis turns a
 * fraction of an axis into a plane point and normal and hands them to ClipByPlane, which clips one
 * triangle at a time and calls Between for the new corners. Each kept triangle adds its own
 * corners, so vertices shared in the source are repeated in the result.
 */
#include "platform/render/Cutout/MeshCutout.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace render {

namespace {

struct Corner {
    glm::vec3 position;
    Color color;
    glm::vec2 uv;
    float side;  // signed distance to the plane, <= 0 is kept
};

// Finds where the edge from a to b meets the plane and blends the corner data there. With sides -1
// and 3, t is -1 / (-1 - 3) = 0.25, a quarter of the way from a to b.
Corner Between(const Corner& a, const Corner& b) {
    const float t = a.side / (a.side - b.side);  // a and b lie on opposite sides: no zero division
    Corner c;
    c.position = a.position + (b.position - a.position) * t;
    c.color = Color{a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                    a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t};
    c.uv = a.uv + (b.uv - a.uv) * t;
    c.side = 0.0f;
    return c;
}

}  // namespace

Mesh MeshCutout::ClipByPlane(const Mesh& source, const glm::vec3& planePoint, const glm::vec3& planeNormal) {
    Mesh out;
    out.layered = source.layered;
    const std::size_t n = source.vertices.size();
    const bool hasColors = source.colors.size() == n;
    const bool hasUv = source.uv.size() == n;
    const bool keepAll = planeNormal == glm::vec3(0.0f);
    const auto add = [&](const Corner& c) {
        out.vertices.push_back(c.position);
        if (hasColors) out.colors.push_back(c.color);
        if (hasUv) out.uv.push_back(c.uv);
        return static_cast<int>(out.vertices.size() - 1);
    };
    for (std::size_t t = 0; t + 2 < source.triangles.size(); t += 3) {
        std::array<Corner, 3> tri{};
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            const int index = source.triangles[t + static_cast<std::size_t>(k)];
            if (index < 0 || static_cast<std::size_t>(index) >= n) {
                valid = false;
                break;
            }
            const auto i = static_cast<std::size_t>(index);
            // A side of -1 at all three corners keeps the whole triangle. Only the signs and
            // ratios of the sides are used, so the normal need not have unit length.
            tri[static_cast<std::size_t>(k)] = {source.vertices[i], hasColors ? source.colors[i] : Color::White(),
                                                hasUv ? source.uv[i] : glm::vec2(0.0f),
                                                keepAll ? -1.0f : glm::dot(source.vertices[i] - planePoint, planeNormal)};
        }
        if (!valid) continue;
        // Sutherland-Hodgman against one plane: a triangle gives at most a quad.
        std::array<Corner, 4> poly{};
        std::size_t count = 0;
        // Walks the edges in order, which preserves the winding. With only corner 0 kept, this
        // collects corner 0, the cut on edge 0-1 and the cut on edge 2-0; with two corners kept it
        // collects four points.
        for (std::size_t k = 0; k < 3; ++k) {
            const Corner& a = tri[k];
            const Corner& b = tri[(k + 1) % 3];
            const bool aIn = a.side <= 0.0f;
            const bool bIn = b.side <= 0.0f;
            if (aIn) poly[count++] = a;
            if (aIn != bIn) poly[count++] = Between(a, b);
        }
        if (count < 3) continue;
        const int first = add(poly[0]);
        int previous = add(poly[1]);
        // Fans out from the first corner: a quad 0, 1, 2, 3 becomes the triangles 0, 1, 2 and 0,
        // 2, 3.
        for (std::size_t k = 2; k < count; ++k) {
            const int next = add(poly[k]);
            out.triangles.insert(out.triangles.end(), {first, previous, next});
            previous = next;
        }
    }
    return out;
}

Mesh MeshCutout::CutAlongAxis(const Mesh& source, const glm::vec3& axisStart, const glm::vec3& axisEnd, float cutout,
                              bool inverted) {
    // Returns before any clipping, because a plane at fraction 0 would still keep triangles lying
    // exactly in it or before the axis start.
    if (!(cutout > 0.0f)) {
        Mesh none;
        none.layered = source.layered;
        return none;
    }
    cutout = std::min(cutout, 1.0f);
    const glm::vec3 axis = axisEnd - axisStart;
    if (glm::dot(axis, axis) <= 0.0f || !std::isfinite(glm::dot(axis, axis))) {
        // The zero normal asks ClipByPlane to keep everything, though triangles with bad indices
        // are still dropped.
        return ClipByPlane(source, axisStart, glm::vec3(0.0f));
    }
    if (!inverted) {
        // Keep fraction <= cutout: the plane at axisStart + cutout * axis, normal along the axis.
        return ClipByPlane(source, axisStart + axis * cutout, axis);
    }
    // Keep fraction >= 1 - cutout: the plane at axisStart + (1 - cutout) * axis, facing back.
    return ClipByPlane(source, axisStart + axis * (1.0f - cutout), -axis);
}

}  // namespace render
