#pragma once
// Registers the cross-marketing view for templates.
#include "platform/reflect/Registry.h"

namespace KestruneTools::CrossMarketing {

void RegisterCrossMarketingComponents(reflect::Registry& reg);

}  // namespace KestruneTools::CrossMarketing
