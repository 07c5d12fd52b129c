#pragma once
// How a line strip looks: width along the line (curve over 0..1 of its length, times the
// multiplier), colour along it, and an optional texture, stretched once over the whole line
// or repeated every tileLength world units. textureScale and textureOffset then place the
// texture as a material's main-texture scale and offset do: u and v (0..1 across the line, or
// the tile count along it) become u * scale + offset, and the texture repeats outside 0..1
// (along the line any number of times; across it within one copy).
#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/Texture.h"

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include <memory>

namespace render {

enum class LineTextureMode { Stretch, Tile };
BOOST_DESCRIBE_ENUM(LineTextureMode, Stretch, Tile)

struct LineStyle {
    AnimationCurve widthCurve = AnimationCurve::Constant(1.0f);
    float widthMultiplier = 1.0f;
    Gradient colorGradient;
    Color tint = Color::White();
    std::shared_ptr<Texture> texture;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    float tileLength = 1.0f;
    glm::vec2 textureScale{1.0f, 1.0f};
    glm::vec2 textureOffset{0.0f, 0.0f};
};

}  // namespace render
