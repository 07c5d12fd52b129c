#pragma once
// The one door through which presses, coin payouts, stitches and results ask for a short
// vibration. It decides whether vibration is on, maps the strength to a length (40, 50 or
// 60 ms) and hands the request to the device vibrator bridge (AndroidVibration).
//   if (haptic) KestruneTools::Haptic::Vibrate();
//
// The switch is the stored preference "VibroOn" (default off, the settings screen's toggle).
// It reads on only where the device can vibrate (`available`), and writing it stores it
// either way. Available means: in the editor the settings' availableInEditor; elsewhere that
// the bridge's vibrator service has a vibrator (on this desktop: SDL's rumble device, so
// without one vibration is simply not available). A failure inside the bridge is logged,
// never passed to the caller (a press goes on without its vibration).
#include "toolkit/Services/HapticSettings.h"
#include "toolkit/Services/HapticType.h"
#include "toolkit/core/Prefs/PrefsKeys.h"

#include <cstdint>

namespace KestruneTools {

class Haptic {
public:
    static constexpr const char* PrefsKey = PrefsKeys::VibroOn;  // "VibroOn"

    // available() and the stored switch, in that order: the preference is not read when
    // vibration is unavailable.
    static bool on();
    static void SetOn(bool on);
    static bool available();
    static HapticSettings& settings() { return HapticSettings::instance(); }

    // Vibrate(settings().defaultType).
    static void Vibrate();
    // Logs the request when settings().log is set; when on, one vibration of GetAndroidMS(type)
    // through the bridge (amplitude -1, no cancel).
    static void Vibrate(HapticType type);

    // 40 for Light, 50 for Medium, 60 for any other value.
    static std::int64_t GetAndroidMS(HapticType type);
    static bool SpecialCaseForOldIPhone(HapticType) { return false; }
};

}  // namespace KestruneTools
