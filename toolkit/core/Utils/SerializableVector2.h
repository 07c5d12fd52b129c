/*
 * Holds two floats that convert implicitly to and from glm::vec2 and print as bracketed text, such
 * as [1.5, -0.25].
 */
#pragma once
#include <fmt/format.h>
#include <glm/vec2.hpp>

#include <string>

namespace KestruneTools {

struct SerializableVector2 {
    float x = 0;
    float y = 0;

    SerializableVector2() = default;
    SerializableVector2(float rX, float rY) : x(rX), y(rY) {}
    SerializableVector2(const glm::vec2& v) : x(v.x), y(v.y) {}  // NOLINT: converts like the engine vector
    operator glm::vec2() const { return ToVec(); }

    glm::vec2 ToVec() const { return {x, y}; }
    std::string ToString() const { return fmt::format("[{}, {}]", x, y); }

    // Compares components exactly: 0 equals -0, and a NaN component makes a value unequal to
    // itself.
    friend bool operator==(const SerializableVector2&, const SerializableVector2&) = default;
};

}  // namespace KestruneTools
