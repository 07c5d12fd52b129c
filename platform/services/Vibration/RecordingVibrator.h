#pragma once
// A vibrator for tests: reports the capabilities a test gives it and records every call in
// order, so a test can compare what the bridge asked for with a table.
//   services::RecordingVibrator fake;  fake.SetApiLevel(25);
//   ...  EXPECT_EQ(fake.calls()[0], (Call{Call::Kind::Legacy, 50}));
#include "platform/services/Vibration/IVibrator.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace services {

class RecordingVibrator : public IVibrator {
public:
    struct Call {
        enum class Kind { Legacy, Pattern, OneShot, Waveform, Predefined, Cancel };
        Kind kind = Kind::Legacy;
        std::int64_t milliseconds = 0;  // Legacy, OneShot
        int amplitude = 0;              // OneShot
        int effectId = 0;               // Predefined
        int repeat = -1;                // Pattern, Waveform
        std::vector<std::int64_t> pattern;
        std::vector<int> amplitudes;

        friend bool operator==(const Call&, const Call&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Call& c);
    };

    // Capabilities; by default an API level 26 device with a vibrator and amplitude control
    // whose platform default amplitude is -1.
    void SetApiLevel(int level) { apiLevel_ = level; }
    void SetHasVibrator(bool has) { hasVibrator_ = has; }
    void SetHasAmplitudeControl(bool has) { hasAmplitudeControl_ = has; }
    void SetDefaultAmplitude(int amplitude) { defaultAmplitude_ = amplitude; }
    void SetPredefinedEffects(PredefinedEffectIds ids) { predefined_ = ids; }

    int apiLevel() const override { return apiLevel_; }
    bool hasVibrator() const override { return hasVibrator_; }
    bool hasAmplitudeControl() const override { return hasAmplitudeControl_; }
    int defaultAmplitude() const override { return defaultAmplitude_; }
    PredefinedEffectIds predefinedEffects() const override { return predefined_; }

    void Vibrate(std::int64_t milliseconds) override;
    void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) override;
    void VibrateOneShot(std::int64_t milliseconds, int amplitude) override;
    void VibrateWaveform(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                         int repeat) override;
    void VibratePredefined(int effectId) override;
    void Cancel() override;

    const std::vector<Call>& calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    int apiLevel_ = 26;
    bool hasVibrator_ = true;
    bool hasAmplitudeControl_ = true;
    int defaultAmplitude_ = -1;
    PredefinedEffectIds predefined_;
    std::vector<Call> calls_;
};

}  // namespace services
