#pragma once
// The device's vibrator service, as a phone's operating system offers it: what the device can
// do (a motor at all, amplitude control, the API level that decides which calls exist) and the
// calls that make it vibrate. The toolkit's vibration bridge decides which call to make; an
// implementation only carries the call out. Main thread only.
//   services::IVibrator& v = services::SdlHapticVibrator::Device();
//   if (v.hasVibrator()) v.VibrateOneShot(50, 255);
#include "platform/services/Vibration/PredefinedEffectIds.h"

#include <cstdint>
#include <vector>

namespace services {

class IVibrator {
public:
    virtual ~IVibrator() = default;

    // The platform's API level: from 26 on one-shot and waveform effects with an amplitude
    // exist, from 29 on the predefined effects.
    virtual int apiLevel() const = 0;
    virtual bool hasVibrator() const = 0;
    virtual bool hasAmplitudeControl() const = 0;
    // The platform's "default amplitude" constant as it reports it (the caller clamps it).
    virtual int defaultAmplitude() const = 0;
    virtual PredefinedEffectIds predefinedEffects() const = 0;

    // Below API level 26: a plain vibration of that length, and an on/off pattern (off, on,
    // off, ... in milliseconds) repeated from index `repeat` (-1: once).
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    // From API level 26: a one-shot effect (amplitude 1..255) and a waveform effect; an empty
    // amplitude list means the default amplitude for every "on" step.
    virtual void VibrateOneShot(std::int64_t milliseconds, int amplitude) = 0;
    virtual void VibrateWaveform(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                                 int repeat) = 0;
    // From API level 29: one of the predefined effects by its id.
    virtual void VibratePredefined(int effectId) = 0;
    // Stops whatever vibration runs.
    virtual void Cancel() = 0;
};

}  // namespace services
