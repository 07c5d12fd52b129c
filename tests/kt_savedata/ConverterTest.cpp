// The build's schema from the type registry, the conversion between the live entity world and
// the version-independent world, and verification against the build's types.
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/Migration.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/UnversioningConverter.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"

#include "platform/base/Log.h"
#include "platform/ecs/Markers.h"
#include "platform/ecs/RegisterTypes.h"
#include "platform/ecs/World.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

using namespace KestruneTools::ECSGame;

namespace convtest {

// Converts a live entity world into named fields and values and back, and compares the build's
// schema with one written by hand. The types below are registered under T. names, and from that
// registry come the schema, the conversion and the verification. The fixture installs the
// registry, a fixed version and an empty default world before a test and removes them afterwards.
// Most tests fill the live world, convert it, edit or encode the result and rebuild. The gap
// before Gone leaves numbers without a name, which the round trip uses.
enum class Mood { Calm = 0, Busy = 1, Gone = 5 };
BOOST_DESCRIBE_ENUM(Mood, Calm, Busy, Gone)
// Declared first (lowest value last in the name order): its default is the first declared.
enum class Unused { Z, A };
// Registered as an enum below but held by no saved type, so the expected schema leaves it out.
BOOST_DESCRIBE_ENUM(Unused, Z, A)

struct Point {
    float x = 0;
    float y = 0;
};
// The describe macro supplies the field names and their order, and both end up in the schema.
BOOST_DESCRIBE_STRUCT(Point, (), (x, y))

struct Pos {
    Point at;
    std::int64_t stamp = 0;
};
BOOST_DESCRIBE_STRUCT(Pos, (), (at, stamp))

struct Counter {
    // Counter and Pos together cover the kinds a save can hold: Counter has Int32, an enum,
    // Boolean, Double, Byte, Char and Decimal, while Pos adds Int64 and a nested struct of Single.
    std::int32_t n = 0;
    Mood mood = Mood::Calm;
    bool flag = false;
    double big = 0;
    std::uint8_t b = 0;
    char16_t c = 0;
    reflect::Decimal d;
};
BOOST_DESCRIBE_STRUCT(Counter, (), (n, mood, flag, big, b, c, d))

struct Item {
    std::int32_t id = 0;
};
BOOST_DESCRIBE_STRUCT(Item, (), (id))

struct Bad {
    // A 16-bit unsigned value is not among the permitted kinds, so a component holding one makes
    // the schema invalid.
    std::uint16_t small = 0;
};
BOOST_DESCRIBE_STRUCT(Bad, (), (small))

struct Loose {  // serializable but held by no saved record: stays out
    std::int32_t v = 0;
};
BOOST_DESCRIBE_STRUCT(Loose, (), (v))

}  // namespace convtest

namespace {

using namespace convtest;

// Built once and shared by the tests, so nothing may be added to it later; tests that need other
// types make their own registry.
reflect::Registry& TestRegistry() {
    static reflect::Registry reg;
    static bool done = false;
    if (!done) {
        done = true;
        ecs::RegisterTypes(reg);
        reg.Enum<Unused>("T.Unused");
        reg.Struct<Loose>("T.Loose").Serializable();
        // The role given here decides the list a type lands in: a Serializable struct held by a
        // component goes to serializedStructs, IComponentData to components and IBufferElementData
        // to buffers.
        reg.Struct<Point>("T.Point").Serializable();
        reg.Struct<Counter>("T.Counter").Implements<ecs::IComponentData>();
        reg.Enum<Mood>("T.Counter+Mood");
        reg.Struct<Pos>("T.Pos").Implements<ecs::IComponentData>();
        reg.Struct<Item>("T.Item").Implements<ecs::IBufferElementData>();
    }
    return reg;
}

class Converter : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        WorldMetaDataUtils::SetTypeRegistry(&TestRegistry());
        // The schema takes its version from this callback, so the expected 4 does not depend on
        // the application's own version.
        DataMigration::Migration::environment().currentVersion = [] { return 4; };
        ecs::World::DisposeDefault();
    }
    void TearDown() override {
        ecs::World::DisposeDefault();
        // Some tests point this at a registry on their own stack, so the pointer must not last
        // beyond the test.
        WorldMetaDataUtils::SetTypeRegistry(nullptr);
        DataMigration::Migration::environment() = {};
        engine::Log::SetEcho(true);
    }
    // Fetched anew at each use, because tests dispose of or rebuild the default world and a kept
    // reference would point into the old one.
    ecs::EntityManager& m() { return ecs::World::Default().GetEntityManager(); }
};

TEST_F(Converter, CurrentSchemaFollowsTheRegistry) {
    const WorldMetaData meta = WorldMetaData::CreateCurrent();
    EXPECT_EQ(meta.version, 4);
    WorldMetaData want;
    want.version = 4;
    want.components = {{"T.Counter",
                        {{"System.Int32", "n"},
                         {"T.Counter+Mood", "mood"},
                         {"System.Boolean", "flag"},
                         {"System.Double", "big"},
                         {"System.Byte", "b"},
                         {"System.Char", "c"},
                         {"System.Decimal", "d"}}},
                       {"T.Pos", {{"T.Point", "at"}, {"System.Int64", "stamp"}}}};
    want.serializedStructs = {{"T.Point", {{"System.Single", "x"}, {"System.Single", "y"}}}};
    want.buffers = {{"T.Item", {{"System.Int32", "id"}}}};
    // An enum is described by its names alone: Gone is listed third although its value is 5.
    want.enums = {{"T.Counter+Mood", {"Calm", "Busy", "Gone"}}};
    // Same descriptions in the same order: the bytes agree, not only the hashes.
    EXPECT_EQ(meta.EncodeToString(), want.EncodeToString());

    std::string report;
    EXPECT_TRUE(WorldMetaDataUtils::IsCurrentMetaValid(&report)) << report;
}

TEST_F(Converter, ValidationReportsTypesASaveCannotHold) {
    reflect::Registry reg;
    ecs::RegisterTypes(reg);
    reg.Struct<Bad>("T.Bad").Implements<ecs::IComponentData>();
    WorldMetaDataUtils::SetTypeRegistry(&reg);
    std::string report;
    EXPECT_FALSE(WorldMetaDataUtils::IsCurrentMetaValid(&report));
    // The message has to match exactly, with the short type name and the closing newline.
    EXPECT_EQ(report,
              "type UInt16 is not serialized struct, enum or one of Boolean, Byte, Char, Decimal, Double, Single, "
              "Int32, Int64\n");
    EXPECT_FALSE(WorldMetaDataUtils::SerializedStructDataTypeAllowed(reflect::TypeOf<Loose>(), nullptr));
}

TEST_F(Converter, TypesRegisteredAfterAFirstLookAreFound) {
    reflect::Registry reg;
    ecs::RegisterTypes(reg);
    WorldMetaDataUtils::SetTypeRegistry(&reg);
    // This first look finds no components. Whatever it remembers must not hide the type registered
    // next.
    EXPECT_TRUE(WorldMetaData::CreateCurrent().components.empty());
    reg.Struct<Item>("T.Item").Implements<ecs::IBufferElementData>();
    EXPECT_EQ(WorldMetaData::CreateCurrent().buffers.size(), 1u);
}

TEST_F(Converter, LiveWorldRoundTrip) {
    // An entity without components has to survive as well. It takes index 0, which puts a at 1 and
    // b at 2 in the checks below.
    const ecs::Entity empty = m().CreateEntity();
    (void)empty;
    const ecs::Entity a = m().CreateEntity();
    Counter c;
    c.n = -7;
    c.mood = Mood::Gone;
    c.flag = true;
    // The values are picked to expose losses: 1e300 does not fit a float, 200 does not fit a
    // signed byte, and the stamp below does not fit 32 bits.
    c.big = 1e300;
    c.b = 200;
    c.c = u'\u00e9';
    // The four words all differ, so one swapped or dropped shows up in the comparison after the
    // rebuild.
    c.d = {1, 2, 3, 0x80020000u};
    m().AddComponentData(a, c);
    m().AddComponentData(a, Pos{{1.5f, -2.5f}, 1234567890123});
    auto items = m().AddBuffer<Item>(a);
    // Added out of order, so a list that got sorted on the way would not start with 3.
    for (int id : {3, 1, 2}) items.Add(Item{id});
    const ecs::Entity b = m().CreateEntity();
    Counter unnamed;
    unnamed.mood = static_cast<Mood>(7);
    m().AddComponentData(b, unnamed);

    const UnversionedWorldData world = UnversioningConverter::VersionedToUnversioned();
    ASSERT_EQ(world.entities.size(), 3u);
    EXPECT_TRUE(world.entities[0].components.Empty());
    // Enums are saved by name, which keeps a save readable when the numbers change. A value
    // without a name is saved as its digits, here "7".
    EXPECT_EQ(*world.entities[1].components.Find("T.Counter")->Find("mood"), UnversionedValue(std::string("Gone")));
    EXPECT_EQ(*world.entities[2].components.Find("T.Counter")->Find("mood"), UnversionedValue(std::string("7")));
    const FieldMap& pos = *world.entities[1].components.Find("T.Pos");
    EXPECT_EQ(*pos.Find("at")->Get<FieldMap>()->Find("y"), UnversionedValue(-2.5f));
    // Only the value without a name falls outside the enum's description.
    EXPECT_EQ(world.Verify().second, "enum T.Counter+Mood value 7 is not one of [Calm,Busy,Gone] in entity[2].(T.Counter).mood\n");

    const auto bytes = world.ToBytes();
    auto back = UnversionedWorldData::FromBytes(bytes);
    ASSERT_TRUE(back);
    ASSERT_TRUE(UnversioningConverter::UnversionedToVersioned(*back));
    const auto all = m().GetAllEntities();
    // Three and not six: the rebuild replaces the live entities and does not add to them.
    ASSERT_EQ(all.size(), 3u);
    const Counter got = m().GetComponentData<Counter>(all[1]);
    EXPECT_EQ(got.n, -7);
    EXPECT_EQ(got.mood, Mood::Gone);
    EXPECT_EQ(got.c, u'\u00e9');
    EXPECT_EQ(got.d, c.d);
    EXPECT_EQ(got.big, 1e300);
    EXPECT_EQ(m().GetComponentData<Pos>(all[1]).at.x, 1.5f);
    EXPECT_EQ(m().GetBuffer<Item>(all[1]).ToVector()[0].id, 3);
    EXPECT_EQ(m().GetBuffer<Item>(all[1]).Length(), 3);
    // Verification complained about this value, yet the digits are turned back into the number, so
    // nothing is lost.
    EXPECT_EQ(static_cast<int>(m().GetComponentData<Counter>(all[2]).mood), 7);
    // Saving the rebuilt world gives the same bytes.
    EXPECT_EQ(UnversioningConverter::VersionedToUnversioned().ToBytes(), bytes);
}

// Rebuild problems that skip one component or list: logged, the rest rebuilt, result false.
TEST_F(Converter, RebuildSkipsWhatTheBuildCannotTake) {
    struct Case {
        const char* name;
        // Receives the saved fields of T.Counter and the entity that holds them, so a case can
        // damage either.
        void (*edit)(FieldMap& counter, UnversionedEntity& e);
        const char* log;
        bool counterAdded;
    };
    const Case cases[] = {
        {"unknown component", [](FieldMap&, UnversionedEntity& e) { e.components.Add("T.Gone", FieldMap{}); },
         "componentType T.Gone does not exist in current version", true},
        {"extra field", [](FieldMap& c, UnversionedEntity&) { c.Add("extra", std::int32_t{1}); },
         "componentType T.Counter fileds count changed (7 in curr version, 8 in save)", false},
        {"renamed field",
         [](FieldMap& c, UnversionedEntity&) {
             // Removing one field and adding another keeps the count at 7, so the count check
             // passes and only the field n is reported. The extra field above makes 8, and there
             // the whole component is dropped.
             c.Remove("n");
             c.Add("count", std::int32_t{5});
         },
         "field n does not exist in component T.Counter", true},
        {"wrong scalar kind", [](FieldMap& c, UnversionedEntity&) { c.Set("n", 2.0f); },
         "value 2 of field n of component T.Counter cant be converted to versioned", true},
        {"unknown list", [](FieldMap&, UnversionedEntity& e) { e.buffers.Add("T.Old", {}); },
         "buffer T.Old does not exist in current version", true},
    };
    for (const Case& k : cases) {
        // A new world for each case, so exactly one entity is expected after the rebuild.
        ecs::World::DisposeDefault();
        const ecs::Entity a = m().CreateEntity();
        Counter c;
        // Not the default, so finding it true afterwards proves the field was restored and not
        // just left at its initial value.
        c.flag = true;
        m().AddComponentData(a, c);
        m().AddComponentData(a, Pos{});
        UnversionedWorldData world = UnversioningConverter::VersionedToUnversioned();
        k.edit(*world.entities[0].components.Find("T.Counter"), world.entities[0]);
        // Started after the conversion, so only messages of the rebuild are looked at.
        engine::LogCapture log;
        EXPECT_FALSE(UnversioningConverter::UnversionedToVersioned(world)) << k.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, k.log)) << k.name;
        const auto all = m().GetAllEntities();
        ASSERT_EQ(all.size(), 1u) << k.name;
        EXPECT_TRUE(m().HasComponent<Pos>(all[0])) << k.name;
        EXPECT_EQ(m().HasComponent<Counter>(all[0]), k.counterAdded) << k.name;
        if (k.counterAdded) {
            EXPECT_TRUE(m().GetComponentData<Counter>(all[0]).flag) << k.name;
        }
    }
}

// Values that cannot be rebuilt at all end the rebuild with an error.
TEST_F(Converter, RebuildFailsOnValuesItCannotRead) {
    const ecs::Entity a = m().CreateEntity();
    m().AddComponentData(a, Pos{});
    m().AddComponentData(a, Counter{});
    // Both blocks edit their own copy, so the second failure cannot come from the first edit.
    const UnversionedWorldData base = UnversioningConverter::VersionedToUnversioned();
    {
        UnversionedWorldData w = base;
        // Neither a name of Mood nor a number. The digits "7" are accepted in the round trip, but
        // this text leaves no value to store.
        w.entities[0].components.Find("T.Counter")->Set("mood", std::string("Sleepy"));
        EXPECT_THROW(UnversioningConverter::UnversionedToVersioned(w), SaveDataError);
    }
    {
        UnversionedWorldData w = base;
        // A field missing inside a nested struct throws, whereas a missing field of the component
        // itself is only logged in the cases above.
        w.entities[0].components.Find("T.Pos")->Find("at")->Get<FieldMap>()->Remove("x");
        EXPECT_THROW(UnversioningConverter::UnversionedToVersioned(w), SaveDataError);
    }
}

TEST_F(Converter, VerificationUsesTheBuildsTypes) {
    const ecs::Entity a = m().CreateEntity();
    m().AddComponentData(a, Pos{});
    UnversionedWorldData w = UnversioningConverter::VersionedToUnversioned();
    // The number 1 would fit, but verification compares the kinds and does not widen Int32 to
    // Int64.
    w.entities[0].components.Find("T.Pos")->Set("stamp", std::int32_t{1});
    const auto [ok, report] = w.Verify();
    EXPECT_FALSE(ok);
    EXPECT_EQ(report, "type mismatch: have to be System.Int64 but actually System.Int32 in entity[0].(T.Pos).stamp\n");
    EXPECT_NE(UnversioningConverter::GetType("System.Decimal"), nullptr);
    // T.Loose is registered, but no saved record holds it, so it cannot be looked up by name here.
    EXPECT_EQ(UnversioningConverter::GetType("T.Loose"), nullptr);
}

TEST_F(Converter, DiagnosticText) {
    FieldMap inner;
    inner.Add("x", std::int32_t{1});
    FieldMap outer;
    outer.Add("a", inner);
    outer.Add("e", FieldMap{});
    // A nested map is indented by two and its closing brace takes the comma, while an empty map
    // stays on one line as "{ }". The last entry has no comma.
    EXPECT_EQ(UnversioningConverter::ToString(UnversionedValue(outer), 0), "{\na:\n  {\n  x:1\n  },\ne:\n  { }\n}");
}

}  // namespace
