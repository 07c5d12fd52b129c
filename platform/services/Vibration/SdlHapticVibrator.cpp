/*
 * Plays vibration requests as SDL rumble. The timed requests reduce to one strength and one length
 * and meet in Rumble, which gets its device from Ensure. Ensure keeps the open handle, its index
 * and a failed start in mutable members, so even a const query such as hasVibrator() may start
 * SDL's haptic subsystem and open a device.
 */
#include "platform/services/Vibration/SdlHapticVibrator.h"

#include "platform/base/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <limits>

namespace services {

SdlHapticVibrator& SdlHapticVibrator::Device() {
    static SdlHapticVibrator device;
    return device;
}

SdlHapticVibrator::~SdlHapticVibrator() {
    // After SDL_Quit the handle is already freed by SDL.
    if (haptic_ && SDL_WasInit(SDL_INIT_HAPTIC) != 0 && SDL_HapticOpened(index_)) SDL_HapticClose(haptic_);
}

_SDL_Haptic* SdlHapticVibrator::Ensure() const {
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0) {
        // Never started, or shut down with SDL (which closed our device).
        haptic_ = nullptr;
        // A failed start is remembered, so later calls neither try again nor repeat the log line.
        // If something else starts the subsystem, this branch is skipped and the scan below runs.
        if (initFailed_) return nullptr;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
            initFailed_ = true;
            engine::Log::Info("vibration: no haptic devices ({0})", SDL_GetError());
            return nullptr;
        }
    }
    if (haptic_ && SDL_HapticOpened(index_)) return haptic_;
    haptic_ = nullptr;
    const int count = SDL_NumHaptics();
    for (int i = 0; i < count; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        // SDL needs the rumble effect initialised before it can be played, so a device counts only
        // when both steps succeed. Otherwise it is closed below and the next one is tried.
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            haptic_ = h;
            index_ = i;
            const char* name = SDL_HapticName(i);
            engine::Log::Info("vibration: rumble on {0}", name ? name : "a haptic device");
            return haptic_;
        }
        SDL_HapticClose(h);
    }
    // Finding no device is not remembered: the next call scans again.
    return nullptr;
}

bool SdlHapticVibrator::hasVibrator() const { return Ensure() != nullptr; }

std::string SdlHapticVibrator::deviceName() const {
    if (!Ensure()) return {};
    const char* name = SDL_HapticName(index_);
    return name ? name : "";
}

void SdlHapticVibrator::Rumble(float strength, std::int64_t milliseconds) {
    SDL_Haptic* h = Ensure();
    if (!h || milliseconds <= 0) return;
    // The largest Uint32 is SDL_HAPTIC_INFINITY, so the cap sits one below it and a huge length
    // stays finite.
    const auto length = static_cast<Uint32>(
        std::min<std::int64_t>(milliseconds, std::numeric_limits<Uint32>::max() - 1));
    if (SDL_HapticRumblePlay(h, std::clamp(strength, 0.0f, 1.0f), length) != 0)
        engine::Log::Error("vibration: rumble failed ({0})", SDL_GetError());
}

void SdlHapticVibrator::Vibrate(std::int64_t milliseconds) { Rumble(1.0f, milliseconds); }

void SdlHapticVibrator::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
    Rumble(static_cast<float>(std::clamp(amplitude, 0, 255)) / 255.0f, milliseconds);
}

namespace {
// The sum of the "on" steps (odd indices) of an off/on pattern, without overflow.
std::int64_t OnTime(const std::vector<std::int64_t>& pattern) {
    std::int64_t total = 0;
    for (std::size_t i = 1; i < pattern.size(); i += 2) {
        // A negative step counts as 0 and the sum stops at the largest int64. For {0, 100, 50,
        // 200} the result is 100 + 200 = 300.
        const std::int64_t step = std::max<std::int64_t>(pattern[i], 0);
        total = step > std::numeric_limits<std::int64_t>::max() - total ? std::numeric_limits<std::int64_t>::max()
                                                                         : total + step;
    }
    return total;
}
}  // namespace

void SdlHapticVibrator::VibratePattern(const std::vector<std::int64_t>& pattern, int) {
    Rumble(1.0f, OnTime(pattern));
}

void SdlHapticVibrator::VibrateWaveform(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                                        int) {
    // Starting from 0 lets a list of zeros stay silent, while an empty list means full strength.
    // With {0, 80, 200} the strength is 200 / 255, about 0.78.
    int strongest = amplitudes.empty() ? 255 : 0;
    for (int a : amplitudes) strongest = std::max(strongest, std::clamp(a, 0, 255));
    Rumble(static_cast<float>(strongest) / 255.0f, OnTime(pattern));
}

void SdlHapticVibrator::VibratePredefined(int) {}

void SdlHapticVibrator::Cancel() {
    if (SDL_Haptic* h = Ensure()) SDL_HapticRumbleStop(h);
}

}  // namespace services
