#pragma once
// An axis-aligned box in world space, kept as its two corners.
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace render {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    Bounds() = default;
    Bounds(const glm::vec3& centre, const glm::vec3& size) : min(centre - size * 0.5f), max(centre + size * 0.5f) {}

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    glm::vec3 extents() const { return size() * 0.5f; }

    // Grows to enclose the point / the other box.
    void Encapsulate(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
    void Expand(float amount) {
        min -= glm::vec3(amount * 0.5f);
        max += glm::vec3(amount * 0.5f);
    }
};

}  // namespace render
