/*
 * Checks the ECSUtils helpers on a real world: single-entity lookup, component access by template
 * or by runtime type, buffers, iteration, cloning and strings, then the clearing of the world. The
 * fixture registers a small component and a small buffer element before each test, and the tests
 * create entities from them through the same helpers they check. Many cases look at the edges: no
 * entity or two where one is expected, a missing component, a callback that throws, or entities
 * created and destroyed during a visit.
 */
#include "toolkit/ECSGame/ECSUtils.h"

#include "EcsGameFixture.h"
#include "toolkit/ECSGame/DurableProcess.h"
#include "toolkit/ECSGame/Id.h"
#include "toolkit/ECSGame/Serialization.h"

#include <boost/describe/class.hpp>

namespace ecsgametest {
struct Counter {
    std::int32_t count = 0;
};
// The description lists the fields for reflection and has to stand in the same namespace as the
// struct.
BOOST_DESCRIBE_STRUCT(Counter, (), (count))
struct Item {
    std::int32_t value = 0;
};
BOOST_DESCRIBE_STRUCT(Item, (), (value))
}  // namespace ecsgametest

namespace {
using namespace KestruneTools::ECSGame;
using ecsgametest::Counter;
using ecsgametest::Item;

class ECSUtilsTest : public ecsgametest::EcsGameTest {
protected:
    // The base SetUp runs first because the registry is used right after it. The name given here,
    // not the C++ name, is what error messages show, as in GetSingleEntity<TestCounter>().
    void SetUp() override {
        EcsGameTest::SetUp();
        registry->Struct<Counter>("TestCounter").Implements<ecs::IComponentData>();
        registry->Struct<Item>("Test.Item").Implements<ecs::IBufferElementData>();
    }
};

TEST_F(ECSUtilsTest, SingleEntityNeedsExactlyOne) {
    // Returns the exception's text, or a marker when nothing is thrown, so a missing throw shows
    // up as a failed comparison.
    auto message = [] {
        try {
            ECSUtils::GetSingleEntity<Counter>(true);
        } catch (const std::runtime_error& ex) {
            return std::string(ex.what());
        }
        return std::string("no exception");
    };
    // Passing true excuses only the case of no entity, which then gives a null one. Two entities
    // still throw, as the last check shows.
    EXPECT_TRUE(ECSUtils::GetSingleEntity<Counter>(true).IsNull());
    EXPECT_THROW(ECSUtils::GetSingleEntity<Counter>(false), std::runtime_error);
    try {
        ECSUtils::GetSingleEntity<Counter>(false);
    } catch (const std::runtime_error& ex) {
        EXPECT_STREQ(ex.what(), "GetSingleEntity<TestCounter>() failed, its 0 entities actually");
    }
    const ecs::Entity one = ECSUtils::CreateEntity(Counter{5});
    EXPECT_EQ(ECSUtils::GetSingleEntity<Counter>(false), one);
    EXPECT_EQ(ECSUtils::GetSingleComponentData<Counter>().count, 5);
    ECSUtils::CreateEntity(Counter{6});
    EXPECT_EQ(message(), "GetSingleEntity<TestCounter>() failed, its 2 entities actually");
}

TEST_F(ECSUtilsTest, MissingSingleComponentReadsZeroFilled) {
    EXPECT_EQ(ECSUtils::GetSingleComponentData<Counter>(true).count, 0);
    // Every field starts non-zero, so the checks below prove that a failed lookup overwrites the
    // output with zeros and does not leave old values in it.
    DurableProcess p{1, 2, true, 3, true};
    EXPECT_FALSE(ECSUtils::TryGetComponent<DurableProcess>(ECSUtils::CreateEntity(), p));
    EXPECT_EQ(p.elapsed, 0);
    EXPECT_FALSE(p.paused);
    EXPECT_EQ(p.speed(), 1);
}

TEST_F(ECSUtilsTest, ModifyWritesBackOnlyWhenTheChangeReturns) {
    const ecs::Entity e = ECSUtils::CreateEntity(Counter{1});
    ECSUtils::ModifyComponent<Counter>(e, [](Counter& c) { c.count += 10; });
    EXPECT_EQ(ECSUtils::GetComponentData<Counter>(e).count, 11);
    // The callback works on a copy that is stored only after it returns. The throw comes after
    // count became 99, yet the entity still holds 11.
    EXPECT_THROW(ECSUtils::ModifyComponent<Counter>(e,
                                                    [](Counter& c) {
                                                        c.count = 99;
                                                        throw std::logic_error("stop");
                                                    }),
                 std::logic_error);
    EXPECT_EQ(ECSUtils::GetComponentData<Counter>(e).count, 11);
    // The Try form reports whether there was something to remove, while the plain form throws when
    // the component is missing.
    EXPECT_TRUE(ECSUtils::TryRemoveComponent<Counter>(e));
    EXPECT_FALSE(ECSUtils::TryRemoveComponent<Counter>(e));
    EXPECT_THROW(ECSUtils::RemoveComponent<Counter>(e), ecs::EcsError);
}

TEST_F(ECSUtilsTest, ListQueries) {
    const ecs::Entity e = ECSUtils::CreateEntity();
    auto list = ECSUtils::AddBuffer<Item>(e);
    auto even = [](const Item& i) { return i.value % 2 == 0; };
    EXPECT_EQ(ECSUtils::Count(list, even), 0);
    EXPECT_EQ(ECSUtils::FindIndex(list, even), -1);
    // Of 1, 3, 4 and 6 two are even, the first at index 2. Changing item 0 to 8 moves the first
    // match to index 0.
    for (int v : {1, 3, 4, 6}) list.Add(Item{v});
    EXPECT_EQ(ECSUtils::Count(list, even), 2);
    EXPECT_EQ(ECSUtils::FindIndex(list, even), 2);
    ECSUtils::ModifyItem(list, 0, [](Item& i) { i.value = 8; });
    EXPECT_EQ(ECSUtils::FindIndex(list, even), 0);
    EXPECT_EQ(ECSUtils::ToList(list).size(), 4u);
    // Index 4 is one past the end of the four items.
    EXPECT_THROW(ECSUtils::ModifyItem(list, 4, [](Item&) {}), ecs::EcsError);
}

TEST_F(ECSUtilsTest, ForEachMayDestroyWhatItVisits) {
    for (int i = 0; i < 4; ++i) ECSUtils::CreateEntity(Counter{i});
    int visited = 0;
    // The visited entities are gathered before the first callback. Each callback removes one and
    // creates another, yet the newcomers are not visited, so the loop ends after 4 and leaves 4
    // behind.
    ECSUtils::ForEachEntityWith<Counter>([&](ecs::Entity e) {
        ++visited;
        ECSUtils::RemoveEntity(e);
        ECSUtils::CreateEntity(Counter{100});
    });
    EXPECT_EQ(visited, 4);
    // The list starts with one stale entry. A result of 4 and not 5 shows that it is emptied
    // before it is filled.
    std::vector<ecs::Entity> reused{ecs::Entity{}};
    EXPECT_EQ(ECSUtils::GetAllEntitiesWith<Counter>(reused).size(), 4u);
}

TEST_F(ECSUtilsTest, ByTypeAccessAndClone) {
    const reflect::TypeInfo& type = reflect::TypeOf<Counter>();
    const ecs::Entity e = ECSUtils::CreateEntity(Counter{7});
    ECSUtils::AddComponent(e, Id{42});
    EXPECT_TRUE(ECSUtils::HasComponent(e, type));
    EXPECT_EQ(ECSUtils::GetComponentData(e, type).As<Counter>().count, 7);
    ECSUtils::SetComponentData(e, type, reflect::Value::From(Counter{8}));
    EXPECT_EQ(ECSUtils::GetComponentData<Counter>(e).count, 8);
    // The runtime type and the value's type must match, so an Id is refused where a Counter is
    // named.
    EXPECT_THROW(ECSUtils::SetComponentData(e, type, reflect::Value::From(Id{1})), reflect::Error);
    EXPECT_FALSE(ECSUtils::TryGetComponent(ECSUtils::CreateEntity(), type).has_value());

    // The copy is a new entity that carries over all the components checked here, the Id value
    // included, so two entities then hold id 42.
    const ecs::Entity copy = ECSUtils::Clone(e);
    EXPECT_NE(copy, e);
    EXPECT_EQ(ECSUtils::GetComponentData<Counter>(copy).count, 8);
    EXPECT_EQ(ECSUtils::GetComponentData<Id>(copy).id, 42);
    EXPECT_TRUE(ECSUtils::Clone(ecs::Entity::Null()).IsNull());
}

TEST_F(ECSUtilsTest, TextsAsCodeUnits) {
    const ecs::Entity e = ECSUtils::CreateEntity();
    // No string and an empty string are different states: setting "" adds the buffer, though its
    // text is empty.
    EXPECT_FALSE(ECSUtils::HasString(e));
    ECSUtils::SetString(e, "");
    EXPECT_TRUE(ECSUtils::HasString(e));
    EXPECT_EQ(ECSUtils::GetString(e), "");
    ECSUtils::SetString(e, "long text \xF0\x9F\x98\x80");  // an emoji is two code units
    // "long text " takes 10 units and the emoji 2, which makes 12. The UTF-8 input has 14 bytes,
    // so a byte count would fail.
    EXPECT_EQ(ECSUtils::GetBuffer<StringChar>(e).Length(), 12);
    // A shorter text replaces the whole buffer and leaves no tail of the longer one.
    ECSUtils::SetString(e, "ab");
    EXPECT_EQ(ECSUtils::GetString(e), "ab");
    EXPECT_EQ(ECSUtils::GetBuffer<StringChar>(e).Length(), 2);
}

TEST_F(ECSUtilsTest, ClearWorldRemovesEverySingleton) {
    Serialization::ClearWorld();  // an empty world stays empty
    // One entity with a component and one with only a buffer, so clearing cannot depend on a
    // particular kind of data.
    ECSUtils::CreateEntity(Counter{1});
    ECSUtils::AddBuffer<Item>(ECSUtils::CreateEntity());
    Serialization::ClearWorld();
    EXPECT_EQ(Serialization::manager().EntityCount(), 0u);
    EXPECT_TRUE(ECSUtils::GetSingleEntity<Counter>(true).IsNull());
}

}  // namespace
