/*
 * Hashes text as UTF-16 code units without building a UTF-16 string. The UTF-8 overload decodes as
 * it walks and the UTF-16 one passes its units straight on; both feed TextHasher, so the same
 * valid text hashes alike from either encoding. The ToHash overloads widen that result to 64 bits.
 */
#include "toolkit/core/Utils/Hashing.h"

#include "toolkit/core/Utils/Utf8.h"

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
    // Two non-zero code units at once, starting on the first lane: the common ASCII case.
    bool AtPairStart() const { return !odd_ && !done_; }
    // odd_ stays as it is, since two units bring the turn back to the first lane. Neither the
    // AtPairStart condition nor zero units are checked here, so the caller must rule them out.
    void AddPair(std::uint32_t even, std::uint32_t odd) {
        h1_ = (h1_ * kLaneMultiplier) ^ even;
        h2_ = (h2_ * kLaneMultiplier) ^ odd;
    }
    std::int32_t Result() const { return static_cast<std::int32_t>(h1_ + h2_ * kLaneCombine); }

private:
    std::uint32_t h1_ = kLaneSeed;
    std::uint32_t h2_ = kLaneSeed;
    bool odd_ = false;
    bool done_ = false;
};

}  // namespace

std::int32_t StringHash(std::string_view utf8) {
    TextHasher hasher;
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (hasher.AtPairStart()) {
            while (i + 1 < utf8.size()) {
                const auto a = static_cast<unsigned char>(utf8[i]);
                const auto b = static_cast<unsigned char>(utf8[i + 1]);
                // The OR has its top bit set when either byte is non-ASCII. Such a pair, or one
                // with a zero, drops to the one-unit path below, which also takes a last unpaired
                // byte.
                if (a == 0 || b == 0 || ((a | b) & 0x80) != 0) {
                    break;
                }
                hasher.AddPair(a, b);
                i += 2;
            }
            if (i >= utf8.size()) {
                break;
            }
        }
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {  // ASCII: one code unit, no decoding
            ++i;
            if (!hasher.Add(lead)) {
                break;
            }
            continue;
        }
        std::size_t length = 0;
        const std::int32_t decoded =
            Utf8::DecodeOne(reinterpret_cast<const std::uint8_t*>(utf8.data()) + i, utf8.size() - i, length);
        i += length;
        const std::uint32_t cp = decoded < 0 ? 0xFFFDu : static_cast<std::uint32_t>(decoded);
        bool more;
        if (cp >= 0x10000) {
            // Splits the code point into a surrogate pair, one unit per lane step: U+1F600 gives v
            // = 0xF600, then 0xD83D and 0xDE00.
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

// The 32-bit hash is sign-extended, so a negative one stays negative in 64 bits.
std::int64_t ToHash(std::string_view val) { return StringHash(val); }

std::int64_t ToHash(const std::string* val) { return val == nullptr ? startHashSalt : ToHash(std::string_view(*val)); }

std::int64_t ToHash(const char* val) { return val == nullptr ? startHashSalt : ToHash(std::string_view(val)); }

}  // namespace Utils
}  // namespace KestruneTools
