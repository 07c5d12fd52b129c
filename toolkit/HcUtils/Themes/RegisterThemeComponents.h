#pragma once
// Makes the theme set and its setters creatable by name in templates ("HcUtils.ThemeSet",
// "HcUtils.CameraThemeSetter"...), after the drawing, particle and UI components. Safe to call
// more than once.
namespace reflect {
class Registry;
}

namespace HcUtils {

void RegisterThemeComponents(reflect::Registry& reg);

}  // namespace HcUtils
