/*
 * Runs saves through the migration steps on a small invented schema history. Test step classes
 * register handlers by name for single schema changes, and the fixture registers those classes
 * once and points the migration environment at its own settings and version number.
 * Migration::EnsureUpToDate then takes the save from its version to current_, one step per
 * version, and calls back after success. Handlers report through the global calls, which is reset
 * before each fixture test. The last two tests work without the fixture and cover default values
 * and loading the settings asset.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV1V2Base.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV2V3Base.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV3V4Base.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/MigrationV5V6Base.h"

#include "platform/base/Log.h"
#include "platform/engine/Scene/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

using namespace KestruneTools::ECSGame;
using namespace KestruneTools::ECSGame::DataMigration;

namespace {

// Synthetic history: v1 -> v2 drops C.gone, adds component New and Item.flag; v2 -> v3 drops
// the value B of Kind; later versions only renumber.
WorldMetaData Schema(int version) {
    // Each version is built from scratch by comparing its number, so two neighbours differ just by
    // the conditions that switch between them. Versions 3 to 7 have the same content under
    // different numbers.
    WorldMetaData m;
    m.version = version;
    m.components = {{"T.C", {{"System.Int32", "a"}, {"T.Kind", "kind"}}}};
    if (version == 1) m.components[0].fields.push_back({"System.Single", "gone"});
    if (version >= 2) m.components.push_back({"T.New", {{"System.Int32", "x"}}});
    m.buffers = {{"T.Item", {{"System.Int32", "n"}}}};
    if (version >= 2) m.buffers[0].fields.push_back({"System.Boolean", "flag"});
    m.enums = {{"T.Kind", version >= 3 ? std::vector<std::string>{"C", "A"} : std::vector<std::string>{"C", "A", "B"}}};
    return m;
}

MigrationSettings TestSettings() {
    MigrationSettings s;
    // Stores schemas for versions 1 to 7. There is none for 8, which LookupFailures relies on when
    // it sets the current version to 8.
    for (int v = 1; v <= 7; ++v) {
        MigrationSettings::VersionMetaData r;
        r.version = v;
        r.metaData = Schema(v).EncodeToString();
        s.metaDatas.push_back(r);
    }
    return s;
}

// Handlers are created inside the migration engine, out of the tests' reach, so the counters and
// switches they share with the tests live in one global object.
struct Calls {
    int goneRemoved = 0, newAdded = 0, flagAdded = 0, kindB = 0;
    float lastGone = 0;
    bool breakStep2 = false;
    std::function<void(Migration&)> afterV3V4;  // run as the v3 -> v4 step's last action
};
Calls calls;

class TestV1V2 : public MigrationV1V2Base {
public:
    TestV1V2() {
        // The handler name is the link to the schema change: kind of change, type, field and
        // owner, with the short names "Single" and "C" in place of System.Single and T.C. Renaming
        // a type or field in Schema without renaming the handler breaks that link.
        RegisterMethod("OnField_Single_gone_Removed_In_C",
                       FieldRemoved<float>([](float v, const FieldMap&, FieldMap& newOwner, UnversionedEntity&,
                                              UnversionedEntity&, UnversionedWorldData&, UnversionedWorldData&) {
                           ++calls.goneRemoved;
                           calls.lastGone = v;
                           EXPECT_FALSE(newOwner.Contains("gone"));
                       }));
        RegisterMethod("OnComponent_New_Added", TypeAdded([](const SerializedStructMetaData& m, UnversionedWorldData&,
                                                             UnversionedWorldData&) {
                           ++calls.newAdded;
                           EXPECT_EQ(m.fullName, "T.New");
                       }));
        // The returned value becomes the new field's value. It is worked out from the old record,
        // so items with n of 0, 1 and 2 get false, false and true.
        RegisterMethod("OnField_Boolean_flag_Added_In_Item",
                       FieldAdded<bool>([](const FieldMap& oldOwner, FieldMap&, UnversionedEntity&, UnversionedEntity&,
                                           UnversionedWorldData&, UnversionedWorldData&) {
                           ++calls.flagAdded;
                           return *oldOwner.Find("n")->Get<std::int32_t>() > 1;
                       }));
    }
};

class TestV2V3 : public MigrationV2V3Base {
public:
    TestV2V3() {
        // Called for a record whose kind is "B", the name that v3 no longer has, and returns the
        // replacement. With breakStep2 set it returns an integer, which can't be an enum value and
        // so makes this step fail after the first one has succeeded.
        RegisterMethod("On_Field_Kind_kind_Value_B_Removed_In_C", [](MigrationCall&) -> UnversionedValue {
            ++calls.kindB;
            if (calls.breakStep2) return std::int32_t{1};  // the wrong kind: verification fails
            return std::string("A");
        });
    }
};

class TestV3V4 : public MigrationV3V4Base {
protected:
    // Gives a test access to the running step, since ChangeComponentField is called on a Migration
    // object and the engine creates that object itself.
    void OnAfterMigration(UnversionedWorldData&, UnversionedWorldData&) override {
        if (calls.afterV3V4) calls.afterV3V4(*this);
    }
    // This and the next two handlers belong to changes of types that the invented schemas don't
    // contain, so their bodies have nothing to do here.
    void OnComponent_ClosetInfo_Added(const SerializedStructMetaData&, UnversionedWorldData&, UnversionedWorldData&) override {}
    void OnBuffer_ToyInfo_Added(const SerializedStructMetaData&, UnversionedWorldData&, UnversionedWorldData&) override {}
    void OnField_Single_lastShownTime_Removed_In_RateUsData(float, const FieldMap&, FieldMap&, UnversionedEntity&,
                                                            UnversionedEntity&, UnversionedWorldData&,
                                                            UnversionedWorldData&) override {}
};

// Two classes for the same step, so that the lookup finds more than one candidate. No class here
// derives from the v6 to v7 base, which gives the opposite case.
class FirstV5V6 : public MigrationV5V6Base {};
class SecondV5V6 : public MigrationV5V6Base {};

// The base is passed as text and completed with its namespace, because the engine picks the class
// for a step by the base's name. T needs a default constructor; for the steps with handlers, that
// is also where they are registered, so a new object is ready to run.
template <class T>
void Register(const char* name, const char* base) {
    Migration::RegisterClass({name, std::string("KestruneTools.ECSGame.DataMigration.") + base,
                              [] { return std::unique_ptr<Migration>(new T()); }});
}

FieldMap C(int a, const char* kind, float gone, bool withGone) {
    FieldMap m;
    m.Set("a", std::int32_t{a});
    m.Set("kind", std::string(kind));
    if (withGone) m.Set("gone", gone);
    return m;
}

UnversionedWorldData SaveV1() {
    UnversionedWorldData w;
    w.meta = Schema(1);
    // The reference e0 is valid only until the next emplace_back, which may move the entities.
    // Both the component and the list are therefore added to it before the second entity is
    // created.
    auto& e0 = w.entities.emplace_back();
    e0.components.Add("T.C", C(1, "B", 2.5f, true));
    std::vector<FieldMap> items;
    for (int n = 0; n < 3; ++n) {
        FieldMap i;
        i.Set("n", std::int32_t{n});
        items.push_back(i);
    }
    e0.buffers.Add("T.Item", items);
    // This entity already has the kind "A", which exists in each version, so the handler for the
    // removed value must leave it alone.
    w.entities.emplace_back().components.Add("T.C", C(2, "A", 0.f, true));
    w.entities.emplace_back();  // an entity with nothing saved
    return w;
}

class MigrationEngine : public ::testing::Test {
protected:
    // Runs once for the suite, since RegisterClass is static and doesn't belong to a single test's
    // fixture object.
    static void SetUpTestSuite() {
        Register<TestV1V2>("Tests.TestV1V2", "MigrationV1V2Base");
        Register<TestV2V3>("Tests.TestV2V3", "MigrationV2V3Base");
        Register<TestV3V4>("Tests.TestV3V4", "MigrationV3V4Base");
        Register<FirstV5V6>("Tests.FirstV5V6", "MigrationV5V6Base");
        Register<SecondV5V6>("Tests.SecondV5V6", "MigrationV5V6Base");
    }
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Besides the counters, this drops an afterV3V4 function from an earlier test. Such
        // functions capture that test's local variables by reference and must not run once it has
        // ended.
        calls = {};
        settings_ = TestSettings();
        // The hooks read the fixture's members when they are called, so a test may change
        // settings_ or current_ at any time before the call and the change takes effect.
        Migration::environment().settings = [this]() -> const MigrationSettings& { return settings_; };
        Migration::environment().currentVersion = [this] { return current_; };
        Migration::environment().isRelease = [] { return false; };
    }
    // The settings and version hooks hold a pointer to this fixture, so they have to be cleared
    // before it is destroyed.
    void TearDown() override { Migration::environment() = {}; }

    MigrationSettings settings_;
    int current_ = 4;
    engine::LogCapture log_;
};

}  // namespace

TEST_F(MigrationEngine, CurrentSaveIsReturnedUntouched) {
    std::optional<UnversionedWorldData> data = SaveV1();
    data->meta = Schema(4);
    // Only the first entity loses "gone". The second one keeps it and the list items have no
    // "flag", yet the save must come back equal: when the version is current, records are left as
    // they are.
    data->entities[0].components.Find("T.C")->Remove("gone");
    const auto before = *data;
    int callbacks = 0;
    EXPECT_TRUE(Migration::EnsureUpToDate(data, [&](int, int) { ++callbacks; }));
    EXPECT_EQ(*data, before);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(log_.Entries().size(), 0u);
}

TEST_F(MigrationEngine, NewerSaveIsRefusedAndKept) {
    std::optional<UnversionedWorldData> data = SaveV1();
    // Only the version number is raised above the game's 4. The save is refused but stays in data,
    // whereas a failed step empties it.
    data->meta.version = 9;
    EXPECT_FALSE(Migration::EnsureUpToDate(data, nullptr));
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "saved data (v9) is newer than current game version (v4)"));
}

TEST_F(MigrationEngine, ThreeStepsApplyEveryChange) {
    std::optional<UnversionedWorldData> data = SaveV1();
    std::vector<std::pair<int, int>> migrated;
    ASSERT_TRUE(Migration::EnsureUpToDate(data, [&](int a, int b) { migrated.emplace_back(a, b); }));
    // One callback for the whole run, from the first version to the last, not one for each of the
    // three steps.
    EXPECT_EQ(migrated, (std::vector<std::pair<int, int>>{{1, 4}}));
    for (int v = 1; v <= 3; ++v)
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, fmt::format("starting migration from v{0} to v{1}", v, v + 1)));

    EXPECT_EQ(data->meta.version, 4);
    EXPECT_EQ(calls.goneRemoved, 2);
    // Entities are visited in order: the first held 2.5 and the second 0, so the last value seen
    // is 0. Together with the count of 2 this shows both were handled.
    EXPECT_EQ(calls.lastGone, 0.f);
    EXPECT_EQ(calls.newAdded, 1);   // once, however many entities
    EXPECT_EQ(calls.flagAdded, 3);  // once per list item
    EXPECT_EQ(calls.kindB, 1);      // only the owner whose value was removed
    ASSERT_EQ(data->entities.size(), 3u);
    const FieldMap& c0 = *data->entities[0].components.Find("T.C");
    EXPECT_FALSE(c0.Contains("gone"));
    EXPECT_EQ(*c0.Find("kind"), UnversionedValue(std::string("A")));
    EXPECT_EQ(*data->entities[1].components.Find("T.C")->Find("kind"), UnversionedValue(std::string("A")));
    const auto& items = *data->entities[0].buffers.Find("T.Item");
    for (int n = 0; n < 3; ++n) EXPECT_EQ(*items[n].Find("flag"), UnversionedValue(n > 1));
    // Adding a component type extends the schema only. No entity receives the component unless a
    // handler puts it there.
    for (const auto& e : data->entities) EXPECT_FALSE(e.components.Contains("T.New"));
    EXPECT_TRUE(data->Verify().first);
}

TEST_F(MigrationEngine, FailureInSecondStepLeavesNothing) {
    calls.breakStep2 = true;
    std::optional<UnversionedWorldData> data = SaveV1();
    int callbacks = 0;
    EXPECT_FALSE(Migration::EnsureUpToDate(data, [&](int, int) { ++callbacks; }));
    // The first step had already succeeded, but the caller gets neither its result nor the old
    // data. The callback stays silent as well, so it can be taken as a sign of full success.
    EXPECT_FALSE(data.has_value());
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "enum T.Kind value have to be unversioned as string but its System.Int32 instead"));
}

TEST_F(MigrationEngine, DebugPreviewOutsideRelease) {
    // Asks for the callback as if a migration from v5 had happened. The save is already at v4, so
    // no step runs and the pair is (5, 4); in a release build the setting has no effect.
    settings_.debugShowMigrationFrom = 5;
    std::optional<UnversionedWorldData> data = UnversionedWorldData{};
    data->meta = Schema(4);
    std::vector<std::pair<int, int>> seen;
    EXPECT_TRUE(Migration::EnsureUpToDate(data, [&](int a, int b) { seen.emplace_back(a, b); }));
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{5, 4}}));
    Migration::environment().isRelease = [] { return true; };
    seen.clear();
    EXPECT_TRUE(Migration::EnsureUpToDate(data, [&](int a, int b) { seen.emplace_back(a, b); }));
    EXPECT_TRUE(seen.empty());
}

TEST_F(MigrationEngine, LookupFailures) {
    // With 8 as the target, the starting version decides which lookup fails: two classes at 5,
    // none at 6, and no stored schema for the target at 7. At 4 the save's own schema differs from
    // the stored one through a renamed field.
    current_ = 8;
    struct Case {
        int from;
        const char* error;
        void (*prepare)(MigrationSettings&, UnversionedWorldData&);
    };
    const Case cases[] = {
        {5, "Only one class should be derived from MigrationV5V6Base, but found 2 Tests.FirstV5V6,Tests.SecondV5V6",
         nullptr},
        {6, "Derive your migration class from MigrationV6V7Base to implement migration", nullptr},
        {7, "cant find meta for version 8", nullptr},
        {4, "save is done not on verson 4",
         [](MigrationSettings&, UnversionedWorldData& w) { w.meta.components[0].fields[0].name = "renamed"; }},
    };
    for (const auto& c : cases) {
        log_.Clear();
        settings_ = TestSettings();
        std::optional<UnversionedWorldData> data = UnversionedWorldData{};
        data->meta = Schema(c.from);
        if (c.prepare) c.prepare(settings_, *data);
        EXPECT_FALSE(Migration::EnsureUpToDate(data, nullptr)) << c.error;
        EXPECT_FALSE(data.has_value());
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, c.error)) << c.error;
    }
    // The log is cleared at the start of each round, so this looks at the last case alone, the one
    // where the two schemas for version 4 disagree.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "from save = 4, "));
}

TEST_F(MigrationEngine, ChangeComponentFieldRewritesEveryHolder) {
    // changedMissing starts as true, so finding it false afterwards shows that the call ran and
    // returned false for a component that no schema here has.
    bool changedC = true, changedMissing = true;
    std::vector<std::int32_t> seen;
    calls.afterV3V4 = [&](Migration& step) {
        changedC = step.ChangeComponentField<std::int32_t>("T.C", "a", [&](std::int32_t a) {
            seen.push_back(a);
            return a * 10;
        });
        // An unknown component is answered with false, while a known component with an unsuitable
        // field raises an error, as the next test shows.
        changedMissing = step.ChangeComponentField<std::int32_t>("T.Missing", "a", [](std::int32_t a) { return a; });
    };
    std::optional<UnversionedWorldData> data = SaveV1();
    ASSERT_TRUE(Migration::EnsureUpToDate(data, nullptr));
    EXPECT_TRUE(changedC);
    EXPECT_FALSE(changedMissing);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 2}));  // entity order; the empty entity holds nothing
    EXPECT_EQ(*data->entities[0].components.Find("T.C")->Find("a"), UnversionedValue(std::int32_t{10}));
    EXPECT_EQ(*data->entities[1].components.Find("T.C")->Find("a"), UnversionedValue(std::int32_t{20}));
    EXPECT_FALSE(data->entities[2].components.Contains("T.C"));
}

TEST_F(MigrationEngine, ChangeComponentFieldOfAnotherKindRaises) {
    struct Case {
        const char* field;
        const char* what;
    };
    // Asking for float fails in two ways: "a" exists but is an Int32, and "nothing" isn't in the
    // record. The message has to tell them apart.
    for (Case c : {Case{"a", "holds System.Int32"}, Case{"nothing", "holds nothing"}}) {
        calls = {};
        calls.afterV3V4 = [&](Migration& step) {
            step.ChangeComponentField<float>("T.C", c.field, [](float v) { return v; });
        };
        std::optional<UnversionedWorldData> data = SaveV1();
        try {
            // SaveDataError leaves EnsureUpToDate here, so callers can't rely on the false result
            // alone. If nothing is raised, the next line records a failure and the loop goes on to
            // the other field.
            Migration::EnsureUpToDate(data, nullptr);
            ADD_FAILURE() << c.field << ": no error raised";
        } catch (const SaveDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
}

TEST_F(MigrationEngine, MissingStoredSchemaOfTheSaveRaises) {
    // Removes the record for version 1, the save's own version. A missing schema raises an error,
    // while one that is present but different, as in LookupFailures, ends in false; both log the
    // same message.
    settings_.metaDatas.erase(settings_.metaDatas.begin());
    std::optional<UnversionedWorldData> data = SaveV1();
    EXPECT_THROW(Migration::EnsureUpToDate(data, nullptr), SaveDataError);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "save is done not on verson 1"));
}

// Records are found by version, the first of a version wins, and an empty schema text reads
// like no record; currVersion follows the game's data version.
TEST_F(MigrationEngine, SettingsRecordsByVersion) {
    MigrationSettings s;
    s.metaDatas.resize(3);
    s.metaDatas[0].version = 4;
    s.metaDatas[0].shownVersion = "first";
    s.metaDatas[1].version = 4;
    s.metaDatas[1].shownVersion = "second";
    s.metaDatas[1].metaData = Schema(4).EncodeToString();
    s.metaDatas[2].version = 2;
    s.metaDatas[2].metaData = Schema(2).EncodeToString();

    ASSERT_NE(s.currVersion(), nullptr);
    // Two records have version 4 and the first is returned. Its schema text is empty, so
    // GetMetaData(4) finds nothing although the second record holds a usable schema: the search
    // doesn't go on past the first match.
    EXPECT_EQ(s.currVersion()->shownVersion, "first");
    EXPECT_FALSE(s.GetMetaData(4, true).has_value());
    // The second argument decides about logging: true keeps a failed lookup silent, false writes
    // the error checked below.
    EXPECT_EQ(log_.Entries().size(), 0u);
    EXPECT_FALSE(s.GetMetaData(4, false).has_value());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "no metadata found for verison 4"));
    ASSERT_TRUE(s.GetMetaData(2, true).has_value());
    EXPECT_EQ(s.GetMetaData(2, true)->version, 2);

    current_ = 2;
    ASSERT_NE(s.currVersion(), nullptr);
    EXPECT_EQ(s.currVersion()->version, 2);
    current_ = 3;
    EXPECT_EQ(s.currVersion(), nullptr);
}

TEST(MigrationDefaults, NewEnumFieldTakesFirstDeclaredValue) {
    UnversionedWorldData w;
    // Sorted by name, "Bonus_FakeHoles" would come first. Expecting "Regular" therefore shows that
    // the declared order is used and that computing the hash left it alone.
    w.meta.enums = {{"Brodix.LevelType", {"Regular", "Bonus_Harder", "Bonus_FakeHoles"}}};
    w.meta.components = {{"Brodix.BonusLevelPriority", {{"System.Boolean", "hasPriority"}, {"Brodix.LevelType", "levelType"}}}};
    (void)w.meta.GetHash();  // hashing must not reorder anything
    UnversionedEntity& e = w.AddEntity({"Brodix.BonusLevelPriority"});
    EXPECT_EQ(*e.components.Find("Brodix.BonusLevelPriority")->Find("levelType"), UnversionedValue(std::string("Regular")));
    // The entity already has this component, so adding it again raises an error and doesn't reset
    // its values. A name missing from the schema is refused in the same way.
    EXPECT_THROW(w.AddComponent("Brodix.BonusLevelPriority", e), SaveDataError);
    EXPECT_THROW(w.AddComponent("Missing", e), SaveDataError);
}

// The asset is found through the content root, wherever the game was started; a missing or
// broken one falls back to no records with an error.
TEST(MigrationSettingsAsset, FoundThroughTheContentRoot) {
    namespace fs = std::filesystem;
    // The process id gives each run its own root, and creating it under the temporary directory
    // shows that the asset isn't looked up relative to the working directory.
    const fs::path root = fs::temp_directory_path() / ("kt_migration_asset_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "settings");
    engine::Resources::SetContentRoot(root);
    engine::Log::SetEcho(false);
    struct Case {
        const char* text;  // null: no file
        std::size_t records;
        const char* error;
    };
    const Case cases[] = {
        {R"({"metaDatas": [{"version": 1, "metaData": "", "shownVersion": "1.0"}]})", 1, nullptr},
        {nullptr, 0, "no readable asset"},
        {R"({"metaDatas": 7})", 0, "broken asset"},
    };
    for (const Case& c : cases) {
        // Removes the previous case's file, without which the case with no file would read the
        // first one's text.
        fs::remove(root / "settings" / "MigrationSettings.json");
        // The stream is a temporary that is destroyed at the end of this statement, so the text is
        // flushed and the file closed before LoadAsset opens it.
        if (c.text) std::ofstream(root / "settings" / "MigrationSettings.json") << c.text;
        engine::LogCapture log;
        const MigrationSettings s = MigrationSettings::LoadAsset();
        EXPECT_EQ(s.metaDatas.size(), c.records) << (c.text ? c.text : "no file");
        if (c.error) EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        else EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
    // The content root is shared by the whole process, so it is cleared before the directory it
    // points to is deleted.
    engine::Resources::SetContentRoot({});
    fs::remove_all(root);
}
