#pragma once
// A named piece of animation of a given length, as the animation-state player knows it, with
// the curves it plays over fields of the objects below the player:
//  - `path`: the object, by child names from the player's object ("" for that object itself,
//    "Icon/Glow" below it);
//  - `component`: the registered class name of the component ("ui.Image", "ui.CanvasGroup")
//    or "" for the Transform;
//  - `property`: the field, dotted into records and vectors ("color.a", "anchoredPosition.x",
//    "alpha"); on the Transform "localPosition.x|y|z", "localScale.x|y|z" or
//    "localEulerAngles.x|y|z". The field must be a float.
//  - `keys`: (time in seconds, value) in time order, read linearly between keys and held
//    flat outside them.
// A looping clip wraps its time by its length; others hold their last frame.
#include "platform/render/AnimationCurve.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace render {

struct AnimationBinding {
    std::string path;
    std::string component;
    std::string property;
    std::vector<Keyframe> keys;
};
BOOST_DESCRIBE_STRUCT(AnimationBinding, (), (path, component, property, keys))

struct AnimationClip {
    AnimationClip() = default;
    AnimationClip(std::string name_, float length_, bool loop_ = false, std::vector<AnimationBinding> curves_ = {})
        : name(std::move(name_)), length(length_), loop(loop_), curves(std::move(curves_)) {}

    std::string name;
    float length = 0.0f;  // seconds
    bool loop = false;
    std::vector<AnimationBinding> curves;
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (name, length, loop, curves))

// A trigger that switches the player to a state (from any state), fading over `fade` seconds.
struct AnimatorTransition {
    std::string trigger;
    std::string state;
    float fade = 0.0f;
};
BOOST_DESCRIBE_STRUCT(AnimatorTransition, (), (trigger, state, fade))

}  // namespace render
