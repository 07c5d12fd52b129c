#pragma once
// What a level's background is drawn with on a bonus level: a tint and, when set, a texture.
#include "platform/render/Color.h"
#include "platform/render/Texture.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace Brodix {

struct BonusLevelMaterial {
    render::Color color = render::Color::White();
    std::shared_ptr<render::Texture> texture;  // none keeps the background's own
};
BOOST_DESCRIBE_STRUCT(BonusLevelMaterial, (), (color, texture))

}  // namespace Brodix
