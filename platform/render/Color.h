#pragma once
// An RGBA colour with float channels, nominally in [0, 1].
#include <SDL2/SDL_pixels.h>

#include <boost/describe/class.hpp>

namespace render {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }

    // Linear blend, t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);

    // Channels clamped to [0, 1] and rounded to bytes; NaN reads as 0.
    SDL_Color ToSDL() const;

    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};
BOOST_DESCRIBE_STRUCT(Color, (), (r, g, b, a))

}  // namespace render
