#pragma once
// Registers the settings screens' switched-off sound switches and the frame-rate switch for
// templates.
#include "platform/reflect/Registry.h"

namespace KestruneTools::UI {

void RegisterAudioSettingsComponents(reflect::Registry& reg);

}  // namespace KestruneTools::UI
