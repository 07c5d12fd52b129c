/*
 * Covers the list helpers and the Base64 helpers of SerializationUtils. A list is stored as a
 * 32-bit count followed by its items, which either write and read themselves, like Toy, or go
 * through a function passed by the caller. The tests check round trips, odd counts and cut input,
 * including what the target list holds after a failure. The Base64 tests compare with known text
 * and then try line breaks and malformed input.
 */
#include "toolkit/core/Serialization/SerializationError.h"
#include "toolkit/core/Serialization/SerializationUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace KestruneTools;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Takes five bytes in a stream, one for the flag and four for the number; the sizes and byte
// tables below count on that. Read must keep the order used by Write.
struct Toy : IBinarySerializable {
    bool locked = false;
    std::int32_t stars = 0;
    Toy() = default;
    // Virtual functions keep Toy from being an aggregate, so the {true, 3} form used in the tests
    // needs this constructor.
    Toy(bool l, std::int32_t s) : locked(l), stars(s) {}
    void Write(BinaryWriter& bw) const override {
        bw.WriteBool(locked);
        bw.WriteInt32(stars);
    }
    void Read(BinaryReader& br) override {
        locked = br.ReadBool();
        stars = br.ReadInt32();
    }
    bool operator==(const Toy& o) const { return locked == o.locked && stars == o.stars; }
};

// len must not exceed the size of b, or the end iterator would lie past the data.
Bytes Cut(const Bytes& b, std::size_t len) { return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(len)); }

}  // namespace

TEST(SerializationUtils, SelfWritingListRoundTripsAndEndsAfterLastItem) {
    const std::vector<Toy> toys{{true, 3}, {false, 0}, {true, -1}};
    BinaryWriter w;
    SerializationUtils::WriteList(toys, w);
    w.WriteByte(0xEE);  // something after the list
    const Bytes& b = w.Data();
    // Four bytes of count, three items of five bytes and the trailing marker make 20.
    ASSERT_EQ(b.size(), 4u + 3 * 5 + 1);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), (Bytes{0x03, 0x00, 0x00, 0x00}));

    BinaryReader r(b);
    std::vector<Toy> back{{false, 42}};  // cleared before reading
    SerializationUtils::ReadList(back, r);
    EXPECT_EQ(back, toys);
    // Getting the marker next shows that ReadList stopped right after the third item.
    EXPECT_EQ(r.ReadByte(), 0xEE);
}

TEST(SerializationUtils, FunctionListOfPairsRoundTrips) {
    const std::vector<std::pair<std::string, std::int32_t>> pairs{{"a", 1}, {"", -5}, {"\xC3\xA9", 9}};
    BinaryWriter w;
    SerializationUtils::WriteList(pairs, w, [&](const auto& p) {
        w.WriteString(p.first);
        w.WriteInt32(p.second);
    });
    BinaryReader r(w.Data());
    std::vector<std::pair<std::string, std::int32_t>> back{{"old", 0}};
    // The function takes no argument: it reads from the captured reader, in the order of the
    // writes, and returns one finished item.
    SerializationUtils::ReadList(back, r, [&] {
        auto s = r.ReadString();
        return std::pair{s, r.ReadInt32()};
    });
    EXPECT_EQ(back, pairs);
    EXPECT_TRUE(r.AtEnd());

    BinaryWriter empty;
    // An empty list still writes its count, so the reader finds four zero bytes.
    SerializationUtils::WriteList(std::vector<std::int32_t>{}, empty, [&](std::int32_t v) { empty.WriteInt32(v); });
    EXPECT_EQ(empty.Data(), (Bytes{0, 0, 0, 0}));
}

TEST(SerializationUtils, CountsAreCheckedBeforeReading) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool throws;
        std::size_t items;
    };
    // A count of -1 gives an empty list without an error. A count of two with six bytes behind it
    // keeps the one complete item and throws on the second, so callers can see a partly filled
    // list after an exception.
    const Case cases[] = {
        {"negative count reads as empty", {0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x00, 0x00, 0x00}, false, 0},
        {"huge count with few bytes", {0xFF, 0xFF, 0xFF, 0x7F, 0x01}, true, 0},
        {"count of two, one item present", {0x02, 0, 0, 0, 0x01, 0x07, 0, 0, 0, 0x01}, true, 1},
        {"count cut short", {0x01, 0x00}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryReader r(c.bytes);
        // Starting with two items shows that old contents are dropped even when the count itself
        // can't be read.
        std::vector<Toy> list{{true, 1}, {true, 2}};
        if (c.throws)
            EXPECT_THROW(SerializationUtils::ReadList(list, r), SerializationError);
        else
            EXPECT_NO_THROW(SerializationUtils::ReadList(list, r));
        EXPECT_EQ(list.size(), c.items);
    }
}

TEST(SerializationUtils, EveryTruncationOfAListFails) {
    BinaryWriter w;
    SerializationUtils::WriteList(std::vector<Toy>{{true, 3}, {false, 70000}}, w);
    const Bytes full = w.Data();
    // The whole list takes 14 bytes; a cut at 13 still leaves the last number one byte short.
    for (std::size_t len = 0; len < full.size(); ++len) {
        SCOPED_TRACE(len);
        BinaryReader r(Cut(full, len));
        std::vector<Toy> list;
        EXPECT_THROW(SerializationUtils::ReadList(list, r), SerializationError);
    }
}

TEST(SerializationUtils, Base64MatchesStandardForm) {
    struct Case {
        std::string raw;
        std::string text;
    };
    // The two-byte case FB FF brings out both + and /, which separates this alphabet from the URL
    // variant. The last case needs an explicit length because its bytes contain zeros.
    const Case cases[] = {
        {"abc", "YWJj"}, {"a", "YQ=="}, {"ab", "YWI="}, {"", ""},
        {"\xFB\xFF", "+/8="}, {"hello world", "aGVsbG8gd29ybGQ="},
        {std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8), "AAAAAAAA8D8="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Bytes raw(c.raw.begin(), c.raw.end());
        EXPECT_EQ(SerializationUtils::EncodeToString(raw), c.text);
        // Empty text decodes to no value instead of an empty byte list, so it can't take part in
        // the round trip.
        if (!c.text.empty()) {
            auto back = SerializationUtils::DecodeFromString(c.text);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, raw);
        }
    }
    EXPECT_FALSE(SerializationUtils::DecodeFromString("").has_value());

    // Covers each byte value once. 256 is 85 * 3 + 1, so the text also ends in padding.
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(SerializationUtils::DecodeFromString(SerializationUtils::EncodeToString(all)), all);
}

TEST(SerializationUtils, Base64DecodeSkipsLineBreaksAndRejectsBadText) {
    EXPECT_EQ(SerializationUtils::DecodeFromString("YW\r\nJj "), (Bytes{'a', 'b', 'c'}));
    // These fail for an incomplete group of four, a foreign character, too much padding, or data
    // after padding. Only the line break and space in the accepted text above are skipped.
    const char* bad[] = {"YWJ", "YW*j", "Y===", "====", "YQ==YQ==", "YQ=a", "YWJj-", "\xC3\xA9\xC3\xA9"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(SerializationUtils::DecodeFromString(text), SerializationError);
    }
}
