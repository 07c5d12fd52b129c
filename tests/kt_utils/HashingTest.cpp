/*
 * Pins the string hash and the hash combiners built on it to exact numbers, so a change in the
 * algorithm fails here even if it is consistent with itself. StringHash is checked through its
 * UTF-8 and UTF-16 forms, which have to agree on valid, zero-containing and malformed text. ToHash
 * then folds numbers, text and sequences into 64 bits, and AbsLow32 reduces such a hash to a
 * non-negative magnitude.
 */
#include "toolkit/core/Utils/Hashing.h"

#include "toolkit/core/Utils/Utf8.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace KestruneTools {
namespace {

// With no units both lanes stay at 5381, and 5381 + 5381 * 1566083941 wraps in 32 bits to
// 371857150, the value for empty text. Results are signed, hence the negative value for "abcd".
TEST(StringHash, PinnedValues) {
    struct Case {
        std::string text;
        std::int32_t hash;
    };
    const Case cases[] = {
        {"", 371857150},
        {"a", 372029373},
        {"abc", 1099313834},
        {"abcd", -1664220650},
        // A unit of value 0 ends the hash.
        {std::string("ab\0cd", 5), StringHash("ab")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringHash(c.text), c.hash) << c.text;
    }
}

TEST(StringHash, OneCodeUnitLeavesSecondLaneAtSeed) {
    // h1 = 5381 * 33 ^ 'a', h2 = 5381.
    const std::uint32_t h1 = (5381u * 33u) ^ 'a';
    // The sum has to wrap in unsigned arithmetic before the cast. Here h1 is 177604 and the
    // product wraps to 371851769, which together give 372029373, the value pinned above for "a".
    EXPECT_EQ(StringHash("a"), static_cast<std::int32_t>(h1 + 5381u * 1566083941u));
}

TEST(StringHash, CountsUtf16CodeUnits) {
    // U+00E9 is one unit, U+1F600 is a surrogate pair: same result as hashing the units.
    EXPECT_EQ(StringHash("caf\xC3\xA9"), StringHash(u"caf\u00E9"));
    EXPECT_EQ(StringHash("x\xF0\x9F\x98\x80y"), StringHash(u"x\xD83D\xDE00y"));
    EXPECT_EQ(StringHash("\xE2\x82\xAC"), StringHash(u"\u20AC"));
}

// Explicit lengths keep the bytes after a zero, which construction from a bare char pointer would
// cut off. Literals are split where a hex digit follows an escape, because \xA9 would otherwise
// swallow the letters after it.
TEST(StringHash, Utf8AndUtf16FormsAgree) {
    // Multi-byte characters and zero units at even and odd positions after ASCII runs.
    const std::string texts[] = {
        "a", "ab", "abc", "abcdefgh", "abcdefg\xC3\xA9", "abcdef\xC3\xA9g", "\xC3\xA9" "abcdef",
        "x\xF0\x9F\x98\x80yz", "ab\xE2\x82\xAC" "cd", std::string("abc\0def", 7), std::string("ab\0cd", 5),
        std::string("\0ab", 3),
    };
    for (const auto& t : texts) {
        EXPECT_EQ(StringHash(t), StringHash(Utf8::ToUtf16(t))) << t;
    }
}

// The number of replacements matters, since each U+FFFD is hashed as a unit. A cut-off but so far
// valid prefix such as E2 82 collapses into one, while in C0 AF and ED A0 80 each byte gets its
// own.
TEST(StringHash, InvalidUtf8CountsAsReplacement) {
    struct Case {
        std::string utf8;
        std::u16string units;
    };
    const Case cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},            // bad lead byte
        {"a\xC3", u"a\uFFFD"},                  // truncated sequence
        {"\xC0\xAF" "b", u"\uFFFD\uFFFDb"},     // overlong
        {"\xED\xA0\x80" "b", u"\uFFFD\uFFFD\uFFFDb"},  // encoded surrogate
        {"\xE2\x82" "b", u"\uFFFDb"},          // missing last byte keeps the next character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringHash(c.utf8), StringHash(c.units));
    }
}

// Integers and bools are widened to 64 bits first, so 1, true and a 64-bit 1 share a hash. Null
// text and an empty sequence both give 925549877, whereas empty text gives its StringHash,
// 371857150, which keeps absent and empty text apart.
TEST(ToHash, PinnedValues) {
    using namespace Utils;
    struct Case {
        // Names the row in a failure message, where two bare hashes would say little.
        const char* what;
        std::int64_t got;
        std::int64_t want;
    };
    const std::vector<std::string> ab = {"a", "b"};
    const std::vector<int> none;
    const Case cases[] = {
        {"long 0", ToHash(std::int64_t{0}), 1902642120175},
        {"long 1", ToHash(std::int64_t{1}), 1902642126300},
        {"int 1", ToHash(1), 1902642126300},
        {"bool true", ToHash(true), 1902642126300},
        {"bool false", ToHash(false), 1902642120175},
        {"long 12354", ToHash(std::int64_t{12354}), 1902633484333},
        {"int -1", ToHash(-1), 1902642122238},
        {"long -1", ToHash(std::int64_t{-1}), 1902642122238},
        {"long max", ToHash(std::int64_t{LLONG_MAX}), 9151316345458970110},
        {"1, 2", ToHash(std::int64_t{1}, std::int64_t{2}), 3872609604712005},
        {"1, 2, 3", ToHash(std::int64_t{1}, std::int64_t{2}, std::int64_t{3}), 7981098701904078244},
        {"salt, hash of a", ToHash(startHashSalt, std::int64_t{372029373}), 7744291974600108},
        {"sequence a, b", ToHash(ab, [](const std::string& s) { return ToHash(s); }), 7390198275421956690},
        {"empty sequence", ToHash(none, [](int v) { return ToHash(v); }), 925549877},
        {"absent text", ToHash(static_cast<const std::string*>(nullptr)), 925549877},
        {"absent C text", ToHash(static_cast<const char*>(nullptr)), 925549877},
        {"empty text", ToHash(std::string()), 371857150},
        {"text a", ToHash("a"), 372029373},
        {"text abcd widens with sign", ToHash(std::string("abcd")), -1664220650},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
}

TEST(ToHash, ValuesFormIsOrderedAndFoldsEveryValue) {
    using Utils::ToHash;
    EXPECT_NE(ToHash(std::int64_t{1}, std::int64_t{2}), ToHash(std::int64_t{2}, std::int64_t{1}));
    // Only the last value differs, so a fold that stopped after two values would fail here.
    EXPECT_NE(ToHash(std::int64_t{1}, std::int64_t{2}, std::int64_t{3}),
              ToHash(std::int64_t{1}, std::int64_t{2}, std::int64_t{4}));
    // Large values wrap instead of overflowing.
    EXPECT_NO_FATAL_FAILURE(ToHash(std::int64_t{LLONG_MIN}, std::int64_t{LLONG_MAX}, std::int64_t{LLONG_MAX}));
}

// The low 32 bits are read as a signed number and negated in 64 bits if negative. For 0x180000000
// they are -2147483648, whose magnitude 2147483648 does not fit in an int; for 0x7FFFFFFF00000003
// the upper half is dropped and 3 remains.
TEST(ToHash, AbsLow32HandlesIntMin) {
    struct Case {
        std::int64_t hash;
        std::int64_t abs;
    };
    const Case cases[] = {
        {0, 0},
        {5, 5},
        {0xFFFFFFFFLL, 1},                       // low 32 bits are -1
        {0x180000000LL, 2147483648LL},           // low 32 bits are INT_MIN
        {-1, 1},
        {0x7FFFFFFF00000003LL, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::AbsLow32(c.hash), c.abs) << c.hash;
    }
}

}  // namespace
}  // namespace KestruneTools
