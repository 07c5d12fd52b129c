/*
 * Enters the analytics manager in the registry under its full name, the string by which it is then
 * known.
 */
#include "toolkit/Analytics/RegisterAnalyticsComponents.h"

#include "platform/engine/Scene/ComponentTypes.h"
#include "toolkit/Analytics/AnalyticsEventManager.h"

namespace KestruneTools::Analytics {

void RegisterAnalyticsComponents(reflect::Registry& reg) {
    engine::RegisterComponent<AnalyticsEventManager>(reg, "KestruneTools.Analytics.AnalyticsEventManager");
}

}  // namespace KestruneTools::Analytics
