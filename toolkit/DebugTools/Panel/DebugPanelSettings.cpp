/*
 * Hands out the debug panel's settings record and repairs it on first access. Later calls skip the
 * check, so a value changed afterwards is tested only if Validate is called again.
 */
#include "toolkit/DebugTools/Panel/DebugPanelSettings.h"

#include "platform/base/Log.h"

#include <cmath>

namespace KestruneTools {

DebugPanelSettings& DebugPanelSettings::instance() {
    DebugPanelSettings& s = SettingsScriptable<DebugPanelSettings>::instance();
    if (!s.validated_) {
        // Set before the check, so an instance() call made during Validate would not start it
        // again.
        s.validated_ = true;
        s.Validate();
    }
    return s;
}

bool DebugPanelSettings::Validate() {
    bool ok = true;
    if (password < 0) {
        engine::Log::DevError("DebugPanelSettings: the access code is below 0, so no keypad entry can match it; using the default");
        password = kDefaultPassword;
        ok = false;
    }
    if (openPanelPresses < 1) {
        engine::Log::DevError("DebugPanelSettings: openPanelPresses {0} is below 1; using {1}", openPanelPresses,
                              kDefaultPresses);
        openPanelPresses = kDefaultPresses;
        ok = false;
    }
    // Infinity passes the > 0 test, hence isfinite; a window of 0 could never hold even a single
    // release.
    if (!std::isfinite(openPanelPressDuration) || !(openPanelPressDuration > 0.0f)) {
        engine::Log::DevError("DebugPanelSettings: openPanelPressDuration {0} is not a positive number; using {1}",
                              openPanelPressDuration, kDefaultPressDuration);
        openPanelPressDuration = kDefaultPressDuration;
        ok = false;
    }
    return ok;
}

}  // namespace KestruneTools
