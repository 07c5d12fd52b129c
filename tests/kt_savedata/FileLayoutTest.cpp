/*
 * Pins the save format byte by byte, in both directions. A one-entity world is compared with a
 * handwritten file, then that file is patched at known offsets to see which damage gives no world
 * and which raises an error. Single entities are written against the full schema to show indices,
 * order and value encodings. The last tests go through real files in a temporary directory, where
 * a failed save must leave the earlier file readable and no extra file beside it.
 */
#include "tests/kt_savedata/CurrentSchemaTable.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "toolkit/core/Serialization/SerializationError.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace KestruneTools;
using namespace KestruneTools::ECSGame;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The smallest world with one stored value: version 1, component "A" with one Int32 field x, and
// one entity where x is 1. Its bytes must equal kTinyFile, so a change here also means changing
// that array and the offsets used below.
UnversionedWorldData TinyWorld() {
    UnversionedWorldData w;
    w.meta.version = 1;
    w.meta.components.push_back({"A", {{"System.Int32", "x"}}});
    FieldMap a;
    a.Set("x", std::int32_t{1});
    w.entities.emplace_back().components.Add("A", a);
    return w;
}

// Numbers are little-endian and texts carry a length byte in front. Offsets the tests patch: 8
// component count, 12 length of the name "A", 18 length of the field type, 45 entity count, 49 the
// entity's component count, 53 component index, 57 the value of x, 61 its buffer count. The total
// is 65 bytes.
const Bytes kTinyFile = {
    0x01, 0, 0, 0, 0x01, 0, 0, 0,                                                        // header
    0x01, 0, 0, 0, 0x01, 0x41, 0x01, 0, 0, 0, 0x0C, 'S', 'y', 's', 't', 'e', 'm', '.', 'I',  //
    'n', 't', '3', '2', 0x01, 0x78,                                                      // "A" {x}
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                                  // empty lists
    0x01, 0, 0, 0,                                                                        // one entity
    0x01, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0};

// Writes one entity without header or schema, so the examples can list just its own bytes. The
// schema is still needed as input: it supplies the indices and the order of the fields.
Bytes EntityBytes(const UnversionedEntity& e, const WorldMetaData& meta) {
    BinaryWriter w;
    e.Write(w, meta);
    return w.Take();
}

// The order of the entries doesn't decide the order in the file. The Level example below passes
// levelsPlayed before state, yet state is written first, as the schema lists it.
FieldMap Fields(std::initializer_list<FieldEntry> entries) {
    FieldMap m;
    for (const auto& e : entries) m.Set(e.name, e.value);
    return m;
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep the directories of different tests and of parallel
        // runs apart. What an earlier run with the same id may have left is removed first, because
        // two tests count the directory's entries.
        dir_ = std::filesystem::temp_directory_path() /
               ("kt_save_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Log::SetEcho(false);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

}  // namespace

TEST(SaveFileLayout, TinyFileGoldenBytes) {
    // Comparing with handwritten bytes catches a layout change made to writer and reader alike,
    // which a round trip alone would let through.
    const Bytes bytes = TinyWorld().ToBytes();
    EXPECT_EQ(bytes.size(), 65u);
    EXPECT_EQ(bytes, kTinyFile);
    const auto back = UnversionedWorldData::FromBytes(kTinyFile);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->meta.version, 1);
    EXPECT_EQ(*back->entities.at(0).components.Find("A")->Find("x"), UnversionedValue(std::int32_t{1}));
    EXPECT_EQ(back->ToBytes(), kTinyFile);
}

TEST(SaveFileLayout, EntityExamplesInCurrentSchema) {
    const WorldMetaData meta = SaveTestData::CurrentSchemaTable();

    UnversionedEntity rate;
    rate.components.Add("Brodix.RateUsData", Fields({{"showTimes", std::int32_t{3}}}));
    // Four Int32 values: one component, index 4, showTimes 3, then zero buffers. The component's
    // size isn't stored, so a reader needs the schema to know where the value ends.
    EXPECT_EQ(EntityBytes(rate, meta), (Bytes{1, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}));

    UnversionedEntity loc;  // added out of schema order: written in index order
    loc.components.Add("KestruneTools.ECSGame.Locations.LocationsData", Fields({{"currLocationInd", std::int32_t{7}}}));
    loc.components.Add("KestruneTools.ECSGame.Level",
                       Fields({{"levelsPlayed", std::int32_t{5}}, {"state", std::string("playing")}}));
    // Level (0x0E) comes before LocationsData (0x16) although it was added second. The enum value
    // is its name with a length byte, 7 and "playing", followed by levelsPlayed 5.
    EXPECT_EQ(EntityBytes(loc, meta), (Bytes{2, 0, 0, 0, 0x0E, 0, 0, 0, 7, 'p', 'l', 'a', 'y', 'i', 'n', 'g',
                                             5, 0, 0, 0, 0x16, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0}));

    UnversionedEntity toys;
    auto toy = [](bool locked, int stars, int hash) {
        return Fields({{"isLocked", locked}, {"starsCount", std::int32_t{stars}}, {"toyHashcode", std::int32_t{hash}}});
    };
    toys.buffers.Add("Brodix.ToyInfo", {toy(true, 2, -1), toy(false, 3, 0x01020304)});
    // No components, then one buffer: index 0, two elements, and 9 bytes for each element because
    // a boolean takes one byte and each Int32 four. The hash -1 becomes four 0xFF bytes and
    // 0x01020304 is stored as 4, 3, 2, 1.
    EXPECT_EQ(EntityBytes(toys, meta),
              (Bytes{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 3, 0,
                     0, 0, 4, 3, 2, 1}));

    // An entity with nothing in it still takes 8 bytes: a zero component count and a zero buffer
    // count.
    EXPECT_EQ(EntityBytes(UnversionedEntity{}, meta), Bytes(8, 0));

    UnversionedWorldData empty;
    empty.meta = meta;
    const Bytes bytes = empty.ToBytes();
    ASSERT_GE(bytes.size(), 12u);
    // The header is the version written twice, here 13 and 13. The last four bytes are the entity
    // count, present even when it is zero.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{13, 0, 0, 0, 13, 0, 0, 0}));
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), Bytes(4, 0));
}

TEST(SaveFileLayout, EveryPrimitiveRoundTripsAndBooleanByteTwoIsTrue) {
    // Covers the primitive types the current schema doesn't use, plus an enum and a nested struct,
    // so a decoder can't break unnoticed just because no present component needs it.
    UnversionedWorldData w;
    w.meta.version = 4;
    w.meta.components.push_back({"P",
                                 {{"System.Boolean", "b"},
                                  {"System.Byte", "u8"},
                                  {"System.Char", "c"},
                                  {"System.Decimal", "m"},
                                  {"System.Double", "d"},
                                  {"System.Single", "f"},
                                  {"System.Int32", "i"},
                                  {"System.Int64", "l"},
                                  {"E", "e"},
                                  {"S", "s"}}});
    w.meta.serializedStructs.push_back({"S", {{"System.Int32", "inner"}}});
    w.meta.enums.push_back({"E", {"one", "two"}});
    w.entities.emplace_back().components.Add(
        "P", Fields({{"b", true},
                     {"u8", std::uint8_t{200}},
                     {"c", char16_t{0x20AC}},
                     {"m", Decimal{1, 2, 3, 0x80020000u}},
                     {"d", -2.5},
                     {"f", 0.25f},
                     {"i", std::int32_t{-7}},
                     {"l", std::int64_t{1} << 40},
                     {"e", std::string("two")},
                     {"s", Fields({{"inner", std::int32_t{9}}})}}));
    Bytes bytes = w.ToBytes();
    auto back = UnversionedWorldData::FromBytes(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->entities, w.entities);
    EXPECT_EQ(back->ToBytes(), bytes);

    // The boolean is the first value byte after the entity's count and component index.
    const std::size_t boolAt = bytes.size() - (1 + 1 + 3 + 16 + 8 + 4 + 4 + 8 + 4 + 4) - 4;
    // Counting back from the end: the values take 53 bytes, of which the char has 3 because U+20AC
    // is three bytes in UTF-8, "two" has 4 with its length byte, and the nested struct has 4 with
    // no prefix of its own. Behind them stand 4 bytes of buffer count, so the boolean is 57 bytes
    // from the end. Checking for 1 first shows the offset is right before the byte is changed.
    ASSERT_EQ(bytes[boolAt], 1);
    bytes[boolAt] = 2;
    back = UnversionedWorldData::FromBytes(bytes);
    EXPECT_EQ(*back->entities[0].components.Find("P")->Find("b"), UnversionedValue(true));
}

TEST(SaveFileLayout, HeaderAndCountFaults) {
    // 7 bytes: error; 8 bytes differing: none; 8 equal bytes without a schema: error.
    EXPECT_THROW(UnversionedWorldData::FromBytes(Bytes(kTinyFile.begin(), kTinyFile.begin() + 7)), SerializationError);
    // Unequal version copies mean "not a save", which is reported by an empty result and not by an
    // exception. Two equal copies of -1 are treated the same way.
    EXPECT_FALSE(UnversionedWorldData::FromBytes(Bytes{1, 0, 0, 0, 2, 0, 0, 0}).has_value());
    EXPECT_FALSE(UnversionedWorldData::FromBytes(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).has_value());
    EXPECT_THROW(UnversionedWorldData::FromBytes(Bytes{1, 0, 0, 0, 1, 0, 0, 0}), SerializationError);

    struct Case {
        const char* what;
        std::size_t at;
        Bytes put;
        bool throws;
    };
    const Case cases[] = {
        {"negative entity count reads as none", 45, {0xFF, 0xFF, 0xFF, 0xFF}, false},
        {"entity count beyond the bytes", 45, {0x00, 0x00, 0x00, 0x40}, true},
        {"component count beyond the bytes", 49, {0xFF, 0xFF, 0xFF, 0x7F}, true},
        {"component index out of range", 53, {0x01, 0, 0, 0}, true},
        {"negative component index", 53, {0xFF, 0xFF, 0xFF, 0xFF}, true},
        {"field type without decoder", 19, {0x0C, 'S', 'y', 's', 't', 'e', 'm', '.', 'I', 'n', 't', '9'}, true},
        {"text length past the end", 12, {0x7F}, true},
        {"bad 7-bit length", 12, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, true},
    };
    // Each case overwrites bytes in a fresh copy and keeps the length, so one fault can't hide
    // another. A negative entity count gives an empty world, whereas 0x40000000 entities can't fit
    // in the remaining bytes and must raise an error.
    for (const auto& c : cases) {
        Bytes b = kTinyFile;
        std::copy(c.put.begin(), c.put.end(), b.begin() + static_cast<std::ptrdiff_t>(c.at));
        if (c.throws) {
            EXPECT_THROW(UnversionedWorldData::FromBytes(b), SerializationError) << c.what;
        } else {
            auto w = UnversionedWorldData::FromBytes(b);
            ASSERT_TRUE(w.has_value()) << c.what;
            EXPECT_TRUE(w->entities.empty()) << c.what;
        }
    }
}

TEST(SaveFileLayout, DuplicatesInFileAreErrors) {
    UnversionedWorldData w = TinyWorld();
    // The duplicate is put into the schema before writing, so its bytes are well formed and the
    // repeated name is what is left to object to.
    w.meta.components[0].fields.push_back({"System.Int32", "x"});  // same field name twice
    EXPECT_THROW(UnversionedWorldData::FromBytes(w.ToBytes()), SerializationError);

    Bytes b = kTinyFile;  // one entity holding component 0 twice
    // Raises the component count to 2, then inserts a second pair of index 0 and value 5 at offset
    // 61, right behind the first value. The buffer count moves along, so the file stays complete
    // and only the repetition is wrong.
    b[49] = 2;
    const Bytes again{0, 0, 0, 0, 5, 0, 0, 0};
    b.insert(b.begin() + 61, again.begin(), again.end());
    EXPECT_THROW(UnversionedWorldData::FromBytes(b), SerializationError);
}

TEST(SaveFileLayout, WritingRejectsValuesThatDoNotFit) {
    struct Case {
        const char* what;
        void (*change)(UnversionedWorldData&);
    };
    const Case cases[] = {
        {"missing field", [](UnversionedWorldData& w) { w.entities[0].components.Find("A")->Remove("x"); }},
        {"wrong kind", [](UnversionedWorldData& w) { w.entities[0].components.Find("A")->Set("x", std::int64_t{1}); }},
        {"absent value", [](UnversionedWorldData& w) { w.entities[0].components.Find("A")->Set("x", {}); }},
        {"component not in schema", [](UnversionedWorldData& w) { w.entities[0].components.Add("B", {}); }},
        {"list not in schema", [](UnversionedWorldData& w) { w.entities[0].buffers.Add("A", {}); }},
    };
    // The change is applied in memory and the error must come from writing. A removed field and a
    // field set to an empty value are separate cases, and "A" is refused as a list because buffers
    // are looked up apart from components.
    for (const auto& c : cases) {
        UnversionedWorldData w = TinyWorld();
        c.change(w);
        EXPECT_THROW(w.ToBytes(), SaveDataError) << c.what;
    }
}

TEST_F(TempDir, SaveAndLoadFiles) {
    const auto path = dir_ / "SaveWorld.dat";
    // A file that doesn't exist is a normal first start: loading gives no world and the version
    // reads as -1, without an exception.
    EXPECT_FALSE(UnversionedWorldData::LoadVersionIndependant(path).has_value());
    EXPECT_EQ(UnversionedWorldData::GetVersionFromSave(path), -1);

    ASSERT_TRUE(TinyWorld().SaveVersionIndependant(path));
    EXPECT_EQ(std::filesystem::file_size(path), 65u);
    EXPECT_EQ(UnversionedWorldData::GetVersionFromSave(path), 1);
    auto loaded = UnversionedWorldData::LoadVersionIndependant(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->ToBytes(), kTinyFile);

    // Overwrite leaves no temporary behind.
    UnversionedWorldData second = TinyWorld();
    second.meta.version = 2;
    ASSERT_TRUE(second.SaveVersionIndependant(path));
    EXPECT_EQ(UnversionedWorldData::GetVersionFromSave(path), 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(TempDir, UnwritablePathReportsFailureAndKeepsNothingHalfWritten) {
    engine::LogCapture log;
    // The parent directory is absent, so the file can't be created. That is reported by false and
    // one logged error, unlike the unfit data below, which raises SaveDataError.
    EXPECT_FALSE(TinyWorld().SaveVersionIndependant(dir_ / "missing" / "SaveWorld.dat"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    const auto path = dir_ / "SaveWorld.dat";
    ASSERT_TRUE(TinyWorld().SaveVersionIndependant(path));
    UnversionedWorldData bad = TinyWorld();
    bad.entities[0].components.Find("A")->Remove("x");
    EXPECT_THROW(bad.SaveVersionIndependant(path), SaveDataError);
    // The good file was saved before the bad attempt, so reading it back unchanged shows that the
    // exception came before the old contents were replaced.
    EXPECT_EQ(UnversionedWorldData::LoadVersionIndependant(path)->ToBytes(), kTinyFile);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}
