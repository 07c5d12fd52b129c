#pragma once
// Random draws of Utils over the engine's global generator (seed it for repeatable runs).
#include <cstdint>
#include <span>

namespace KestruneTools::Utils {

// An int in [INT_MIN, INT_MAX): never INT_MAX.
std::int32_t RandomInt();
// a * 2^32 + b for two RandomInt draws, b added with its sign.
std::int64_t RandomLong();
// An index in [0, count); 0 when count <= 0.
std::int32_t RandomInd(std::int32_t count);
// An int in [from, to], `to` included (also for to == INT_MAX); `from` when to < from.
std::int32_t Random(std::int32_t from, std::int32_t to);
// A float in [from, to].
float Random(float from, float to);
float RandomBetween(float v1, float v2);
// True when a uniform value in [0, 1] is below `chance`.
bool Chance(float chance);
// A weighted index: zero weights are never picked except as the last index; -1 for no weights.
std::int32_t RandomFromProbabilities(std::span<const float> weights);

}  // namespace KestruneTools::Utils
