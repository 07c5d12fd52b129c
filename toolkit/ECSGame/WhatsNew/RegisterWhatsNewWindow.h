#pragma once
// Registers the what's-new window for templates.
#include "platform/reflect/Registry.h"

namespace KestruneTools::ECSGame::DataMigration {

void RegisterWhatsNewWindow(reflect::Registry& reg);

}  // namespace KestruneTools::ECSGame::DataMigration
