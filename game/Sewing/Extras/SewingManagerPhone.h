#pragma once
// A sewing manager whose level shows a phone picture: when the end-of-level centring starts,
// the phone's sprite shows the win picture.
#include "game/Sewing/Play/SewingManager.h"
#include "platform/render/Sprite.h"

namespace render {
class SpriteRenderer;
}

namespace Sewing {

class SewingManagerPhone : public SewingManager {
public:
    engine::Ref<render::SpriteRenderer> phoneSprite;
    render::Sprite winSprite;

    void WinAction() override;

    BOOST_DESCRIBE_CLASS(SewingManagerPhone, (SewingManager), (phoneSprite, winSprite), (), ())
};

}  // namespace Sewing
