#pragma once
// Makes the debug tools' components creatable by name (templates, the panel's item list):
// the panel and its keypad, view and small components, and every item of the toolkit.
#include "platform/reflect/Registry.h"

namespace KestruneTools {

void RegisterDebugToolsComponents(reflect::Registry& registry);

}  // namespace KestruneTools
