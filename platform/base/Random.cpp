/*
 * Draws all numbers from one shared 64-bit Mersenne Twister, so every draw shifts the results of
 * later ones. It starts from a fixed seed, so unseeded runs repeat too.
 */
#include "platform/base/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 g(0x5eed5eedULL);
    return g;
}
// 24 random bits mapped onto [0, 1] inclusive, independent of the library's distributions.
float Unit() { return static_cast<float>(Gen()() >> 40) / static_cast<float>((1u << 24) - 1); }
}  // namespace

void Random::Seed(std::uint64_t seed) { Gen().seed(seed); }

float Random::Value() { return Unit(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The 64-bit difference avoids int overflow. For Range(-2, 3) the span is 5, the remainder 0
    // to 4 and the result -2 to 2.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const std::uint64_t r = Gen()() % span;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r));
}

float Random::Range(float min, float max) { return min + (max - min) * Unit(); }

std::uint64_t Random::Next() { return Gen()(); }

}  // namespace engine
