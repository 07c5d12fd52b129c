/*
 * Blends colours channel by channel and turns float channels into the bytes SDL takes.
 */
#include "platform/render/Color.h"

#include <cmath>

namespace render {

namespace {
Uint8 ToByte(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    // Adding 0.5 before the truncating cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 =
    // 128.
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}
}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    // Written negated so that a NaN t counts as 0 and yields `from`.
    if (!(t > 0.0f)) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

SDL_Color Color::ToSDL() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

}  // namespace render
