/*
 * Reads the prober's settings and repairs them value by value, so a bad port leaves a good timeout
 * as it was.
 */
#include "platform/services/Ping/PingerSettings.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Resources.h"

#include <cmath>

namespace services {

PingerSettings PingerSettings::Load() {
    PingerSettings s;
    if (const auto loaded = engine::Resources::Load<PingerSettings>("settings/PingerSettings")) s = *loaded;
    s.Validate();
    return s;
}

bool PingerSettings::Validate() {
    bool ok = true;
    if (defaultPort < 1 || defaultPort > 65535) {
        engine::Log::Error("PingerSettings: defaultPort {0} is not a port; 443 is used", defaultPort);
        defaultPort = 443;
        ok = false;
    }
    // NaN compares false with everything, so `<= 0` alone would let it through, and infinity as
    // well.
    if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0.0f) {
        engine::Log::Error("PingerSettings: timeoutSeconds {0} is not above 0; 3 is used", timeoutSeconds);
        timeoutSeconds = 3.0f;
        ok = false;
    }
    return ok;
}

}  // namespace services
