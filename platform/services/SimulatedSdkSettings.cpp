#include "platform/services/SimulatedSdkSettings.h"

#include "platform/engine/Scene/Resources.h"

namespace services {

SimulatedSdkSettings SimulatedSdkSettings::Load() {
    // A missing file is answered as none silently; one that is there but did not load was
    // logged by Resources. Either way the defaults stand in.
    if (const auto loaded = engine::Resources::Load<SimulatedSdkSettings>("settings/SimulatedSdkSettings")) return *loaded;
    return {};
}

}  // namespace services
