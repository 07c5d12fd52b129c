#pragma once
// Registers the switched-off analytics manager for templates.
#include "platform/reflect/Registry.h"

namespace KestruneTools::Analytics {

void RegisterAnalyticsComponents(reflect::Registry& reg);

}  // namespace KestruneTools::Analytics
