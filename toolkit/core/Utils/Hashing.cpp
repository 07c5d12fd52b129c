#include "toolkit/core/Utils/Hashing.h"

namespace KestruneTools {

namespace {

constexpr std::uint32_t kLaneSeed = 5381;
constexpr std::uint32_t kLaneMultiplier = 33;
constexpr std::uint32_t kLaneCombine = 1566083941;

// Feeds code units alternately into the two lanes; stops for good at a unit of value 0.
class TextHasher {
public:
    // Returns false once the hash has ended.
    bool Add(std::uint32_t unit) {
        if (unit == 0) {
            done_ = true;
        }
        if (done_) {
            return false;
        }
        std::uint32_t& lane = odd_ ? h2_ : h1_;
        lane = (lane * kLaneMultiplier) ^ unit;
        odd_ = !odd_;
        return true;
    }
    std::int32_t Result() const { return static_cast<std::int32_t>(h1_ + h2_ * kLaneCombine); }

private:
    std::uint32_t h1_ = kLaneSeed;
    std::uint32_t h2_ = kLaneSeed;
    bool odd_ = false;
    bool done_ = false;
};

constexpr std::uint32_t kReplacement = 0xFFFD;

// Decodes one code point at s[i], advancing i; malformed input gives U+FFFD for the maximal
// invalid subpart (one byte when the lead byte is bad).
std::uint32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) {
        return b0;
    }
    int extra;
    std::uint32_t cp;
    std::uint32_t min;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) {
            return kReplacement;
        }
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) {
            return kReplacement;
        }
        const std::uint32_t next = (cp << 6) | (b & 0x3F);
        // Reject overlong forms, surrogates and code points above U+10FFFF as early as the
        // second byte allows, so the next character is not swallowed.
        if (k == 0) {
            const std::uint32_t lowest = next << (6 * (extra - 1));
            const std::uint32_t highest = lowest | ((1u << (6 * (extra - 1))) - 1);
            if (highest < min || (lowest >= 0xD800 && lowest <= 0xDFFF) || lowest > 0x10FFFF) {
                return kReplacement;
            }
        }
        cp = next;
        ++i;
    }
    return cp;
}

}  // namespace

std::int32_t StringHash(std::string_view utf8) {
    TextHasher hasher;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::uint32_t cp = DecodeUtf8(utf8, i);
        bool more;
        if (cp >= 0x10000) {
            const std::uint32_t v = cp - 0x10000;
            more = hasher.Add(0xD800 | (v >> 10)) && hasher.Add(0xDC00 | (v & 0x3FF));
        } else {
            more = hasher.Add(cp);
        }
        if (!more) {
            break;
        }
    }
    return hasher.Result();
}

std::int32_t StringHash(std::u16string_view utf16) {
    TextHasher hasher;
    for (const char16_t unit : utf16) {
        if (!hasher.Add(unit)) {
            break;
        }
    }
    return hasher.Result();
}

namespace Utils {

std::int64_t ToHash(std::string_view val) { return StringHash(val); }

std::int64_t ToHash(const std::string* val) { return val == nullptr ? startHashSalt : ToHash(std::string_view(*val)); }

std::int64_t ToHash(const char* val) { return val == nullptr ? startHashSalt : ToHash(std::string_view(val)); }

}  // namespace Utils
}  // namespace KestruneTools
