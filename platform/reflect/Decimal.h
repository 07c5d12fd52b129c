#pragma once
// The 128-bit decimal kind of the save format, kept as its four 32-bit words (low, middle and
// high words of the 96-bit magnitude, then the flags word holding scale and sign). No
// arithmetic: nothing in the system computes with it, it only travels through saves.
#include <cstdint>

namespace reflect {

struct Decimal {
    std::uint32_t lo = 0;
    std::uint32_t mid = 0;
    std::uint32_t hi = 0;
    std::uint32_t flags = 0;

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

}  // namespace reflect
