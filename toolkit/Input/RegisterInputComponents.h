#pragma once
// Makes the toolkit's input components creatable by name in templates
// ("KestruneTools.Joystick", "KestruneTools.TouchView"...), after the canvas UI layer's own
// components. Safe to call more than once.
namespace reflect {
class Registry;
}

namespace KestruneTools {

void RegisterInputComponents(reflect::Registry& reg);

}  // namespace KestruneTools
