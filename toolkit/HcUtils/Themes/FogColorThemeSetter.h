#pragma once
// Shows the theme's fog colour in the scene's render settings.
#include "platform/render/Color.h"
#include "toolkit/HcUtils/Themes/ThemeSetter.h"

namespace HcUtils {

class FogColorThemeSetter : public ThemeSetter {
public:
    std::vector<render::Color> colors;  // by theme index

    void SetTheme(int ind) override;

    BOOST_DESCRIBE_CLASS(FogColorThemeSetter, (ThemeSetter), (colors), (), ())
};

}  // namespace HcUtils
