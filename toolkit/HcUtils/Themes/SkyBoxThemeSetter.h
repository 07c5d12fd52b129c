#pragma once
// Shows the theme's skybox material in the scene's render settings.
#include "platform/render/Environment/Material.h"
#include "toolkit/HcUtils/Themes/ThemeSetter.h"

namespace HcUtils {

class SkyBoxThemeSetter : public ThemeSetter {
public:
    std::vector<render::Material> skyboxes;  // by theme index

    void SetTheme(int ind) override;

    BOOST_DESCRIBE_CLASS(SkyBoxThemeSetter, (ThemeSetter), (skyboxes), (), ())
};

}  // namespace HcUtils
