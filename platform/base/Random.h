#pragma once
// The engine's one global pseudo-random generator. Seed it (the executable's --seed, tests)
// for repeatable runs.
#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // Uniform in [0, 1].
    static float Value();
    // Integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Float in [min, max].
    static float Range(float min, float max);
    // Raw 64 bits, for helpers that build their own draws.
    static std::uint64_t Next();
};

}  // namespace engine
