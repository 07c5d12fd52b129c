/*
 * Applies the start-up frame rate: a stored preference wins over the settings' default.
 */
#include "toolkit/core/FrameRate.h"

#include "platform/engine/Application.h"
#include "toolkit/core/FrameRateSettings.h"
#include "toolkit/core/IntInPrefs.h"
#include "toolkit/core/PrefsKeys.h"

namespace KestruneTools {

FrameRateSettings& FrameRate::config() { return FrameRateSettings::instance(); }

void FrameRate::Init() {
    const FrameRateSettings& c = config();
    // With the default switched off, even a stored preference is ignored and the engine's rate
    // stays untouched.
    if (!c.defaultFPSEnabled) return;
    engine::Application::SetTargetFrameRate(IntInPrefs(PrefsKeys::defaultFPSSet, c.defaultFPS).value());
}

}  // namespace KestruneTools
