// A line's texture placed by a material's scale and offset: the coordinates along the line
// become u * scale + offset, repeated in whole copies of the texture (every piece of the strip
// maps into 0..1, as SDL needs), and across it one copy shifted by the offset.
#include "platform/render/LineStrip.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using render::LineGeometry;
using render::LineStrip;
using render::LineStyle;

// The texture's u at the start and end of the strip, unwrapped (the copies counted).
struct Span {
    float first, last;
    int pieces;
};

Span Along(const LineGeometry& g) {
    Span s{0, 0, static_cast<int>(g.uv.size() / 4)};
    float copies = 0.0f;
    for (std::size_t q = 0; q + 3 < g.uv.size(); q += 4) {
        const float ua = g.uv[q].x, ub = g.uv[q + 2].x;
        EXPECT_GE(std::min(ua, ub), 0.0f);
        EXPECT_LE(std::max(ua, ub), 1.0f);
        if (q == 0) s.first = ua;
        copies += ub - ua;
    }
    s.last = s.first + copies;
    return s;
}

TEST(LineTexturePlacement, ScaleAndOffsetRepeatTheTextureAlongTheLine) {
    auto texture = render::Texture::Solid(4, 4, render::Color::White());
    struct Case {
        glm::vec2 scale, offset;
        float first, last;  // unwrapped u at the ends
        int pieces;         // quads: one per copy of the texture crossed
    } cases[] = {
        {{1, 1}, {0, 0}, 0.0f, 1.0f, 1},       // the plain stretch: one copy
        {{3, 1}, {0, 0}, 0.0f, 3.0f, 3},       // three copies along
        {{2.5f, 1}, {-2.5f, 1}, 0.5f, 3.0f, 3},  // a growing thread: the pattern anchored at its end
        {{-2, 1}, {0, 0}, 1.0f, -1.0f, 2},     // backwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale.x * 10 + c.offset.x);
        LineStyle style;
        style.texture = texture;
        style.textureScale = c.scale;
        style.textureOffset = c.offset;
        LineGeometry g;
        LineStrip::Build({{0, 0, 0}, {10, 0, 0}}, style, glm::mat4(1.0f), g);
        const Span s = Along(g);
        EXPECT_EQ(s.pieces, c.pieces);
        EXPECT_NEAR(std::fmod(s.first + 10.0f, 1.0f), std::fmod(c.first + 10.0f, 1.0f), 1e-4f);
        EXPECT_NEAR(s.last - s.first, c.last - c.first, 1e-4f);
        // Across the line: the offset of 1 is a whole copy, so v runs 0..1 again.
        EXPECT_FLOAT_EQ(g.uv[0].y, 1.0f);
        EXPECT_FLOAT_EQ(g.uv[1].y, 0.0f);
    }
}

TEST(LineTexturePlacement, NonFiniteValuesDrawOneCopyInsteadOfGarbage) {
    LineStyle style;
    style.texture = render::Texture::Solid(4, 4, render::Color::White());
    style.textureScale = {std::nanf(""), 1.0f};
    style.textureOffset = {INFINITY, 0.0f};
    LineGeometry g;
    LineStrip::Build({{0, 0, 0}, {1, 0, 0}}, style, glm::mat4(1.0f), g);
    ASSERT_FALSE(g.uv.empty());
    for (const glm::vec2& uv : g.uv) EXPECT_TRUE(std::isfinite(uv.x) && uv.x >= 0.0f && uv.x <= 1.0f);
}

}  // namespace
