/*
 * Turns vibration requests into calls on one vibrator service, choosing the call by the API level
 * read at initialisation. Each vibrate request first runs Initialize, which returns at once after
 * it has succeeded, then checks for a vibrator, cancels a running vibration if asked, and makes
 * the call that suits the level. The state is one object shared by all callers, together with the
 * static effect ids; SetVibratorService resets both so that the next service starts afresh.
 */
#include "toolkit/Services/AndroidVibration.h"

#include "platform/base/Log.h"
#include "platform/services/Vibration/IVibrator.h"
#include "platform/services/Vibration/SdlHapticVibrator.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace KestruneTools {
namespace {

// SetVibratorService restores these defaults field by field, so a new or changed field has to be
// updated there too.
struct State {
    services::IVibrator* chosen = nullptr;   // null: the device's
    services::IVibrator* vibrator = nullptr;  // set by a successful Initialize
    int defaultAmplitude = 255;
    int apiLevel = 1;
    bool initialized = false;
};
State& S() {
    // Built on first use, so a call made while other files' statics are being constructed still
    // finds it ready.
    static State s;
    return s;
}

services::IVibrator& Service() {
    if (S().chosen) return *S().chosen;
    return services::SdlHapticVibrator::Device();
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// Returns a view into the argument's storage, empty when the text is nothing but white space.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n\f\v");
    return s.substr(first, last - first + 1);
}

}  // namespace

void AndroidVibration::LogAuto(const std::string& text, LogLevel level) {
    if (text.empty()) return;
    // A message marked Disabled is treated as information rather than dropped.
    if (level == LogLevel::Disabled) level = LogLevel::Info;
    if (level == LogLevel::Info && logLevel >= LogLevel::Info) engine::Log::Info("{0}", text);
    else if (level == LogLevel::Warning && logLevel == LogLevel::Warning) engine::Log::Info("warning: {0}", text);
}

void AndroidVibration::Initialize() {
    State& s = S();
    if (s.initialized) return;
    services::IVibrator& service = Service();
    const int apiLevel = service.apiLevel();
    // The level is stored right away, unlike the other answers, so it remains even if a later
    // question to the service throws.
    s.apiLevel = apiLevel;
    int defaultAmplitude = s.defaultAmplitude;
    // Starts from the current ids, so below level 29 they are written back unchanged.
    services::PredefinedEffectIds effects{PredefinedEffect::EFFECT_CLICK, PredefinedEffect::EFFECT_DOUBLE_CLICK,
                                          PredefinedEffect::EFFECT_HEAVY_CLICK, PredefinedEffect::EFFECT_TICK};
    // A reported 0 becomes 1 and 300 becomes 255. The lower bound matters because Vibrate
    // substitutes this value for an amplitude of 0. Below level 26 the stored value stays as it
    // was.
    if (apiLevel > 25) defaultAmplitude = std::clamp(service.defaultAmplitude(), 1, 255);
    if (apiLevel > 28) effects = service.predefinedEffects();
    // Nothing is kept before every question to the service has been answered.
    s.vibrator = &service;
    s.defaultAmplitude = defaultAmplitude;
    PredefinedEffect::EFFECT_CLICK = effects.click;
    PredefinedEffect::EFFECT_DOUBLE_CLICK = effects.doubleClick;
    PredefinedEffect::EFFECT_HEAVY_CLICK = effects.heavyClick;
    PredefinedEffect::EFFECT_TICK = effects.tick;
    LogAuto("Vibration component initialized", LogLevel::Info);
    s.initialized = true;
}

bool AndroidVibration::isInitialized() { return S().initialized; }

bool AndroidVibration::HasVibrator() { return S().vibrator && S().vibrator->hasVibrator(); }

bool AndroidVibration::HasAmplitudeControl() {
    // HasVibrator comes first because it also proves the pointer is not null before the last test
    // uses it.
    return HasVibrator() && S().apiLevel >= 26 && S().vibrator->hasAmplitudeControl();
}

void AndroidVibration::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) {
    Initialize();
    // Built before the amplitude is adjusted, so the log shows what the caller passed: a default
    // call logs -1 although 255 is sent.
    const std::string prefix = fmt::format("Vibrate ({0}, {1}, {2})", milliseconds, amplitude, TrueFalse(cancel));
    if (!S().initialized) {
        LogAuto(prefix + ": Not initialized", LogLevel::Warning);
        return;
    }
    if (!HasVibrator()) {
        LogAuto(prefix + ": Device doesn't have Vibrator", LogLevel::Warning);
        return;
    }
    if (cancel) Cancel();
    if (S().apiLevel >= 26) {
        // Out-of-range values such as -1 or 300 become 255 here and skip the block below, so they
        // cause no warning on a device without amplitude control.
        if (amplitude < 0 || amplitude > 255) amplitude = 255;
        const bool control = HasAmplitudeControl();
        if (amplitude != 255) {
            if (!control) LogAuto(prefix + ": Device doesn't have Amplitude Control, but Amplitude was set", LogLevel::Warning);
            // With a default of 180, a request of 0 is sent as 180, or as 255 when the device has
            // no amplitude control.
            if (amplitude == 0) amplitude = S().defaultAmplitude;
        }
        if (!control) amplitude = 255;
        S().vibrator->VibrateOneShot(milliseconds, amplitude);
        LogAuto(prefix + ": Effect called", LogLevel::Info);
    } else {
        // The amplitude is dropped without a warning on this path.
        S().vibrator->Vibrate(milliseconds);
        LogAuto(prefix + ": Legacy called", LogLevel::Info);
    }
}

void AndroidVibration::Vibrate(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes, int repeat,
                               bool cancel) {
    Initialize();
    const std::string prefix = fmt::format("Vibrate (({0}), ({1}), {2}, {3})", fmt::join(pattern, ", "),
                                           fmt::join(amplitudes, ", "), repeat, TrueFalse(cancel));
    if (!S().initialized) {
        LogAuto(prefix + ": Not initialized", LogLevel::Warning);
        return;
    }
    if (!HasVibrator()) {
        LogAuto(prefix + ": Device doesn't have Vibrator", LogLevel::Warning);
        return;
    }
    if (cancel) Cancel();
    // Returns before the amplitudes are looked at, so below level 26 they are ignored without a
    // warning.
    if (S().apiLevel < 26) {
        S().vibrator->VibratePattern(pattern, repeat);
        LogAuto(prefix + ": Legacy called", LogLevel::Info);
        return;
    }
    bool useAmplitudes = !amplitudes.empty();
    // A length mismatch clears the flag, which skips the next test, so at most one warning
    // explains the loss. Four steps with three amplitudes still play, just without amplitudes.
    if (useAmplitudes && amplitudes.size() != pattern.size()) {
        LogAuto(prefix + ": Length of Amplitudes array is not equal to Pattern array. Amplitudes will be ignored.",
                LogLevel::Warning);
        useAmplitudes = false;
    }
    if (useAmplitudes && !HasAmplitudeControl()) {
        LogAuto(prefix + ": Device doesn't have Amplitude Control, but Amplitudes was set", LogLevel::Warning);
        useAmplitudes = false;
    }
    if (useAmplitudes) {
        std::vector<int> clamped = amplitudes;
        // An entry of 0 becomes 1 here, not the default amplitude as in the one-shot call.
        for (int& a : clamped) a = std::clamp(a, 1, 255);
        S().vibrator->VibrateWaveform(pattern, clamped, repeat);
        LogAuto(prefix + ": Effect with amplitudes called", LogLevel::Info);
    } else {
        S().vibrator->VibrateWaveform(pattern, {}, repeat);
        LogAuto(prefix + ": Effect called", LogLevel::Info);
    }
}

void AndroidVibration::VibratePredefined(int effectId, bool cancel) {
    Initialize();
    const std::string prefix = fmt::format("VibratePredefined ({0}, {1})", effectId, TrueFalse(cancel));
    if (!S().initialized) {
        LogAuto(prefix + ": Not initialized", LogLevel::Warning);
        return;
    }
    if (!HasVibrator()) {
        LogAuto(prefix + ": Device doesn't have Vibrator", LogLevel::Warning);
        return;
    }
    // Checked before the cancel, so a refused effect leaves a running vibration alone.
    if (S().apiLevel < 29) {
        LogAuto(prefix + ": Device doesn't support Predefined Effects (Api Level >= 29)", LogLevel::Warning);
        return;
    }
    if (cancel) Cancel();
    S().vibrator->VibratePredefined(effectId);
    LogAuto(prefix + ": Predefined effect called", LogLevel::Info);
}

void AndroidVibration::Cancel() {
    // Does not initialise: before a successful Initialize there is no vibrator and the call does
    // nothing.
    if (!HasVibrator()) return;
    S().vibrator->Cancel();
    LogAuto("Cancel (): Called", LogLevel::Info);
}

// Splits at commas and keeps one entry per piece: "10, ,-5,+20" gives 10, 0, 0, 20, and a trailing
// comma adds a final 0. A bad piece becomes 0 instead of being dropped, so later entries keep
// their place in the off/on alternation.
std::vector<std::int64_t> AndroidVibration::ParsePattern(std::string_view pattern) {
    std::vector<std::int64_t> out;
    const std::string_view text = Trim(pattern);
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece =
            Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        std::int64_t value = 0;
        std::string_view digits = piece;
        // from_chars does not accept a leading plus sign, so it is removed first.
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The number must use up the whole piece, so "12ms" gives 0 and not 12; a value too large
        // for 64 bits also gives 0.
        if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() || value < 0) value = 0;
        out.push_back(value);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

int AndroidVibration::GetApiLevel() {
    Initialize();
    return S().apiLevel;
}

int AndroidVibration::GetDefaultAmplitude() {
    Initialize();
    return S().defaultAmplitude;
}

// Only the pointer is kept, so the service must outlive its use here. If the initialisation at the
// end throws, the service stays chosen and the next request tries again.
void AndroidVibration::SetVibratorService(services::IVibrator* service) {
    State& s = S();
    s.chosen = service;
    s.vibrator = nullptr;
    s.defaultAmplitude = 255;
    s.apiLevel = 1;
    s.initialized = false;
    // The ids came from the previous service, so they are cleared along with the rest of the
    // state.
    PredefinedEffect::EFFECT_CLICK = PredefinedEffect::EFFECT_DOUBLE_CLICK = PredefinedEffect::EFFECT_HEAVY_CLICK =
        PredefinedEffect::EFFECT_TICK = 0;
    // A chosen service starts at once; the device's starts with the app (or its first use).
    if (service) Initialize();
}

}  // namespace KestruneTools
