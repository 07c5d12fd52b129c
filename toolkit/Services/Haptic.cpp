/*
 * Decides whether a vibration request reaches the device and how long it lasts. Vibrate reads the
 * switch, logs the request if the settings ask for it, then calls the Android bridge with a length
 * in milliseconds. Nothing is cached here, so a changed preference or setting counts from the next
 * request.
 */
#include "toolkit/Services/Haptic.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "toolkit/Services/AndroidVibration.h"
#include "toolkit/core/Prefs/PrefsUtils.h"

#include <boost/describe/enum_to_string.hpp>

#include <exception>
#include <string>

namespace KestruneTools {
namespace {

// A value outside the enum has no name and is written as its number, such as "7".
std::string TypeName(HapticType type) {
    if (const char* name = boost::describe::enum_to_string(type, nullptr)) return name;
    return std::to_string(static_cast<int>(type));
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

bool Haptic::on() { return available() && PrefsUtils::GetBool(PrefsKey, false); }

void Haptic::SetOn(bool value) { PrefsUtils::SetBool(PrefsKey, value); }

bool Haptic::available() {
    if (engine::Application::isEditor()) return settings().availableInEditor;
    return AndroidVibration::HasVibrator();
}

void Haptic::Vibrate() { Vibrate(settings().defaultType); }

void Haptic::Vibrate(HapticType type) {
    try {
        // Inside the try because reading the switch may itself ask the bridge for a vibrator.
        const bool enabled = on();
        // Logged before the switch is tested, so a request that is refused shows up too.
        if (settings().log)
            engine::Log::Info("Haptic.Vibrate({0}) called (enabled={1}). Is haptic enabled: {2}", TypeName(type),
                              TrueFalse(enabled), TrueFalse(AndroidVibration::HasVibrator()));
        // The editor may count as available, but a request there stops after the log and does not
        // reach the bridge.
        if (enabled && !engine::Application::isEditor()) AndroidVibration::Vibrate(GetAndroidMS(type), -1, false);
    } catch (const std::exception& e) {
        engine::Log::Error("vibration failed: {0}", e.what());
    } catch (...) {
        engine::Log::Error("vibration failed");
    }
}

std::int64_t Haptic::GetAndroidMS(HapticType type) {
    switch (type) {
        case HapticType::Light: return 40;
        case HapticType::Medium: return 50;
        case HapticType::Heavy: break;
    }
    return 60;
}

}  // namespace KestruneTools
