/*
 * Pins the byte format of BinaryWriter and BinaryReader. One table of golden cases drives two
 * tests: the first writes each value, compares the bytes, reads them back and rewrites them, and
 * the second cuts the same bytes at each length and expects an exception. The remaining tests
 * cover several values in one stream, bad length prefixes, invalid UTF-8 and unusual characters.
 * The stream carries no type marks, so reads must follow the order and types of the writes.
 */
#include "toolkit/core/Serialization/BinaryReader.h"
#include "toolkit/core/Serialization/BinaryWriter.h"
#include "toolkit/core/Serialization/SerializationError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace KestruneTools;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct GoldenCase {
    // Besides labelling failures, the name selects the reader call in ReadBackAndRewrite, so a new
    // case must start with a prefix known there; otherwise it is read as text.
    const char* name;
    std::function<void(BinaryWriter&)> write;
    Bytes bytes;
};

const std::vector<GoldenCase>& GoldenCases() {
    // Fixed-size numbers are little-endian. The 7-bit form stores seven bits per byte, lowest
    // first, with the top bit set while more follow: 300 is 2 * 128 + 44, so 0x2C becomes 0xAC and
    // then 0x02. For -1 the 32 bits fill four bytes of seven and leave four bits, hence the final
    // 0x0F. The decimal keeps 15 in its first word, and its last word holds the sign and a scale
    // of 1, giving -1.5.
    static const std::vector<GoldenCase> cases = {
        {"true", [](BinaryWriter& w) { w.WriteBool(true); }, {0x01}},
        {"false", [](BinaryWriter& w) { w.WriteBool(false); }, {0x00}},
        {"byte", [](BinaryWriter& w) { w.WriteByte(0xAB); }, {0xAB}},
        {"int32 1", [](BinaryWriter& w) { w.WriteInt32(1); }, {0x01, 0x00, 0x00, 0x00}},
        {"int32 -2", [](BinaryWriter& w) { w.WriteInt32(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"int32 min", [](BinaryWriter& w) { w.WriteInt32(std::numeric_limits<std::int32_t>::min()); },
         {0x00, 0x00, 0x00, 0x80}},
        {"int64", [](BinaryWriter& w) { w.WriteInt64(0x0102030405060708); },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"int64 -1", [](BinaryWriter& w) { w.WriteInt64(-1); }, Bytes(8, 0xFF)},
        {"single 1", [](BinaryWriter& w) { w.WriteSingle(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"double 1", [](BinaryWriter& w) { w.WriteDouble(1.0); },
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}},
        {"double -2.5", [](BinaryWriter& w) { w.WriteDouble(-2.5); },
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0}},
        {"decimal -1.5", [](BinaryWriter& w) { w.WriteDecimal({15, 0, 0, 0x80010000u}); },
         {0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x01, 0x80}},
        {"char A", [](BinaryWriter& w) { w.WriteChar(u'A'); }, {0x41}},
        {"char e-acute", [](BinaryWriter& w) { w.WriteChar(u'\u00E9'); }, {0xC3, 0xA9}},
        {"char euro", [](BinaryWriter& w) { w.WriteChar(u'\u20AC'); }, {0xE2, 0x82, 0xAC}},
        {"7bit 0", [](BinaryWriter& w) { w.Write7BitEncodedInt(0); }, {0x00}},
        {"7bit 127", [](BinaryWriter& w) { w.Write7BitEncodedInt(127); }, {0x7F}},
        {"7bit 128", [](BinaryWriter& w) { w.Write7BitEncodedInt(128); }, {0x80, 0x01}},
        {"7bit 300", [](BinaryWriter& w) { w.Write7BitEncodedInt(300); }, {0xAC, 0x02}},
        {"7bit max", [](BinaryWriter& w) { w.Write7BitEncodedInt(std::numeric_limits<std::int32_t>::max()); },
         {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {"7bit -1", [](BinaryWriter& w) { w.Write7BitEncodedInt(-1); }, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"empty text", [](BinaryWriter& w) { w.WriteString(""); }, {0x00}},
        {"text System.Int32", [](BinaryWriter& w) { w.WriteString("System.Int32"); },
         {0x0C, 'S', 'y', 's', 't', 'e', 'm', '.', 'I', 'n', 't', '3', '2'}},
        {"text playing", [](BinaryWriter& w) { w.WriteString("playing"); },
         {0x07, 0x70, 0x6C, 0x61, 0x79, 0x69, 0x6E, 0x67}},
        {"text with emoji", [](BinaryWriter& w) { w.WriteString("a\xF0\x9F\x98\x80"); },
         {0x05, 'a', 0xF0, 0x9F, 0x98, 0x80}},
        {"text of 200 bytes", [](BinaryWriter& w) { w.WriteString(std::string(200, 'x')); },
         [] {
             // The length 200 is 128 + 72, so the prefix is 0x48 with the top bit set, 0xC8,
             // followed by 0x01.
             Bytes b{0xC8, 0x01};
             b.insert(b.end(), 200, 'x');
             return b;
         }()},
    };
    return cases;
}

// Reads back whatever the golden case wrote, through the matching reader call, and writes it
// again, so a round trip must reproduce the golden bytes.
void ReadBackAndRewrite(const GoldenCase& c, BinaryReader& r, BinaryWriter& w) {
    // A std::string makes the comparisons look at the characters instead of the pointers, and
    // rfind with position 0 tests for a prefix. The names starting with "text", and "empty text",
    // match no branch and reach ReadString at the end.
    const std::string n = c.name;
    if (n == "true" || n == "false") w.WriteBool(r.ReadBool());
    else if (n == "byte") w.WriteByte(r.ReadByte());
    else if (n.rfind("int32", 0) == 0) w.WriteInt32(r.ReadInt32());
    else if (n.rfind("int64", 0) == 0) w.WriteInt64(r.ReadInt64());
    else if (n.rfind("single", 0) == 0) w.WriteSingle(r.ReadSingle());
    else if (n.rfind("double", 0) == 0) w.WriteDouble(r.ReadDouble());
    else if (n.rfind("decimal", 0) == 0) w.WriteDecimal(r.ReadDecimal());
    else if (n.rfind("char", 0) == 0) w.WriteChar(r.ReadChar());
    else if (n.rfind("7bit", 0) == 0) w.Write7BitEncodedInt(r.Read7BitEncodedInt());
    else w.WriteString(r.ReadString());
}

}  // namespace

TEST(BinaryWriter, WritesGoldenBytesAndReadsThemBack) {
    for (const auto& c : GoldenCases()) {
        SCOPED_TRACE(c.name);
        BinaryWriter w;
        c.write(w);
        EXPECT_EQ(w.Data(), c.bytes);

        BinaryReader r(c.bytes);
        BinaryWriter again;
        ReadBackAndRewrite(c, r, again);
        // Matching values alone would not show leftover input; this proves that the read used
        // exactly the bytes that were written.
        EXPECT_TRUE(r.AtEnd());
        EXPECT_EQ(again.Data(), c.bytes);
    }
}

TEST(BinaryReader, EveryTruncationOfAValueFails) {
    for (const auto& c : GoldenCases()) {
        // The full length is left out because it must succeed. Cutting "7bit 300" to one byte, for
        // example, leaves 0xAC, which announces another byte that isn't there.
        for (std::size_t len = 0; len < c.bytes.size(); ++len) {
            SCOPED_TRACE(std::string(c.name) + " cut at " + std::to_string(len));
            BinaryReader r(Bytes(c.bytes.begin(), c.bytes.begin() + static_cast<std::ptrdiff_t>(len)));
            // The helper needs a writer to rewrite into; its contents are not looked at.
            BinaryWriter sink;
            EXPECT_THROW(ReadBackAndRewrite(c, r, sink), SerializationError);
        }
    }
}

TEST(BinaryReader, MixedStreamRoundTripsAndEveryPrefixFails) {
    BinaryWriter w;
    w.WriteInt32(2);
    w.WriteString("Brodix.ToyInfo");
    w.WriteBool(true);
    w.WriteInt64(-7);
    w.WriteSingle(0.25f);
    w.WriteDouble(std::numeric_limits<double>::infinity());
    w.WriteChar(u'\u00FC');
    w.WriteString("\xC3\xA9t\xC3\xA9");
    const Bytes full = w.Data();

    // The calls must mirror the writes above one for one, since a wrong type or order would shift
    // each later value.
    auto readAll = [](BinaryReader& r) {
        EXPECT_EQ(r.ReadInt32(), 2);
        EXPECT_EQ(r.ReadString(), "Brodix.ToyInfo");
        EXPECT_TRUE(r.ReadBool());
        EXPECT_EQ(r.ReadInt64(), -7);
        EXPECT_EQ(r.ReadSingle(), 0.25f);
        EXPECT_TRUE(std::isinf(r.ReadDouble()));
        EXPECT_EQ(r.ReadChar(), u'\u00FC');
        EXPECT_EQ(r.ReadString(), "\xC3\xA9t\xC3\xA9");
    };
    BinaryReader r(full);
    readAll(r);
    EXPECT_TRUE(r.AtEnd());

    // The stream is 48 bytes long. A cut at 41 splits the two-byte character, and a cut at 47
    // fails only in the last string.
    for (std::size_t len = 0; len < full.size(); ++len) {
        SCOPED_TRACE(len);
        BinaryReader cut(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(len)));
        EXPECT_THROW(
            {
                // Values before the cut read fine; the first incomplete one throws.
                cut.ReadInt32();
                cut.ReadString();
                cut.ReadBool();
                cut.ReadInt64();
                cut.ReadSingle();
                cut.ReadDouble();
                cut.ReadChar();
                cut.ReadString();
            },
            SerializationError);
    }
}

TEST(BinaryReader, RejectsBadLengthPrefixes) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Five bytes carry at most 35 bits, so a sixth is refused, and the fifth may only add four
    // bits: 0x0F fits, 0x1F doesn't. FF FF FF FF 0F is a valid 7-bit integer, -1, which is
    // rejected here because it is used as a length. The last two cases promise more bytes than
    // remain, 5 against 2 and 2147483647 against 1.
    const Case cases[] = {
        {"six-byte prefix", {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}},
        {"fifth byte overflows 32 bits", {0xFF, 0xFF, 0xFF, 0xFF, 0x1F}},
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"length past the end", {0x05, 'a', 'b'}},
        {"huge length, few bytes", {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryReader r(c.bytes);
        EXPECT_THROW(r.ReadString(), SerializationError);
    }
}

TEST(BinaryReader, InvalidUtf8InTextReadsAsReplacementCharacter) {
    struct Case {
        const char* name;
        Bytes payload;
        std::string expected;
    };
    // The number of replacement characters matters. E2 82 is a valid start of a longer sequence,
    // so together they give one, whereas C0, ED A0 and F4 90 can't begin valid text and each byte
    // gives its own. The first expected literal is split because a following b would be taken as
    // part of the hex escape.
    const Case cases[] = {
        {"lone continuation byte", {'a', 0x80, 'b'}, "a\xEF\xBF\xBD" "b"},
        {"overlong slash", {0xC0, 0xAF}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"encoded surrogate", {0xED, 0xA0, 0x80}, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"cut three-byte sequence", {0xE2, 0x82, 'x'}, "\xEF\xBF\xBDx"},
        {"above U+10FFFF", {0xF4, 0x90, 0x80, 0x80}, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One byte is enough for the length prefix because each payload is shorter than 128 bytes.
        Bytes bytes{static_cast<std::uint8_t>(c.payload.size())};
        bytes.insert(bytes.end(), c.payload.begin(), c.payload.end());
        BinaryReader r(bytes);
        EXPECT_EQ(r.ReadString(), c.expected);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(BinaryWriter, RejectsTextThatIsNotStrictUtf8AndSurrogateChars) {
    // The writer is strict where the reader substitutes: a stray continuation byte, a cut
    // sequence, an encoded surrogate, an overlong form and a five-byte form are all refused.
    const char* bad[] = {"\x80", "a\xC3", "\xED\xA0\x80", "\xC0\xAF", "\xF8\x88\x80\x80\x80"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        BinaryWriter w;
        EXPECT_THROW(w.WriteString(text), SerializationError);
        // The text has to be checked before its length prefix goes out, or a failed call would
        // leave a damaged stream behind.
        EXPECT_TRUE(w.Data().empty());
    }
    BinaryWriter w;
    // Half of a surrogate pair has no UTF-8 form of its own, and WriteChar sees only one 16-bit
    // unit at a time.
    EXPECT_THROW(w.WriteChar(u'\xD83D'), SerializationError);
    EXPECT_THROW(w.WriteChar(u'\xDC00'), SerializationError);
}

TEST(BinaryReader, BoolIsTrueForAnyNonZeroByte) {
    BinaryReader r(Bytes{0x00, 0x01, 0x02, 0xFF});
    EXPECT_FALSE(r.ReadBool());
    EXPECT_TRUE(r.ReadBool());
    EXPECT_TRUE(r.ReadBool());
    EXPECT_TRUE(r.ReadBool());
}

TEST(BinaryReader, CharOutsideSixteenBitsOrInvalidIsHandled) {
    // These four bytes encode U+1F600, which needs two 16-bit units and so can't be returned as
    // one character.
    BinaryReader four(Bytes{0xF0, 0x9F, 0x98, 0x80});
    EXPECT_THROW(four.ReadChar(), SerializationError);
    BinaryReader stray(Bytes{0x80, 'A'});
    // An invalid byte is used up and replaced, not thrown on, so the next read continues at the A.
    EXPECT_EQ(stray.ReadChar(), u'\uFFFD');
    EXPECT_EQ(stray.ReadChar(), u'A');
}
