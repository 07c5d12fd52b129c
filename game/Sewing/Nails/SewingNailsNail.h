#pragma once
// A nail of a nails level: a fixed circle in the level's plane around which the thread wraps
// (see NailsThreadRope). Its looks are the content's (a mark on the same object); the nails
// manager lists the level's nails.
#include "platform/engine/Scene/Component.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace PointNumbers {

class SewingNailsNail : public engine::Component {
public:
    float radius = 0.1f;

    // The nail's world position.
    virtual glm::vec3 Position() const;

    BOOST_DESCRIBE_CLASS(SewingNailsNail, (), (radius), (), ())
};

}  // namespace PointNumbers
