/*
 * Registers the theme set, the common base of the setters and each setter for use in templates.
 * The order runs from what is used to what uses it: the UI, particle and environment types, then
 * ThemeSetter, then the classes that name it as base. A new setter needs its own line here to be
 * creatable by name like the others.
 */
#include "toolkit/HcUtils/Themes/RegisterThemeComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/render/Environment/RegisterEnvironmentTypes.h"
#include "platform/render/Particles/RegisterParticleComponents.h"
#include "platform/ui/RegisterUiComponents.h"
#include "toolkit/HcUtils/Themes/CameraThemeSetter.h"
#include "toolkit/HcUtils/Themes/FogColorThemeSetter.h"
#include "toolkit/HcUtils/Themes/ImageThemeSetter.h"
#include "toolkit/HcUtils/Themes/MaterialThemeSetter.h"
#include "toolkit/HcUtils/Themes/ParticlesStartColorThemeSetter.h"
#include "toolkit/HcUtils/Themes/SkyBoxThemeSetter.h"
#include "toolkit/HcUtils/Themes/SpriteThemeSetter.h"
#include "toolkit/HcUtils/Themes/ThemeSet.h"

namespace HcUtils {

void RegisterThemeComponents(reflect::Registry& reg) {
    // The setters have fields of types such as ui::Image, render::ParticleSystem and
    // render::Material, so those groups go first.
    ui::RegisterUiComponents(reg);
    render::RegisterParticleComponents(reg);
    render::RegisterEnvironmentTypes(reg);
    const std::string ns = "HcUtils.";
    engine::RegisterComponent<ThemeSet>(reg, ns + "ThemeSet");
    // SetTheme is pure virtual, so no object of this class can be made; it is registered only to
    // serve as the base named below.
    reg.Class<ThemeSetter>(ns + "ThemeSetter").Abstract();
    engine::RegisterComponent<CameraThemeSetter>(reg, ns + "CameraThemeSetter").Base<ThemeSetter>();
    engine::RegisterComponent<FogColorThemeSetter>(reg, ns + "FogColorThemeSetter").Base<ThemeSetter>();
    engine::RegisterComponent<ImageThemeSetter>(reg, ns + "ImageThemeSetter").Base<ThemeSetter>();
    engine::RegisterComponent<MaterialThemeSetter>(reg, ns + "MaterialThemeSetter").Base<ThemeSetter>();
    engine::RegisterComponent<ParticlesStartColorThemeSetter>(reg, ns + "ParticlesStartColorThemeSetter")
        .Base<ThemeSetter>();
    engine::RegisterComponent<SkyBoxThemeSetter>(reg, ns + "SkyBoxThemeSetter").Base<ThemeSetter>();
    engine::RegisterComponent<SpriteThemeSetter>(reg, ns + "SpriteThemeSetter").Base<ThemeSetter>();
}

}  // namespace HcUtils
