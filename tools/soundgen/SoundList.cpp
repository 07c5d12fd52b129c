/*
 * Holds the recipes of the sounds and the table that names them. Each recipe makes a Buffer of
 * fixed length, mixes tones and noise into it at times in seconds, and normalizes it last, so the
 * amplitudes inside a recipe only set the balance between its voices. Effects use plain buffers,
 * which cut off whatever passes the end, while the music uses wrapping ones. Noise seeds are fixed
 * numbers, which keeps a rendering repeatable enough to compare with stored files. AllSounds hands
 * out the recipes unrendered, and the caller runs the ones it needs.
 */
#include "tools/soundgen/SoundList.h"

#include <array>

namespace soundgen {

namespace {

// --- Effects ----------------------------------------------------------------------------------

Buffer ButtonClick() {
    // Slightly longer than the 0.06 s tone, so the release finishes inside the buffer. The same
    // margin is left in the other effects.
    Buffer b(0.07);
    b.Add({0.0, 0.06, 1500, 900, 0.7, Wave::Sine, {0.001, 0.012, 0.01}});
    b.AddNoise(0.0, 0.006, 0.25, 6000, 1500, {0.0005, 0.002, 0.002}, 7);
    b.Normalize(0.55);
    return b;
}

Buffer Undo() {
    Buffer b(0.22);
    b.Add({0.0, 0.2, 720, 380, 0.6, Wave::Triangle, {0.004, 0.07, 0.03}});
    // Both ends are twice those of the first tone, so the two stay an octave apart through the
    // whole glide.
    b.Add({0.0, 0.2, 1440, 760, 0.12, Wave::Sine, {0.004, 0.05, 0.03}});
    b.Normalize(0.55);
    return b;
}

Buffer ThreadingHole() {
    Buffer b(0.32);
    // A soft pop that rises into a small bell.
    b.Add({0.0, 0.05, 320, 950, 0.5, Wave::Sine, {0.003, 0.03, 0.01}});
    // Starts 20 ms before the pop ends, so the two sounds join without a gap.
    b.Add({0.03, 0.28, Note(88), 0, 0.35, Wave::Bell, {0.002, 0.09, 0.05}});
    b.Normalize(0.6);
    return b;
}

Buffer WinLevel() {
    Buffer b(1.5);
    // A rising arpeggio to a held major chord with a little sparkle on top.
    const std::array<int, 4> run = {72, 76, 79, 84};
    // Notes start 0.09 s apart but last 0.35 s, so they overlap. The last one starts at 0.27 s and
    // is still sounding when the chord enters at 0.4 s.
    for (std::size_t i = 0; i < run.size(); ++i)
        b.Add({0.09 * static_cast<double>(i), 0.35, Note(run[i]), 0, 0.3, Wave::SoftSquare, {0.005, 0.12, 0.05}});
    for (int n : {84, 88, 91}) b.Add({0.4, 1.05, Note(n), 0, 0.22, Wave::Triangle, {0.02, 0.45, 0.25}, 0.006});
    b.Add({0.4, 1.05, Note(60), 0, 0.25, Wave::Sine, {0.01, 0.5, 0.25}});
    // Alternates notes 96 and 100, starting at 0.45 s and then every 0.08 s up to 0.77 s.
    for (int i = 0; i < 5; ++i)
        b.Add({0.45 + 0.08 * i, 0.4, Note(96 + (i % 2) * 4), 0, 0.08, Wave::Bell, {0.002, 0.1, 0.1}});
    b.Normalize(0.8);
    return b;
}

// The second bell enters at 0.08 s while the first still rings. The low note also seeds the noise,
// so chimes with different low notes get different hiss, yet each renders the same every time.
Buffer WinStar(int low, int high) {
    Buffer b(0.75);
    b.Add({0.0, 0.5, Note(low), 0, 0.4, Wave::Bell, {0.002, 0.16, 0.1}});
    b.Add({0.08, 0.65, Note(high), 0, 0.45, Wave::Bell, {0.002, 0.22, 0.15}});
    b.AddNoise(0.0, 0.25, 0.05, 9000, 4000, {0.01, 0.08, 0.05}, static_cast<std::uint32_t>(low));
    b.Normalize(0.7);
    return b;
}

// The second note starts at 0.065 s, inside the 10 ms release of the first, so the level does not
// fall to silence between them. All four coins in the table step up by five semitones.
Buffer Coin(int first, int second) {
    Buffer b(0.4);
    b.Add({0.0, 0.07, Note(first), 0, 0.35, Wave::SoftSquare, {0.002, 0.2, 0.01}});
    b.Add({0.065, 0.33, Note(second), 0, 0.35, Wave::SoftSquare, {0.002, 0.1, 0.08}});
    b.Normalize(0.6);
    return b;
}

Buffer Salute() {
    Buffer b(1.7);
    // A rising whistle, the bang, then crackles dying away.
    b.Add({0.0, 0.45, 600, 1900, 0.18, Wave::Sine, {0.05, 1.0, 0.03}});
    b.AddNoise(0.0, 0.45, 0.06, 5000, 2000, {0.05, 1.0, 0.03}, 11);
    // A highpass of 0 turns that filter off, which leaves the bang its low end; the falling tone
    // from 90 to 45 Hz adds weight at the same moment.
    b.AddNoise(0.45, 0.5, 0.9, 900, 0, {0.002, 0.12, 0.1}, 12);
    b.Add({0.45, 0.4, 90, 45, 0.5, Wave::Sine, {0.002, 0.1, 0.1}});
    // A separate generator draws the crackle times, so they are irregular but the same on each
    // run.
    Noise when(13);
    for (int i = 0; i < 28; ++i) {
        // Next gives -1 to 1, so t falls between 0.6 and 1.6 s, and the last possible crackle ends
        // at 1.62 s, inside the 1.7 s buffer.
        const double t = 0.6 + 0.5 * (when.Next() + 1.0);
        // Later crackles are quieter: 0.35 at 0.6 s, about 0.19 at 1.1 s and about 0.03 at 1.6 s.
        // The divisor 1.1 exceeds the 1.0 s spread, so the level stays above zero.
        const double level = 0.35 * (1.0 - (t - 0.6) / 1.1);
        b.AddNoise(t, 0.02, level, 7000, 1500, {0.0005, 0.004, 0.005}, static_cast<std::uint32_t>(100 + i));
    }
    b.Normalize(0.8);
    return b;
}

// --- Music ------------------------------------------------------------------------------------

struct Chord {
    int root;                // MIDI note of the bass
    std::array<int, 3> top;  // chord tones in the middle register
};

// Calm: 100 beats a minute, four bars of C, Am, F, G; a soft pad, a bass on beats 1 and 3, a
// bell arpeggio in eighths and a short tune over the last two bars.
Buffer MusicCalm() {
    const double beat = 0.6;
    const std::array<Chord, 4> bars = {{{48, {64, 67, 72}}, {45, {64, 69, 72}}, {41, {65, 69, 72}}, {43, {62, 67, 71}}}};
    // Four bars of four beats give 9.6 s. The length has to be a whole number of bars, or the
    // wrapped tails would land off the beat.
    Buffer b(16 * beat, true);
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const double t0 = static_cast<double>(bar) * 4 * beat;
        const Chord& c = bars[bar];
        // Each pad chord lasts 0.4 s longer than its 2.4 s bar, which blends it into the next. The
        // last one ends at 10.0 s, so its final 0.4 s is mixed into the start of the loop.
        for (int n : c.top) b.Add({t0, 4 * beat + 0.4, Note(n), 0, 0.05, Wave::Triangle, {0.25, 2.5, 0.5}});
        for (int k : {0, 2}) b.Add({t0 + k * beat, 1.6 * beat, Note(c.root), 0, 0.3, Wave::Sine, {0.01, 0.5, 0.2}});
        const std::array<int, 8> pattern = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int e = 0; e < 8; ++e) {
            // Walks up and down the chord and lifts the third and seventh eighths by an octave.
            // For the first bar this gives 64, 67, 84, 67, twice.
            int n = c.top[static_cast<std::size_t>(pattern[static_cast<std::size_t>(e)])] + (e == 2 || e == 6 ? 12 : 0);
            b.Add({t0 + e * beat / 2, 0.7, Note(n), 0, 0.09, Wave::Bell, {0.003, 0.22, 0.2}});
        }
    }
    // Each entry is start beat, MIDI note and length in beats. The notes follow on without rests
    // from beat 8 to 16, and the 0.3 s added below lets each ring into the next.
    const std::array<std::array<double, 3>, 7> tune = {{{8, 76, 1}, {9, 74, 1}, {10, 72, 2}, {12, 71, 1},
                                                         {13, 72, 1}, {14, 74, 1.5}, {15.5, 67, 0.5}}};
    for (const auto& n : tune)
        b.Add({n[0] * beat, n[2] * beat + 0.3, Note(static_cast<int>(n[1])), 0, 0.13, Wave::Sine, {0.02, 0.6, 0.3}, 0.004});
    b.Normalize(0.55);
    return b;
}

// Playful: 120 beats a minute, four bars of F, G, C, Am; a bouncing bass in eighths, a
// marimba tune and a light shaker on the off-beats.
Buffer MusicPlayful() {
    const double beat = 0.5;
    const std::array<Chord, 4> bars = {{{41, {65, 69, 72}}, {43, {67, 71, 74}}, {48, {67, 72, 76}}, {45, {69, 72, 76}}}};
    Buffer b(16 * beat, true);
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const double t0 = static_cast<double>(bar) * 4 * beat;
        const Chord& c = bars[bar];
        for (int e = 0; e < 8; ++e) {
            // Odd eighths take the fifth above the root and the seventh eighth takes the octave.
            // With root 41 the bar runs 41, 48, 41, 48, 41, 48, 53, 48.
            const int n = c.root + (e % 2 == 1 ? 7 : 0) + (e == 6 ? 12 : 0);
            b.Add({t0 + e * beat / 2, 0.24, Note(n), 0, 0.28, Wave::Triangle, {0.004, 0.12, 0.04}});
            if (e % 2 == 1)
                b.AddNoise(t0 + e * beat / 2, 0.06, 0.05, 9000, 5000, {0.002, 0.02, 0.02},
                           static_cast<std::uint32_t>(bar * 8 + static_cast<std::size_t>(e) + 1));
        }
        // Counted from zero, so the chords fall on beats 2 and 4.
        for (int k : {1, 3})
            for (int n : c.top) b.Add({t0 + k * beat, 0.3, Note(n), 0, 0.05, Wave::Marimba, {0.003, 0.12, 0.05}});
    }
    // Beat positions and notes of the tune, one bar per line.
    const std::array<std::array<double, 2>, 18> tune = {{{0, 77},  {0.5, 76}, {1, 74},  {2, 72},  {3, 74},  {4, 79},
                                                         {4.5, 77}, {5, 76}, {6, 74},  {8, 76},  {8.5, 77}, {9, 79},
                                                         {10, 84}, {11, 79}, {12, 81}, {13, 79}, {14, 76}, {15, 72}}};
    for (const auto& n : tune)
        b.Add({n[0] * beat, 0.45, Note(static_cast<int>(n[1])), 0, 0.2, Wave::Marimba, {0.002, 0.16, 0.08}});
    b.Normalize(0.55);
    return b;
}

}  // namespace

// The name is also the file name that soundgen writes and checks, so renaming an entry makes the
// check look for a new file. The figures in the descriptions are typed by hand and must be kept in
// step with the recipes; only the length column of the list is measured from a rendering.
const std::vector<SoundSpec>& AllSounds() {
    static const std::vector<SoundSpec> sounds = {
        {"ButtonClick", "short soft tick falling from 1.5 to 0.9 kHz", ButtonClick},
        {"Undo", "falling triangle blip, 720 to 380 Hz", Undo},
        {"ThreadingHole", "soft rising pop into a small bell (E6)", ThreadingHole},
        {"WinLevel", "rising C major arpeggio to a held chord with sparkles", WinLevel},
        {"WinStar1", "two-bell chime C6-E6", [] { return WinStar(84, 88); }},
        {"WinStar2", "two-bell chime E6-G6", [] { return WinStar(88, 91); }},
        {"WinStar3", "two-bell chime G6-C7", [] { return WinStar(91, 96); }},
        {"Coin1", "two-note coin blip B5-E6", [] { return Coin(83, 88); }},
        {"Coin2", "two-note coin blip C6-F6", [] { return Coin(84, 89); }},
        {"Coin3", "two-note coin blip D6-G6", [] { return Coin(86, 91); }},
        {"Coin4", "two-note coin blip A5-D6", [] { return Coin(81, 86); }},
        {"Salute", "firework: a rising whistle, a bang and dying crackles", Salute},
        {"MusicCalm", "music loop, 9.6 s at 100 bpm: C Am F G, pad, bass, bell arpeggio, tune", MusicCalm},
        {"MusicPlayful", "music loop, 8 s at 120 bpm: F G C Am, bouncing bass, marimba tune, shaker", MusicPlayful},
    };
    return sounds;
}

}  // namespace soundgen
