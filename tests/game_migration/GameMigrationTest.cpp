/*
 * Tests the save migrations from versions 1 to 12 up to 13, with schemas taken from the settings
 * asset and saves generated from those schemas. One test compares the method names a schema
 * difference calls for with a hand-written table and with the registered step classes. Another
 * migrates a generated save and compares it with a result worked out separately from the version
 * 13 schema. The fixture points the global migration environment at the same asset the helpers
 * read.
 */
#include "game/Migration/MigrationSteps.h"
#include "tests/kt_savedata/CurrentSchemaTable.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationManager.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <set>

using namespace KestruneTools::ECSGame;
using namespace KestruneTools::ECSGame::DataMigration;

namespace {

// The asset is read on the first call and kept for the whole run, so the reference handed to the
// migration environment stays valid.
const MigrationSettings& Asset() {
    static const MigrationSettings s =
        MigrationSettings::LoadFromFile(std::string(KT_SOURCE_DIR) + "/" + MigrationSettings::kAssetPath);
    return s;
}

WorldMetaData Stored(int v) {
    auto m = Asset().GetMetaData(v, false);
    if (!m) throw std::runtime_error("no stored schema " + std::to_string(v));
    return *m;
}

// The migration method names a step's schema differences call for, as the engine builds them.
std::set<std::string> MethodNamesFromWalk(const WorldMetaData& oldMeta, const WorldMetaData& newMeta) {
    std::set<std::string> names;
    MigrationManager::IterateMetaDataDiffs(oldMeta.SortedCopy(), newMeta.SortedCopy(), [&](const MetaDataChange& c) {
        auto s = [](const std::map<std::string, std::string>& m, const std::string& k) { return m.at(k); };
        const std::string where = s(c.newToShort, c.parentTypeFullName);
        switch (c.changeType) {
            case ChangeType::AddComponent: names.insert("OnComponent_" + s(c.newToShort, c.newTypeFullName) + "_Added"); break;
            // A removed type is named through the old schema's map, since the new schema need not
            // know it any more.
            case ChangeType::RemoveComponent: names.insert("OnComponent_" + s(c.oldToShort, c.oldTypeFullName) + "_Removed"); break;
            case ChangeType::AddBuffer: names.insert("OnBuffer_" + s(c.newToShort, c.newTypeFullName) + "_Added"); break;
            case ChangeType::RemoveBuffer: names.insert("OnBuffer_" + s(c.oldToShort, c.oldTypeFullName) + "_Removed"); break;
            case ChangeType::AddField:
                // An Int32 openedToysCount added to ClosetInfo gives
                // OnField_Int32_openedToysCount_Added_In_ClosetInfo: field type, field name, then
                // the record that holds it.
                names.insert("OnField_" + s(c.newToShort, c.newTypeFullName) + "_" + c.parentFields[0] + "_Added_In_" + where);
                break;
            case ChangeType::RemoveField:
                names.insert("OnField_" + s(c.oldToShort, c.oldTypeFullName) + "_" + c.parentFields[0] + "_Removed_In_" + where);
                break;
            // No table entry matches this text, so an unforeseen kind of change fails the
            // comparison and the message names the type.
            default: names.insert("unexpected change in " + c.parentTypeFullName); break;
        }
    });
    return names;
}

// Keyed by the version a step starts from, so 8 stands for the step from 8 to 9.
const std::map<int, std::set<std::string>>& StepMethods() {
    static const std::map<int, std::set<std::string>> table = {
        {3, {"OnComponent_ClosetInfo_Added", "OnBuffer_ToyInfo_Added", "OnField_Single_lastShownTime_Removed_In_RateUsData"}},
        {8,
         {"OnComponent_CupboardSkin_Added", "OnComponent_LineSkin_Added", "OnComponent_NeedleSkin_Added",
          "OnComponent_BrodixSkinsData_Added", "OnComponent_TipsCount_Added", "OnBuffer_BrodixSkin_Added",
          "OnField_Int32_openedToysCount_Added_In_ClosetInfo", "OnField_Int32_maxOpenedToy_Removed_In_ClosetInfo",
          "OnField_Boolean_isLocked_Added_In_ToyInfo", "OnField_Single_angle_Removed_In_ToyInfo",
          "OnField_Single_x_Removed_In_ToyInfo", "OnField_Single_y_Removed_In_ToyInfo"}},
        {10, {"OnField_Boolean_shownAvailable_Added_In_BrodixSkin"}},
        {11,
         {"OnComponent_BonusLevelIndexTag_Added", "OnComponent_BonusLevelPriority_Added",
          "OnField_Int32_lastPlayedToyHashcode_Added_In_ClosetInfo"}},
        {12, {"OnComponent_HandSkin_Added"}},
    };
    return table;
}

// An absent key means no methods at all: for steps such as 1, 4 or 9 the walk must find no
// difference.
std::set<std::string> Expected(int from) {
    auto it = StepMethods().find(from);
    return it == StepMethods().end() ? std::set<std::string>{} : it->second;
}

// Distinct, non-default values, so a value that is lost or defaulted shows.
struct ValueSource {
    // Runs on across records, so a field gets a different number in each element of a list, which
    // helps to reveal swapped elements.
    int next = 1;
    UnversionedValue For(const std::string& type, const WorldMetaData& meta) {
        const int n = next++;
        // Enums go first because the lookup below is dereferenced unchecked and expects a
        // primitive type. The remainder keeps the index in range: with 3 values, n = 5 picks index
        // 2. The enum must have at least one value.
        if (const auto* e = meta.GetEnumMeta(type)) return e->values[static_cast<std::size_t>(n) % e->values.size()];
        switch (*WorldMetaDataUtils::GetPrimitiveType(type)) {
            case PrimitiveKind::Boolean: return n % 2 == 1;
            case PrimitiveKind::Int32: return std::int32_t{n * 7};
            // Shifted past 32 bits: n = 1 gives 8589934592, whose lower half is zero, so a cut to
            // 32 bits would lose the value.
            case PrimitiveKind::Int64: return std::int64_t{n} << 33;
            case PrimitiveKind::Single: return static_cast<float>(n) + 0.5f;
            case PrimitiveKind::Double: return static_cast<double>(n) * 1.25;
            default: return std::uint8_t{1};
        }
    }
    FieldMap Record(const SerializedStructMetaData& d, const WorldMetaData& meta) {
        FieldMap m;
        for (const auto& f : d.fields) m.Set(f.name, For(f.typeFullName, meta));
        return m;
    }
};

// A save of the version: one entity per component (each list on the entity of the component
// that carries it in the game), every list with three elements, plus an empty entity.
UnversionedWorldData SyntheticSave(int version) {
    UnversionedWorldData w;
    w.meta = Stored(version);
    ValueSource values;
    for (const auto& c : w.meta.components) w.entities.emplace_back().components.Add(c.fullName, values.Record(c, w.meta));
    for (const auto& b : w.meta.buffers) {
        std::vector<FieldMap> items;
        for (int i = 0; i < 3; ++i) items.push_back(values.Record(b, w.meta));
        w.entities.emplace_back().buffers.Add(b.fullName, std::move(items));
    }
    // The comparison of entities includes this one, so a migration that drops entities without
    // records fails.
    w.entities.emplace_back();
    return w;
}

// What migrating to 13 must give: every record the save had, with the fields of version 13;
// fields the save had keep their values, fields added on the way take the steps' values.
UnversionedWorldData ExpectedAt13(const UnversionedWorldData& save) {
    // Looked up by field name alone, whatever the record. A step that adds a field to an existing
    // record needs an entry here, otherwise at() throws; wholly new components need none, as older
    // generated saves do not hold them.
    const std::map<std::string, UnversionedValue> added = {
        {"openedToysCount", std::int32_t{0}}, {"isLocked", true},
        {"shownAvailable", false}, {"lastPlayedToyHashcode", std::int32_t{0}}};
    const WorldMetaData current = Stored(13);
    UnversionedWorldData out;
    out.meta = current;
    auto convert = [&](const std::string& record, const FieldMap& old) {
        FieldMap m;
        // Driven by the version 13 field list, so a removed field such as maxOpenedToy falls away
        // by itself. The record must still exist in version 13, as the pointer is used unchecked.
        for (const auto& f : current.GetAnyStructMeta(record)->fields) {
            if (const auto* v = old.Find(f.name)) m.Set(f.name, *v);
            else m.Set(f.name, added.at(f.name));
        }
        return m;
    };
    for (const auto& e : save.entities) {
        UnversionedEntity& n = out.entities.emplace_back();
        for (const auto& [name, value] : e.components) n.components.Add(name, convert(name, value));
        for (const auto& [name, items] : e.buffers) {
            std::vector<FieldMap> converted;
            for (const auto& i : items) converted.push_back(convert(name, i));
            n.buffers.Add(name, converted);
        }
    }
    return out;
}

// The migration environment is global state: SetUp fills it before each test and TearDown resets
// it, so these callbacks do not reach other suites. Step registration happens once per suite and
// is not undone here.
class GameMigration : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Sewing::MigrationSteps::Register(); }
    void SetUp() override {
        engine::Log::SetEcho(false);
        Migration::environment().currentVersion = [] { return Sewing::MigrationSteps::kDataVersion; };
        Migration::environment().settings = []() -> const MigrationSettings& { return Asset(); };
    }
    void TearDown() override { Migration::environment() = {}; }
};

}  // namespace

TEST(StoredSchemas, EveryVersionAndTheCurrentOne) {
    for (int v = 1; v <= 13; ++v) {
        // Must come before Stored, which throws on a missing version; the assertion reports the
        // version number instead.
        ASSERT_NE(Asset().Get(v), nullptr) << v;
        EXPECT_EQ(Stored(v).version, v);
        EXPECT_NO_THROW(Stored(v).CreateShortNames()) << v;
    }
    const WorldMetaData table = SaveTestData::CurrentSchemaTable();
    EXPECT_EQ(Stored(13), table);
    EXPECT_EQ(Stored(13).EncodeToString(), table.EncodeToString());  // the declared order too
}

TEST_F(GameMigration, DifferenceWalkNamesExactlyTheStepMethods) {
    for (int v = 1; v <= 12; ++v) {
        EXPECT_EQ(MethodNamesFromWalk(Stored(v), Stored(v + 1)), Expected(v)) << "step " << v;
        // For v = 3 this is Sewing.MigrationV3V4. A step with no registered class of that name is
        // covered by the walk comparison alone.
        const std::string stepName = "Sewing.MigrationV" + std::to_string(v) + "V" + std::to_string(v + 1);
        for (const auto& c : Migration::MigrationClasses()) {
            if (c.fullName != stepName) continue;
            const auto names = c.create()->MethodNames();
            EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), Expected(v)) << stepName;
        }
    }
}

TEST_F(GameMigration, EveryOlderVersionMigratesToCurrent) {
    for (int v = 1; v <= 12; ++v) {
        std::optional<UnversionedWorldData> data = SyntheticSave(v);
        // Computed before the migration, because EnsureUpToDate rewrites data in place.
        const UnversionedWorldData expected = ExpectedAt13(*data);
        std::vector<std::pair<int, int>> seen;
        ASSERT_TRUE(Migration::EnsureUpToDate(data, [&](int a, int b) { seen.emplace_back(a, b); })) << v;
        // One report for the whole way, not one per step: from version 3 the list holds just (3,
        // 13).
        EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{v, 13}}));
        EXPECT_EQ(data->meta.version, 13);
        EXPECT_TRUE(data->entities == expected.entities) << "from v" << v;
        EXPECT_EQ(data->ToBytes(), expected.ToBytes()) << "from v" << v;
        EXPECT_TRUE(data->Verify().first);
        const auto bytes = data->ToBytes();
        EXPECT_EQ(UnversionedWorldData::FromBytes(bytes)->ToBytes(), bytes);
    }
}

TEST_F(GameMigration, StepEdgeCases) {
    // Version 8 with two toys: both locked, without angle/x/y; the closet's counter starts at 0.
    std::optional<UnversionedWorldData> v8 = SyntheticSave(8);
    UnversionedEntity* closet = v8->GetSingleEntityWithComponent("Brodix.ClosetInfo");
    ASSERT_NE(closet, nullptr);
    ValueSource values;
    const auto* toyMeta = v8->meta.GetBufferMeta("Brodix.ToyInfo");
    closet->buffers.Add("Brodix.ToyInfo", {values.Record(*toyMeta, v8->meta), values.Record(*toyMeta, v8->meta)});
    ASSERT_TRUE(Migration::EnsureUpToDate(v8, nullptr));
    // Fetched again because the migration may replace the entities, which would leave the earlier
    // pointer dangling.
    closet = v8->GetSingleEntityWithComponent("Brodix.ClosetInfo");
    const FieldMap& info = *closet->components.Find("Brodix.ClosetInfo");
    EXPECT_EQ(*info.Find("openedToysCount"), UnversionedValue(std::int32_t{0}));
    EXPECT_FALSE(info.Contains("maxOpenedToy"));
    const auto& toys = *closet->buffers.Find("Brodix.ToyInfo");
    ASSERT_EQ(toys.size(), 2u);
    for (const auto& t : toys) {
        EXPECT_EQ(*t.Find("isLocked"), UnversionedValue(true));
        EXPECT_FALSE(t.Contains("angle") || t.Contains("x") || t.Contains("y"));
    }

    // Version 3 has no closet yet; version 12 gains nothing but the schema (no hand skin).
    for (int v : {3, 12}) {
        std::optional<UnversionedWorldData> data = SyntheticSave(v);
        ASSERT_TRUE(Migration::EnsureUpToDate(data, nullptr));
        for (const auto& e : data->entities) {
            if (v == 3) {
                EXPECT_FALSE(e.HasComponent("ClosetInfo") || e.HasBuffer("ToyInfo"));
            }
            // Checked for both starts, as the way from 3 also passes through step 12, where the
            // component enters the schema.
            EXPECT_FALSE(e.components.Contains("Brodix.HandSkin"));
        }
    }
}
