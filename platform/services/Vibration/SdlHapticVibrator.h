#pragma once
// The desktop's vibrator: SDL's haptic rumble on the first device that can rumble (a game
// pad, a rumble-capable joystick). Without such a device it reports no vibrator and every call
// does nothing. It answers as a device of API level 26 with amplitude control: a one-shot
// effect rumbles for its length at amplitude / 255 of full strength, a plain vibration at full
// strength. Rumble has no timeline, so a pattern or waveform rumbles once for the sum of its
// "on" steps (at the strongest amplitude given) and never repeats; there are no predefined
// effects.
//
// The device is opened on first use and again after SDL's haptic subsystem was shut down (so
// SDL_Quit between runs in one process leaves no stale handle); it is never closed by us after
// SDL has closed it.
#include "platform/services/Vibration/IVibrator.h"

#include <string>

struct _SDL_Haptic;

namespace services {

class SdlHapticVibrator : public IVibrator {
public:
    // The one desktop vibrator of the process.
    static SdlHapticVibrator& Device();

    SdlHapticVibrator() = default;
    ~SdlHapticVibrator() override;
    SdlHapticVibrator(const SdlHapticVibrator&) = delete;
    SdlHapticVibrator& operator=(const SdlHapticVibrator&) = delete;

    int apiLevel() const override { return 26; }
    bool hasVibrator() const override;
    bool hasAmplitudeControl() const override { return hasVibrator(); }
    int defaultAmplitude() const override { return 255; }
    PredefinedEffectIds predefinedEffects() const override { return {}; }

    void Vibrate(std::int64_t milliseconds) override;
    void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) override;
    void VibrateOneShot(std::int64_t milliseconds, int amplitude) override;
    void VibrateWaveform(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                         int repeat) override;
    void VibratePredefined(int effectId) override;
    void Cancel() override;

    // The opened device's name; empty without one.
    std::string deviceName() const;

private:
    // Opens the device when there is none (or SDL closed it); null when nothing can rumble.
    _SDL_Haptic* Ensure() const;
    void Rumble(float strength, std::int64_t milliseconds);

    mutable _SDL_Haptic* haptic_ = nullptr;
    mutable int index_ = -1;
    mutable bool initFailed_ = false;  // SDL's haptic subsystem cannot start here
};

}  // namespace services
