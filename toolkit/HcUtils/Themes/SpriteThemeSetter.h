#pragma once
// Shows the theme's sprite on a sprite renderer (the one on its object unless one is set).
#include "platform/engine/Scene/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "toolkit/HcUtils/Themes/ThemeSetter.h"

namespace HcUtils {

class SpriteThemeSetter : public ThemeSetter {
public:
    engine::Ref<render::SpriteRenderer> sprite;
    std::vector<render::Sprite> sprites;  // by theme index

    void Init() override;
    void SetTheme(int ind) override;

    BOOST_DESCRIBE_CLASS(SpriteThemeSetter, (ThemeSetter), (sprite, sprites), (), ())
};

}  // namespace HcUtils
