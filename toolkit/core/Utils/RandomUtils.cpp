/*
 * Maps draws of the engine's generator onto integer and float ranges, chances and weighted picks.
 * The engine's integer range excludes its upper end, so Random shifts the bounds to include it.
 */
#include "toolkit/core/Utils/RandomUtils.h"

#include "platform/base/Random.h"

#include <algorithm>
#include <climits>

namespace KestruneTools::Utils {

std::int32_t RandomInt() { return engine::Random::Range(INT_MIN, INT_MAX); }

std::int64_t RandomLong() {
    // Two statements fix the draw order, so a seed gives repeatable results, and unsigned
    // arithmetic lets the sum wrap. Draws of 1 and -1 give 2^32 - 1.
    const auto a = static_cast<std::uint64_t>(static_cast<std::int64_t>(RandomInt()));
    const auto b = static_cast<std::uint64_t>(static_cast<std::int64_t>(RandomInt()));
    return static_cast<std::int64_t>((a << 32) + b);
}

std::int32_t RandomInd(std::int32_t count) { return engine::Random::Range(0, count); }

std::int32_t Random(std::int32_t from, std::int32_t to) {
    if (to < INT_MAX) {
        return engine::Random::Range(from, to + 1);
    }
    // to + 1 would overflow: draw one below and shift up, or take all 32 bits.
    if (from > INT_MIN) {
        return engine::Random::Range(from - 1, to) + 1;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(engine::Random::Next()));
}

float Random(float from, float to) { return engine::Random::Range(from, to); }

float RandomBetween(float v1, float v2) { return engine::Random::Range(std::min(v1, v2), std::max(v1, v2)); }

bool Chance(float chance) { return engine::Random::Value() < chance; }

std::int32_t RandomFromProbabilities(std::span<const float> weights) {
    if (weights.empty()) {
        return -1;
    }
    double sum = 0.0;
    for (const float w : weights) {
        sum += w;
    }
    float r = static_cast<float>(sum) * engine::Random::Value();
    // Weights 1, 2, 1 and a draw of 0.5 start r at 2; it goes to 1, then -1, so index 1 is picked.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 0.0f) {
            return static_cast<std::int32_t>(i);
        }
    }
    // Reached when r never drops below zero, as with weights that are all zero.
    return static_cast<std::int32_t>(weights.size() - 1);
}

}  // namespace KestruneTools::Utils
