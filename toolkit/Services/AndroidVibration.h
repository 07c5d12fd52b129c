#pragma once
// The bridge between the vibration facade (Haptic) and the device's vibrator service
// (services::IVibrator): it learns once what the device offers (API level, default amplitude,
// predefined effect ids) and turns a request into the call that device has: from API level 26
// a one-shot effect with an amplitude, below it a plain vibration. The state is the class's
// for the whole run; it goes from uninitialised to initialised once (at app start, or at the
// first Vibrate after a start that failed) and never back, except when a test installs another
// vibrator service.
//   AndroidVibration::Vibrate(50);  // 50 ms at amplitude 255 (level 26+) or plain (below)
//
// Logging: every line of a call starts with the call and its arguments ("Vibrate (50, -1,
// False)"); info lines go to the log when logLevel is at least Info, warnings (as information
// lines starting "warning: ") only when it is Warning. logLevel starts Disabled and nothing here
// changes it, so by default the bridge logs nothing.
#include "platform/services/Vibration/PredefinedEffectIds.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace services {
class IVibrator;
}

namespace KestruneTools {

class AndroidVibration {
public:
    enum class LogLevel { Disabled = 0, Info = 1, Warning = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(LogLevel, Disabled, Info, Warning)
    inline static LogLevel logLevel = LogLevel::Disabled;

    // The platform's predefined effect ids; 0 until read (API level 29 and up).
    struct PredefinedEffect {
        inline static int EFFECT_CLICK = 0;
        inline static int EFFECT_DOUBLE_CLICK = 0;
        inline static int EFFECT_HEAVY_CLICK = 0;
        inline static int EFFECT_TICK = 0;
    };

    // Reads the device's API level and, with a vibrator service, its default amplitude
    // (clamped to 1..255, from level 26) and predefined effect ids (from level 29). Returns at
    // once once it has succeeded; a failure of the service leaves it uninitialised and passes
    // the exception on.
    static void Initialize();
    static bool isInitialized();

    // A service is there and reports a vibrator. Does not initialise.
    static bool HasVibrator();
    // HasVibrator, API level 26 or more, and the service reports amplitude control.
    static bool HasAmplitudeControl();

    // One vibration of that length. From level 26 the amplitude (1..255; outside 0..255,
    // -1 included: 255; 0: the default amplitude) becomes 255 on a device without amplitude
    // control; below 26 a plain vibration. `cancel` stops a running vibration first.
    static void Vibrate(std::int64_t milliseconds, int amplitude = -1, bool cancel = false);
    // An off/on pattern in milliseconds, repeated from index `repeat` (-1: once). Amplitudes
    // (each clamped to 1..255) are used only when there are as many as pattern steps and the
    // device has amplitude control; otherwise a warning says why they were ignored.
    static void Vibrate(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes = {},
                        int repeat = -1, bool cancel = false);
    // One of PredefinedEffect's effects; needs API level 29.
    static void VibratePredefined(int effectId, bool cancel = false);
    // When HasVibrator: stops the running vibration.
    static void Cancel();

    // One entry per comma-separated piece of the trimmed text: the trimmed piece's integer
    // value; a negative or unparsable piece gives 0. An empty text gives no entries.
    static std::vector<std::int64_t> ParsePattern(std::string_view pattern);

    static int GetApiLevel();
    static int GetDefaultAmplitude();

    // The vibrator service the bridge talks to: tests install a fake; nullptr restores the
    // device's (services::SdlHapticVibrator::Device() on the desktop). The bridge starts over
    // uninitialised; with a service given it initialises at once.
    static void SetVibratorService(services::IVibrator* service);

private:
    static void LogAuto(const std::string& text, LogLevel level);
};

}  // namespace KestruneTools
