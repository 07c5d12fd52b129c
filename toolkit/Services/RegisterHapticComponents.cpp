/*
 * Registers the haptic enum and one component under their full names, which are plain strings and
 * do not follow a C++ rename.
 */
#include "toolkit/Services/RegisterHapticComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/Services/HapticSettingsDisableOnOldView.h"
#include "toolkit/Services/HapticType.h"

namespace KestruneTools {

void RegisterHapticComponents(reflect::Registry& reg) {
    reg.Enum<HapticType>("KestruneTools.HapticType");
    engine::RegisterComponent<HapticSettingsDisableOnOldView>(reg, "KestruneTools.HapticSettingsDisableOnOldView");
}

}  // namespace KestruneTools
