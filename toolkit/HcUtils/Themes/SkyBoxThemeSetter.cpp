/*
 * Passes the chosen material to the shared render settings; an index outside `skyboxes` leaves the
 * current skybox in place.
 */
#include "toolkit/HcUtils/Themes/SkyBoxThemeSetter.h"

#include "platform/render/Environment/RenderSettings.h"

namespace HcUtils {

void SkyBoxThemeSetter::SetTheme(int ind) {
    if (const render::Material* skybox = Entry(skyboxes, ind, "skyboxes")) render::RenderSettings::SetSkybox(*skybox);
}

}  // namespace HcUtils
