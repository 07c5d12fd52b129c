#pragma once
// Shows the hand skin with a given index: the icon of the hand-skin controller's config at that
// index goes to the interface image and to the sprite renderer, where present. An index outside
// the configured list changes nothing. (Not to be confused with the saved tag Brodix.HandSkin.)
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Core/Image.h"
#include "toolkit/HcUtils/Characters/ISkinSettable.h"

#include <boost/describe/class.hpp>

namespace Sewing {

class HandSkin : public engine::Component, public HcUtils::ISkinSettable {
public:
    // Values of the template; either may be absent.
    engine::Ref<ui::Image> _image;
    engine::Ref<render::SpriteRenderer> _sprite;

    void SetSkin(int ind) override;

    BOOST_DESCRIBE_CLASS(HandSkin, (engine::Component), (_image, _sprite), (), ())
};

}  // namespace Sewing
