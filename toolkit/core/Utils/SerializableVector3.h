/*
 * Holds three floats that convert implicitly to and from glm::vec3 and print as bracketed text,
 * such as [1.5, -0.25, 0.5].
 */
#pragma once
#include <fmt/format.h>
#include <glm/vec3.hpp>

#include <string>

namespace KestruneTools {

struct SerializableVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    SerializableVector3() = default;
    SerializableVector3(float rX, float rY, float rZ) : x(rX), y(rY), z(rZ) {}
    SerializableVector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: converts like the engine vector
    operator glm::vec3() const { return ToVec(); }

    glm::vec3 ToVec() const { return {x, y, z}; }
    std::string ToString() const { return fmt::format("[{}, {}, {}]", x, y, z); }

    // Compares components exactly, with no tolerance, so values that differ by a rounding error
    // are unequal.
    friend bool operator==(const SerializableVector3&, const SerializableVector3&) = default;
};

}  // namespace KestruneTools
