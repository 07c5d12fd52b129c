#pragma once
// A texture shown as a quad: its world size is the texture's pixel size divided by
// pixelsPerUnit; pivot (0..1 in each axis) is the point that sits on the object's origin.
// Without a texture the quad takes fallbackSize and is drawn in plain colour.
#include "platform/render/Texture.h"

#include <glm/vec2.hpp>

#include <boost/describe/class.hpp>

#include <memory>

namespace render {

struct Sprite {
    std::shared_ptr<Texture> texture;
    float pixelsPerUnit = 100.0f;
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 fallbackSize{1.0f, 1.0f};

    glm::vec2 Size() const {
        if (!texture || !(pixelsPerUnit > 0.0f)) return fallbackSize;
        return {texture->width() / pixelsPerUnit, texture->height() / pixelsPerUnit};
    }
};
BOOST_DESCRIBE_STRUCT(Sprite, (), (texture, pixelsPerUnit, pivot, fallbackSize))

}  // namespace render
