#pragma once
// Makes the nails variant's components known to the type registry and to templates, beside
// the sewing components (RegisterSewingTypes, which it calls first).
#include "platform/reflect/Registry.h"

namespace PointNumbers {

void RegisterNailsTypes(reflect::Registry& registry);

}  // namespace PointNumbers
