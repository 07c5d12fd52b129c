#pragma once
// How a line strip looks: width along the line (curve over 0..1 of its length, times the
// multiplier), colour along it, and an optional texture, stretched once over the whole line
// or repeated every tileLength world units.
#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/Texture.h"

#include <boost/describe/enum.hpp>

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
};

}  // namespace render
