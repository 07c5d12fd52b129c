#pragma once
// Makes the toolkit's UI widgets creatable by name in templates ("KestruneTools.UI.TabView"...),
// after the canvas UI layer's own components. Safe to call more than once.
namespace reflect {
class Registry;
}

namespace KestruneTools::UI {

void RegisterWidgetComponents(reflect::Registry& reg);

}  // namespace KestruneTools::UI
