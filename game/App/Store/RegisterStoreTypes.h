#pragma once
// Makes the shop windows, their tabs, pages and cells, and the money-skin views known to
// templates by their full names (Brodix.<Class>). Safe to call more than once.
#include "platform/reflect/Registry.h"

namespace Brodix {

void RegisterStoreTypes(reflect::Registry& registry);

}  // namespace Brodix
