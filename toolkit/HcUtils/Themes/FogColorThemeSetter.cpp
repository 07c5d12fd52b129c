/*
 * Writes to the shared render settings, so it needs no target look-up and no Init of its own.
 */
#include "toolkit/HcUtils/Themes/FogColorThemeSetter.h"

#include "platform/render/Environment/RenderSettings.h"

namespace HcUtils {

void FogColorThemeSetter::SetTheme(int ind) {
    if (const render::Color* color = Entry(colors, ind, "colors")) render::RenderSettings::SetFogColor(*color);
}

}  // namespace HcUtils
