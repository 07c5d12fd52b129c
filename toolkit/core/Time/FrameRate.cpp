/*
 * Applies the start-up frame rate to the engine when Init is called; with the setting switched
 * off, Init leaves the engine's target as it is.
 */
#include "toolkit/core/Time/FrameRate.h"

#include "platform/engine/Scene/Application.h"
#include "toolkit/core/Time/FrameRateSettings.h"
#include "toolkit/core/Prefs/IntInPrefs.h"
#include "toolkit/core/Prefs/PrefsKeys.h"

namespace KestruneTools {

FrameRateSettings& FrameRate::config() { return FrameRateSettings::instance(); }

void FrameRate::Init() {
    const FrameRateSettings& c = config();
    if (!c.defaultFPSEnabled) return;
    engine::Application::SetTargetFrameRate(IntInPrefs(PrefsKeys::defaultFPSSet, c.defaultFPS).value());
}

}  // namespace KestruneTools
