#pragma once
// Where a picture-and-shadow frame is shown: a pair of UI images, a pair of sprite renderers,
// or both. Either pair may be left empty; a picture target comes with its shadow target.
// The targets are weak references: a target that is gone is skipped.
#include "platform/engine/Scene/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Core/Image.h"
#include "toolkit/UI/Sprites/SpriteAndShadow.h"

#include <boost/describe/class.hpp>

namespace KestruneTools::UI {

struct ImgAndShadow {
    engine::Ref<ui::Image> pic;
    engine::Ref<ui::Image> shadow;
    engine::Ref<render::SpriteRenderer> picRenderer;
    engine::Ref<render::SpriteRenderer> shadowRenderer;

    // When pic is set: pic and shadow show the frame's sprites (each taking its sprite's
    // native size with setNativeSize); then, when picRenderer is set, the renderers do.
    void Show(const SpriteAndShadow& sprites, bool setNativeSize) const;
};
BOOST_DESCRIBE_STRUCT(ImgAndShadow, (), (pic, shadow, picRenderer, shadowRenderer))

}  // namespace KestruneTools::UI
