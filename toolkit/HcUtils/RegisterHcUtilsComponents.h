#pragma once
// Makes every casual-game utility creatable by name in templates ("HcUtils.ObjectSelector",
// "HcUtils.TweenJiggle"..., and those of the themes, cameras and characters folders). Safe to
// call more than once.
namespace reflect {
class Registry;
}

namespace HcUtils {

void RegisterHcUtilsComponents(reflect::Registry& reg);

}  // namespace HcUtils
