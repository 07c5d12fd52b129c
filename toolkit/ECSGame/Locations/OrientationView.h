#pragma once
// A data-only marker of an isometric object's orientation, read by scene tools; the game gives
// it no behaviour.
#include "platform/engine/Scene/Component.h"
#include "platform/render/Color.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace KestruneTools::ECSGame::Iso {

enum class Orientation { RT = 0, LB = 1, RB = 2, LT = 3 };
BOOST_DESCRIBE_ENUM(Orientation, RT, LB, RB, LT)

class OrientationView : public engine::Component {
public:
    Orientation orientation = Orientation::RT;
    float length = 1;
    float width = 10;
    render::Color color{1, 0, 1, 1};

    BOOST_DESCRIBE_CLASS(OrientationView, (engine::Component), (orientation, length, width, color), (), ())
};

}  // namespace KestruneTools::ECSGame::Iso
