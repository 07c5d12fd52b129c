#pragma once
// A 128-bit decimal kept as its four 32-bit words: the 96-bit magnitude (low, middle, high)
// and the flags word (scale in bits 16 to 23, sign in bit 31). Only stored and compared here;
// no arithmetic.
#include <cstdint>

namespace KestruneTools {

struct Decimal {
    std::uint32_t lo = 0;
    std::uint32_t mid = 0;
    std::uint32_t hi = 0;
    std::uint32_t flags = 0;

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

}  // namespace KestruneTools
