#pragma once
// Shows the theme's sprite on a UI image (the one on its object unless one is set).
#include "platform/engine/Scene/Ref.h"
#include "platform/ui/Core/Image.h"
#include "toolkit/HcUtils/Themes/ThemeSetter.h"

namespace HcUtils {

class ImageThemeSetter : public ThemeSetter {
public:
    engine::Ref<ui::Image> image;
    std::vector<render::Sprite> sprites;  // by theme index

    void Init() override;
    void SetTheme(int ind) override;

    BOOST_DESCRIBE_CLASS(ImageThemeSetter, (ThemeSetter), (image, sprites), (), ())
};

}  // namespace HcUtils
