/*
 * Registers the two debug page components under the names by which the panel settings list them.
 * There is no check for an earlier registration here.
 */
#include "game/App/Debug/RegisterGameDebugTypes.h"

#include "game/App/Debug/BrodixDebugLevelsTab.h"
#include "game/App/Debug/BrodixDebugPanelTab.h"
#include "platform/engine/Scene/ComponentTypes.h"

namespace Brodix {

void RegisterGameDebugTypes(reflect::Registry& registry) {
    engine::RegisterComponent<BrodixDebugPanelTab>(registry, "Brodix.BrodixDebugPanelTab");
    engine::RegisterComponent<BrodixDebugLevelsTab>(registry, "Brodix.BrodixDebugLevelsTab");
}

}  // namespace Brodix
