#pragma once
// Registers the switched-off purchase module's views and enums for templates.
#include "platform/reflect/Registry.h"

namespace KestruneTools::IAP {

void RegisterIAPComponents(reflect::Registry& reg);

}  // namespace KestruneTools::IAP
