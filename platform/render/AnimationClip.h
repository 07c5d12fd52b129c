#pragma once
// A named piece of animation of a given length, as the animation-state player knows it.
#include <boost/describe/class.hpp>

#include <string>

namespace render {

struct AnimationClip {
    std::string name;
    float length = 0.0f;  // seconds
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (name, length))

}  // namespace render
