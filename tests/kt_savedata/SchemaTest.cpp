/*
 * Exercises the description of a save schema: its hashes, equality, version header, text form,
 * short names, printed text and nesting check. Small builders make a record, an enum and whole
 * schemas, which the tests then hash, alter, encode or print. Several expected results are fixed
 * numbers or exact text, so the contents of the builders are part of those expectations. Equality
 * ignores declared order, so a test that cares about order looks at the vectors directly.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/SaveDataError.h"
#include "toolkit/core/Serialization/SerializationError.h"
#include "toolkit/core/Utils/Hashing.h"

#include <gtest/gtest.h>

using namespace KestruneTools;
using namespace KestruneTools::ECSGame;

namespace {

// The golden hashes and the printed text further down are tied to this exact name, field type and
// field name.
SerializedStructMetaData RecordA() { return {"A", {{"System.Int32", "x"}}}; }
EnumMetaData EnumE() { return {"E", {"a", "b"}}; }

WorldMetaData SchemaOf(int version, bool withEnum) {
    WorldMetaData m;
    m.version = version;
    m.components.push_back(RecordA());
    if (withEnum) m.enums.push_back(EnumE());
    return m;
}

std::vector<std::uint8_t> HeaderBytes(const WorldMetaData& m) {
    BinaryWriter w;
    m.WriteVersion(w);
    return w.Take();
}

}  // namespace

// These numbers pin the hash bit for bit, so a new salt, mixing step or visiting order fails here.
// The schema values also show that the version and the presence of an enum each change the result.
TEST(SaveSchemaHash, GoldenValues) {
    EXPECT_EQ(RecordA().GetHash(), 339243394);
    EXPECT_EQ(EnumE().GetHash(), 1615878121);
    EXPECT_EQ(SchemaOf(1, false).GetHash(), 655801905);
    EXPECT_EQ(SchemaOf(2, false).GetHash(), -457924870);
    EXPECT_EQ(SchemaOf(1, true).GetHash(), 1351251550);
}

TEST(SaveSchemaHash, EmptyDescriptionHashesSaltWithName) {
    // With nothing to mix in, the hash is the start salt combined with the name's hash, cut to its
    // low 32 bits. A record and an enum with the same name and no entries therefore hash alike.
    const std::int64_t expected = Utils::ToHash(Utils::startHashSalt, Utils::ToHash(std::string_view("R")));
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(expected));
    EXPECT_EQ(SerializedStructMetaData("R", {}).GetHash(), low);
    EXPECT_EQ(EnumMetaData("R", {}).GetHash(), low);
}

TEST(SaveSchemaHash, HashingLeavesDeclaredOrderAlone) {
    WorldMetaData m;
    m.version = 3;
    // Names stand in descending order on purpose: a hash that sorted the lists in place would
    // bring "A" or "alpha" to the front and fail the checks below.
    m.components = {{"Z", {{"System.Int32", "b"}, {"System.Int32", "a"}}}, {"A", {}}};
    m.enums = {{"E", {"zeta", "alpha"}}};
    const WorldMetaData before = m;
    (void)m.GetHash();
    EXPECT_EQ(m.components[0].fullName, "Z");
    EXPECT_EQ(m.components[0].fields[0].name, "b");
    EXPECT_EQ(m.enums[0].values[0], "zeta");
    EXPECT_EQ(HeaderBytes(m), HeaderBytes(before));
}

TEST(SaveSchemaEquality, IgnoresOrderButNotNames) {
    WorldMetaData base;
    base.version = 5;
    base.components = {{"C1", {{"System.Int32", "x"}, {"System.Boolean", "y"}}}, {"C2", {}}};
    base.enums = {{"E", {"a", "b"}}};

    WorldMetaData reordered = base;
    std::swap(reordered.components[0], reordered.components[1]);
    // The line above moved C1 to index 1, so its two fields are reached there; index 0 now holds
    // C2, which has none.
    std::swap(reordered.components[1].fields[0], reordered.components[1].fields[1]);
    EXPECT_EQ(reordered, base);

    struct Case {
        const char* what;
        void (*change)(WorldMetaData&);
    };
    // Each entry makes one change that must break equality. The last one keeps the same records
    // overall but lists C2 under buffers, so the list a record belongs to counts as well.
    const Case cases[] = {
        {"version", [](WorldMetaData& m) { m.version = 6; }},
        {"enum renamed", [](WorldMetaData& m) { m.enums[0].fullName = "F"; }},
        {"enum value", [](WorldMetaData& m) { m.enums[0].values[1] = "c"; }},
        {"field type", [](WorldMetaData& m) { m.components[0].fields[0].typeFullName = "System.Int64"; }},
        {"field name", [](WorldMetaData& m) { m.components[0].fields[1].name = "z"; }},
        {"record moved to buffers", [](WorldMetaData& m) {
             // The record has to be copied before pop_back removes it from the components.
             m.buffers.push_back(m.components[1]);
             m.components.pop_back();
         }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one change from hiding the effect of the next.
        WorldMetaData changed = base;
        c.change(changed);
        EXPECT_NE(changed, base) << c.what;
    }
}

// The version is written as two equal little-endian 32-bit integers. ReadVersion returns it only
// if both agree; 13 followed by 12 gives -1 rather than an exception.
TEST(SaveSchemaBinary, VersionHeaderStandsTwice) {
    WorldMetaData m;
    m.version = 13;
    EXPECT_EQ(HeaderBytes(m), (std::vector<std::uint8_t>{0x0D, 0, 0, 0, 0x0D, 0, 0, 0}));

    BinaryReader ok(std::vector<std::uint8_t>{0x0D, 0, 0, 0, 0x0D, 0, 0, 0});
    EXPECT_EQ(WorldMetaData::ReadVersion(ok), 13);
    BinaryReader bad(std::vector<std::uint8_t>{0x0D, 0, 0, 0, 0x0C, 0, 0, 0});
    EXPECT_EQ(WorldMetaData::ReadVersion(bad), -1);
}

TEST(SaveSchemaBinary, TextFormRoundTrip) {
    WorldMetaData m = SchemaOf(7, true);
    m.buffers.push_back({"B", {{"System.Single", "f"}, {"A", "nested"}}});
    const auto decoded = WorldMetaData::DecodeFromString(m.EncodeToString());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, m);
    // The comparison above would accept reordered fields, so the field vectors are compared
    // directly.
    EXPECT_EQ(decoded->buffers[0].fields, m.buffers[0].fields);  // declared order kept
    EXPECT_FALSE(WorldMetaData::DecodeFromString("").has_value());
    EXPECT_THROW(WorldMetaData::DecodeFromString("AAAA"), SerializationError);  // body missing
}

// The number says how many dot-separated parts to keep, counted from the right, and the dots
// between them are dropped. 0 and 1 both keep one part, 2 gives ECSGameLevel_State, and asking for
// more parts than exist is harmless. A plus sign becomes an underscore.
TEST(SaveSchemaShortNames, Table) {
    struct Case {
        const char* full;
        int n;
        const char* expected;
    };
    const Case cases[] = {
        {"KestruneTools.ECSGame.Level+State", 0, "Level_State"},
        {"KestruneTools.ECSGame.Level+State", 1, "Level_State"},
        {"KestruneTools.ECSGame.Level+State", 2, "ECSGameLevel_State"},
        {"TipsCount", 0, "TipsCount"},
        {"Outer+Inner", 3, "Outer_Inner"},
        {"System.Int32", 0, "Int32"},
    };
    for (const auto& c : cases) EXPECT_EQ(WorldMetaData::ToShort(c.full, c.n), c.expected) << c.full;
    EXPECT_EQ(WorldMetaData::ToWriteableFullName("A.B+C+D"), "A.B.C.D");
}

// A.X and B.X both shorten to X, so each takes one more part and becomes AX or BX, while C.Y stays
// Y. Built-in types such as System.Boolean are in the map without being declared.
TEST(SaveSchemaShortNames, CollisionsGrowOnlyTheCollidingNames) {
    WorldMetaData m;
    m.components = {{"A.X", {}}, {"B.X", {}}, {"C.Y", {}}};
    const auto names = m.CreateShortNames();
    EXPECT_EQ(names.at("A.X"), "AX");
    EXPECT_EQ(names.at("B.X"), "BX");
    EXPECT_EQ(names.at("C.Y"), "Y");
    EXPECT_EQ(names.at("System.Boolean"), "Boolean");

    // The same full name in two lists can't be told apart by adding parts, so it is an error.
    WorldMetaData twice;
    twice.components = {{"A", {}}};
    twice.buffers = {{"A", {}}};
    EXPECT_THROW(twice.CreateShortNames(), SaveDataError);

    WorldMetaData inseparable;  // equal once the dots are gone: never told apart, never hangs
    // Both names give A_B with one part and XA_B with two, and there are no further parts to add.
    inseparable.components = {{"X.A_B", {}}, {"X.A+B", {}}};
    EXPECT_THROW(inseparable.CreateShortNames(), SaveDataError);
}

TEST(SaveSchemaText, Descriptions) {
    WorldMetaData m = SchemaOf(1, true);
    m.buffers.push_back({"B", {}});
    EXPECT_EQ(m.ToString(),
              "metadata:\nversion 1\n"
              "\t1 components\n\t\tA (fields:System.Int32 x)\n"
              "\t0 serializedStructs\n\n"
              "\t1 buffers\n\t\tB (fields:NoItems)\n"
              "\t1 enums\n\t\tE (values:a, b)\n");
    // Differences run from the first argument to the second and ignore position: a and c moved but
    // are not reported, d is new and b is gone.
    const auto diffs = EnumMetaData::GetDiffs({"E", {"a", "b", "c"}}, {"E", {"d", "c", "a"}});
    EXPECT_EQ(diffs.added, std::vector<std::string>{"d"});
    EXPECT_EQ(diffs.removed, std::vector<std::string>{"b"});
    EXPECT_TRUE(EnumMetaData("E", {"a", "b"}).SameAs({"E", {"b", "a"}}));
    EXPECT_FALSE(EnumMetaData("E", {"a", "b"}).SameAs({"E", {"b", "a", "c"}}));
}

TEST(SaveSchemaNesting, SelfReferenceRejected) {
    WorldMetaData m;
    m.components = {{"C", {{"S", "s"}}}};
    // The component leads into S, S holds T and T holds S again, so following the field types
    // would never end.
    m.serializedStructs = {{"S", {{"T", "t"}}}, {"T", {{"S", "back"}}}};
    EXPECT_THROW(m.CheckNesting(), SerializationError);
    // Index 1 is T. Giving its field a built-in type ends the chain at C, S, T, and the same
    // schema passes.
    m.serializedStructs[1].fields[0].typeFullName = "System.Int32";
    EXPECT_NO_THROW(m.CheckNesting());
}
