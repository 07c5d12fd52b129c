/*
 * Mixes voices into an array of doubles and turns the result into 16-bit samples. Add and AddNoise
 * compute one sample at a time, shape it with Level and pass it to Put, which alone decides
 * whether an index past the end wraps or is dropped. Voices are summed without a limit, so
 * Normalize belongs after the last voice and before Pcm16, which would otherwise clip the loud
 * parts. The order of voices hardly matters, as each starts its own phase, filters and noise.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr double kTwoPi = 6.283185307179586476925;
// The highest partial kept, as a share of the sample rate (just under half of it).
constexpr double kNyquistShare = 0.45;

// Phase counts cycles, not radians, and only its fraction is used. The triangle gives -1 at 0, 0
// at 0.25, 1 at 0.5 and 0 at 0.75.
double Shape(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * p);
        case Wave::Triangle: return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
        case Wave::SoftSquare:
            return (std::sin(kTwoPi * p) + std::sin(3 * kTwoPi * p) / 3.0 + std::sin(5 * kTwoPi * p) / 5.0) * 0.8;
        case Wave::Bell:
            return 0.0;  // partials handled by the caller
        case Wave::Marimba:
            return 0.0;
    }
    return 0.0;
}

double Level(const Envelope& env, double t, double length) {
    double level = t < env.attack ? t / env.attack : std::exp(-(t - env.attack) / env.decay);
    const double untilEnd = length - t;
    if (env.release > 0 && untilEnd < env.release) level *= std::max(0.0, untilEnd / env.release);
    return level;
}

}  // namespace

double Noise::Next() {
    // The unsigned product wraps modulo 2^32, which this kind of generator relies on. Its low bits
    // repeat soonest, so the lowest eight are dropped, and the remaining 24 bits scale to exactly
    // -1 to 1.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 8388607.5 - 1.0;
}

Buffer::Buffer(double seconds, bool wraps)
    : samples_(static_cast<std::size_t>(std::llround(seconds * kRate)), 0.0), wraps_(wraps) {}

void Buffer::Put(long long index, double value) {
    const long long n = static_cast<long long>(samples_.size());
    if (n == 0) return;
    if (wraps_) {
        index %= n;
        // The remainder of a negative index is negative in C++: -1 stays -1 and becomes n - 1
        // here.
        if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    samples_[static_cast<std::size_t>(index)] += value;
}

void Buffer::Add(const Tone& tone) {
    const long long first = std::llround(tone.start * kRate);
    const long long count = std::llround(tone.length * kRate);
    // With no glide the ratio below is 1, so the pitch stays put. The start frequency must be
    // above zero, as it is a divisor.
    const double glideEnd = tone.freqEnd > 0 ? tone.freqEnd : tone.freq;
    // Summed step by step because the pitch changes; frequency times time would give false pitches
    // in a glide. It is not cut back to one cycle, since the bell's 2.76 and 5.40 multiples would
    // then jump at each cycle.
    double phase = 0.0;
    for (long long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = tone.length > 0 ? t / tone.length : 0.0;
        // Glides are exponential in pitch, as the ear hears them.
        double f = tone.freq * std::pow(glideEnd / tone.freq, u);
        if (tone.vibrato > 0) f *= 1.0 + tone.vibrato * std::sin(kTwoPi * 6.0 * t);
        phase += f / kRate;
        const double level = Level(tone.env, t, tone.length);
        double v = 0.0;
        if (tone.wave == Wave::Bell) {
            // Inharmonic partials that die faster the higher they are; partials the sample
            // rate cannot hold are left out rather than folded back as false tones.
            v = std::sin(kTwoPi * phase);
            // The limit is 9922.5 Hz, so this partial goes above about 3595 Hz and the next above
            // 1837.5 Hz. Note 96, at about 2093 Hz, keeps the first and loses the second.
            if (f * 2.76 < kNyquistShare * kRate) v += 0.45 * std::sin(kTwoPi * phase * 2.76) * std::exp(-t * 6.0);
            if (f * 5.40 < kNyquistShare * kRate) v += 0.25 * std::sin(kTwoPi * phase * 5.40) * std::exp(-t * 12.0);
        } else if (tone.wave == Wave::Marimba) {
            v = std::sin(kTwoPi * phase) + 0.35 * std::sin(kTwoPi * phase * 4.0) * std::exp(-t * 40.0);
        } else {
            v = Shape(tone.wave, phase);
        }
        Put(first + i, tone.amp * level * v);
    }
}

void Buffer::AddNoise(double start, double length, double amp, double cutoff, double highpass, const Envelope& env,
                      std::uint32_t seed) {
    Noise noise(seed);
    const long long first = std::llround(start * kRate);
    const long long count = std::llround(length * kRate);
    // Share of the distance to the input that the filter moves per sample: about 0.23 for 900 Hz
    // and 0.92 for 9000 Hz.
    const double a = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
    const double h = highpass > 0 ? 1.0 - std::exp(-kTwoPi * highpass / kRate) : 0.0;
    double low = 0.0, lower = 0.0;
    for (long long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += a * (noise.Next() - low);
        // Follows the already filtered signal more slowly; subtracting it below removes the slow
        // part and leaves a band between the two frequencies.
        lower += h * (low - lower);
        const double v = highpass > 0 ? low - lower : low;
        Put(first + i, amp * Level(env, t, length) * v);
    }
}

void Buffer::Normalize(double peak) {
    double loudest = 0.0;
    for (double s : samples_) loudest = std::max(loudest, std::fabs(s));
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (loudest <= 0.0) return;
    const double k = peak / loudest;
    for (double& s : samples_) s *= k;
}

std::vector<std::int16_t> Buffer::Pcm16() const {
    std::vector<std::int16_t> out(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // Clamped before the cast, because a double outside the 16-bit range has no defined
        // conversion.
        const double v = std::clamp(std::nearbyint(samples_[i] * 32767.0), -32768.0, 32767.0);
        out[i] = static_cast<std::int16_t>(v);
    }
    return out;
}

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace soundgen
