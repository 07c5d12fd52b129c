#pragma once
// Marks a button the tutorial points at: whether the pointing hand is shown on it and how far
// the hand sits from the button's centre.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace KestruneTools::ECSGame::Tutorial {

class TutorialButton : public engine::Component {
public:
    bool showTouch = false;
    glm::vec3 touchShift{0.0f};

    BOOST_DESCRIBE_CLASS(TutorialButton, (), (showTouch, touchShift), (), ())
};

}  // namespace KestruneTools::ECSGame::Tutorial
