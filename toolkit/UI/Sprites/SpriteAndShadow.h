#pragma once
// One frame of a flip-book animation that has a shadow: the picture and its shadow sprite.
#include "platform/render/Sprite.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

struct SpriteAndShadow {
    render::Sprite pic;
    render::Sprite shadow;
};
BOOST_DESCRIBE_STRUCT(SpriteAndShadow, (), (pic, shadow))

}  // namespace KestruneTools::UI
