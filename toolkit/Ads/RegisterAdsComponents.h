#pragma once
// Registers the switched-off ads module's components for templates (and the window components
// they build on).
#include "platform/reflect/Registry.h"

namespace KestruneTools::Ads {

void RegisterAdsComponents(reflect::Registry& reg);

}  // namespace KestruneTools::Ads
