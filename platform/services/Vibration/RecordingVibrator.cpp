/*
 * Turns each vibration request into a Call value and appends it to calls_, without touching any
 * device. Each method fills in just the fields its kind uses and leaves the others at their
 * defaults, so a recorded call equals one written by hand with the same few fields. The stream
 * operator gives a failed comparison a readable form of the call.
 */
#include "platform/services/Vibration/RecordingVibrator.h"

namespace services {

std::ostream& operator<<(std::ostream& out, const RecordingVibrator::Call& c) {
    using Kind = RecordingVibrator::Call::Kind;
    switch (c.kind) {
        case Kind::Legacy: return out << "Legacy(" << c.milliseconds << ")";
        case Kind::OneShot: return out << "OneShot(" << c.milliseconds << ", " << c.amplitude << ")";
        case Kind::Predefined: return out << "Predefined(" << c.effectId << ")";
        case Kind::Cancel: return out << "Cancel()";
        // Both kinds share one layout, and a Pattern prints its amplitudes too, though
        // VibratePattern leaves them empty: pattern {0, 50} with repeat -1 comes out as
        // Pattern([0,50], [], -1).
        case Kind::Pattern:
        case Kind::Waveform: {
            out << (c.kind == Kind::Pattern ? "Pattern([" : "Waveform([");
            for (std::size_t i = 0; i < c.pattern.size(); ++i) out << (i ? "," : "") << c.pattern[i];
            out << "], [";
            for (std::size_t i = 0; i < c.amplitudes.size(); ++i) out << (i ? "," : "") << c.amplitudes[i];
            return out << "], " << c.repeat << ")";
        }
    }
    // Reached only when kind holds a value outside the enumerators, since each case above returns.
    return out << "?";
}

void RecordingVibrator::Vibrate(std::int64_t milliseconds) {
    Call c;
    c.kind = Call::Kind::Legacy;
    c.milliseconds = milliseconds;
    calls_.push_back(c);
}

void RecordingVibrator::VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) {
    Call c;
    c.kind = Call::Kind::Pattern;
    c.pattern = pattern;
    c.repeat = repeat;
    calls_.push_back(c);
}

void RecordingVibrator::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
    Call c;
    c.kind = Call::Kind::OneShot;
    c.milliseconds = milliseconds;
    c.amplitude = amplitude;
    calls_.push_back(c);
}

// Both lists are copied as given, with no check that their lengths match, so a test sees exactly
// what the caller passed.
void RecordingVibrator::VibrateWaveform(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes,
                                        int repeat) {
    Call c;
    c.kind = Call::Kind::Waveform;
    c.pattern = pattern;
    c.amplitudes = amplitudes;
    c.repeat = repeat;
    calls_.push_back(c);
}

void RecordingVibrator::VibratePredefined(int effectId) {
    Call c;
    c.kind = Call::Kind::Predefined;
    c.effectId = effectId;
    calls_.push_back(c);
}

void RecordingVibrator::Cancel() {
    Call c;
    c.kind = Call::Kind::Cancel;
    calls_.push_back(c);
}

}  // namespace services
