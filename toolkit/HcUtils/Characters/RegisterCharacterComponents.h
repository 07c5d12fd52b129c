#pragma once
// Makes the character helpers creatable by name in templates ("HcUtils.InputProcessor",
// "HcUtils.CharacterSkinSetter"...), after the input components. Safe to call more than once.
namespace reflect {
class Registry;
}

namespace HcUtils {

void RegisterCharacterComponents(reflect::Registry& reg);

}  // namespace HcUtils
