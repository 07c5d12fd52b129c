#pragma once
// Stable hashes: the 64-bit mixing hash (Utils::ToHash) and the 32-bit text hash (StringHash).
// Results are stored and compared across runs and devices, so every function is pure, has no
// seed and computes in unsigned wrap-around arithmetic; right shifts copy the sign bit.
//
// `Utils` is a namespace of static helpers spread over several headers of this folder
// (Hashing.h, NumberFormat.h, Collections.h, MathUtils.h, RandomUtils.h); add functions to
// it in a header of your own rather than declaring a class of that name.
#include <cstdint>
#include <ranges>
#include <type_traits>
#include <string>
#include <string_view>

namespace KestruneTools {

// Text hash over the UTF-16 code units of the text: two djb-style lanes (even and odd units)
// combined at the end. A code unit 0 ends the hash. UTF-8 input is converted on the fly;
// an invalid byte sequence counts as U+FFFD.
std::int32_t StringHash(std::string_view utf8);
std::int32_t StringHash(std::u16string_view utf16);

namespace Utils {

inline constexpr std::int64_t startHashSalt = 925549877;

namespace detail {
inline constexpr std::uint64_t kMixMultiplier = 2049;
inline constexpr std::uint64_t kMixAddend = 1896451697973ULL;

// t xor (t >> 7) with the shift done on the signed value (arithmetic).
constexpr std::uint64_t XorShift(std::uint64_t t) {
    return t ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(t) >> 7);
}
constexpr std::int64_t Mix(std::int64_t v) {
    return static_cast<std::int64_t>(XorShift(static_cast<std::uint64_t>(v) * kMixMultiplier + kMixAddend));
}
constexpr std::int64_t Fold(std::int64_t h, std::int64_t x) {
    return static_cast<std::int64_t>(
        XorShift((static_cast<std::uint64_t>(h) + static_cast<std::uint64_t>(x)) * kMixMultiplier));
}
}  // namespace detail

constexpr std::int64_t ToHash(std::int64_t val) { return detail::Mix(val); }
constexpr std::int64_t ToHash(std::int32_t val) { return detail::Mix(val); }
constexpr std::int64_t ToHash(bool val) { return detail::Mix(val ? 1 : 0); }

// A text enters as its StringHash (not mixed); an absent text (nullptr) as startHashSalt.
std::int64_t ToHash(std::string_view val);
std::int64_t ToHash(const std::string* val);
std::int64_t ToHash(const char* val);

// The first value is mixed, every further value is folded in: ToHash(a, b) != ToHash(b, a).
template <class... Rest>
    requires(std::is_integral_v<Rest> && ...)
constexpr std::int64_t ToHash(std::int64_t val1, std::int64_t val2, Rest... vals) {
    std::int64_t h = detail::Fold(detail::Mix(val1), val2);
    ((h = detail::Fold(h, static_cast<std::int64_t>(vals))), ...);
    return h;
}

// Fold of a sequence in its own order: acc = ToHash(acc, itemToHash(item)) from startHashSalt.
template <std::ranges::input_range Range, class ItemToHash>
std::int64_t ToHash(const Range& items, ItemToHash&& itemToHash) {
    std::int64_t acc = startHashSalt;
    for (const auto& item : items) {
        acc = ToHash(acc, static_cast<std::int64_t>(itemToHash(item)));
    }
    return acc;
}

// The low 32 bits of a hash as a non-negative 64-bit magnitude (INT_MIN has no 32-bit one).
constexpr std::int64_t AbsLow32(std::int64_t hash) {
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash)));
    return low < 0 ? -static_cast<std::int64_t>(low) : static_cast<std::int64_t>(low);
}

}  // namespace Utils
}  // namespace KestruneTools
