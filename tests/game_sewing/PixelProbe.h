#pragma once
// Reading pixels of a headless frame in screen coordinates (y up from the bottom).
#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace sewingtest {

using Rgb = std::array<int, 3>;

// The RGB of an RGBA frame at a screen point; {-1, -1, -1} off the frame.
inline Rgb PixelAt(const std::vector<std::uint8_t>& px, int width, int height, glm::vec2 screen) {
    const int x = static_cast<int>(screen.x), y = height - 1 - static_cast<int>(screen.y);
    if (!(screen.x >= 0 && screen.y >= 0) || x >= width || y < 0) return {-1, -1, -1};
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    if (i + 2 >= px.size()) return {-1, -1, -1};
    return {px[i], px[i + 1], px[i + 2]};
}

inline bool Near(Rgb a, Rgb b, int tolerance) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(a[k] - b[k]) > tolerance) return false;
    return true;
}

}  // namespace sewingtest
