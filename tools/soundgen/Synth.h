#pragma once
// The small synthesiser behind soundgen: a mono buffer at one sample rate and the voices the
// game's sounds are made of (tones with pitch glides, bells, plucks, filtered noise), each
// shaped by an attack and an exponential decay. Everything is plain arithmetic on doubles and
// a seeded generator, so a sound renders the same samples on every run.
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 22050;  // samples per second of every rendered file

enum class Wave { Sine, Triangle, SoftSquare, Bell, Marimba };

struct Envelope {
    double attack = 0.005;  // seconds to full level
    double decay = 0.2;     // seconds for the level to fall to 1/e after the attack
    double release = 0.02;  // seconds of fade at the end of the note's length
};

struct Tone {
    double start = 0;      // seconds
    double length = 0.2;   // seconds, release included
    double freq = 440;     // Hz at the start
    double freqEnd = 0;    // Hz at the end (0: no glide)
    double amp = 0.5;
    Wave wave = Wave::Sine;
    Envelope env;
    double vibrato = 0;    // depth as a share of the pitch (6 Hz)
};

// A deterministic generator of noise in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double Next();

private:
    std::uint32_t state_;
};

class Buffer {
public:
    explicit Buffer(double seconds, bool wraps = false);

    // Adds the tone. In a wrapping buffer (a music loop) what runs past the end continues at
    // the beginning, so the loop joins without a click.
    void Add(const Tone& tone);
    // Noise through a one-pole low-pass at `cutoff` Hz (high-passed at `highpass` Hz when > 0).
    void AddNoise(double start, double length, double amp, double cutoff, double highpass, const Envelope& env,
                  std::uint32_t seed);
    // Scales the whole buffer so that its loudest sample is `peak`.
    void Normalize(double peak);

    const std::vector<double>& samples() const { return samples_; }
    // As 16-bit samples (rounded to nearest, clamped).
    std::vector<std::int16_t> Pcm16() const;

private:
    void Put(long long index, double value);

    std::vector<double> samples_;
    bool wraps_;
};

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double Note(int midi);

}  // namespace soundgen
