/*
 * Exercises entity storage through typed access and through types chosen at run time, then the
 * creation and update order of systems. Entity tests each get their own World from the fixture,
 * while most system tests first call RegisterSystems, which fills the shared default registry.
 * Systems append their names to the global g_updates, so the order test clears it after creating
 * the systems and before Update.
 */
#include "platform/base/Log.h"
#include "platform/ecs/Markers.h"
#include "platform/ecs/RegisterTypes.h"
#include "platform/ecs/World.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace ecs;
using reflect::TypeOf;
using reflect::Value;

enum class State { inMenu, playing, win, lose };
BOOST_DESCRIBE_ENUM(State, inMenu, playing, win, lose)

struct Level {
    State state;
    std::int32_t levelsPlayed;
};
BOOST_DESCRIBE_STRUCT(Level, (), (state, levelsPlayed))

struct TipsCount {
    std::int32_t count;
};
BOOST_DESCRIBE_STRUCT(TipsCount, (), (count))

struct Skin {
    bool locked;
    std::int64_t id;
};
BOOST_DESCRIBE_STRUCT(Skin, (), (locked, id))

struct EntityManagerTest : ::testing::Test {
    World world{"test"};
    // Needs world to be declared above it, since members are initialised in the order of their
    // declaration.
    EntityManager& em = world.GetEntityManager();
};

TEST_F(EntityManagerTest, EntitiesAreListedInCreationOrderAndHandlesStayStable) {
    Entity a = em.CreateEntity(), b = em.CreateEntity(), c = em.CreateEntity();
    em.DestroyEntity(b);
    Entity d = em.CreateEntity();  // may reuse b's slot, never b's handle
    EXPECT_FALSE(em.Exists(b));
    EXPECT_TRUE(em.Exists(d));
    EXPECT_NE(d, b);
    // Even if d took over b's slot between a and c, it is listed last: the order follows creation,
    // not slots.
    EXPECT_EQ(em.GetAllEntities(), (std::vector<Entity>{a, c, d}));
    EXPECT_FALSE(em.Exists(Entity::Null()));
    // With a dead handle, calls that change something throw, while HasComponent just answers
    // false.
    EXPECT_THROW(em.DestroyEntity(b), EcsError);
    EXPECT_THROW(em.AddComponentData(b, TipsCount{1}), EcsError);
    EXPECT_FALSE(em.HasComponent<TipsCount>(b));

    em.AddComponentData(a, TipsCount{1});
    em.DestroyAllEntities();
    EXPECT_TRUE(em.GetAllEntities().empty());
    EXPECT_FALSE(em.Exists(a));
    EXPECT_TRUE(em.GetEntitiesWith<TipsCount>().empty());
}

TEST_F(EntityManagerTest, ComponentsAddGetSetHasRemove) {
    Entity e = em.CreateEntity();
    EXPECT_FALSE(em.HasComponent<Level>(e));
    EXPECT_THROW(em.GetComponentData<Level>(e), EcsError);
    EXPECT_THROW(em.SetComponentData(e, Level{}), EcsError);

    em.AddComponentData(e, Level{State::win, 3});
    EXPECT_TRUE(em.HasComponent<Level>(e));
    EXPECT_EQ(em.GetComponentData<Level>(e).levelsPlayed, 3);
    em.SetComponentData(e, Level{State::lose, 4});
    EXPECT_EQ(em.GetComponentData<Level>(e).state, State::lose);
    em.AddComponentData(e, Level{State::playing, 5});  // adding again sets
    EXPECT_EQ(em.GetComponentData<Level>(e).levelsPlayed, 5);
    em.AddComponentData(e, TipsCount{2});
    EXPECT_EQ(em.GetComponentTypes(e), (std::vector<const reflect::TypeInfo*>{&TypeOf<Level>(), &TypeOf<TipsCount>()}));

    // Removing reports whether there was something to remove, so the second call returns false
    // instead of throwing.
    EXPECT_TRUE(em.RemoveComponent<Level>(e));
    EXPECT_FALSE(em.RemoveComponent<Level>(e));
    EXPECT_FALSE(em.HasComponent<Level>(e));
    EXPECT_EQ(em.GetComponentData<TipsCount>(e).count, 2);
}

TEST_F(EntityManagerTest, QueryKeepsOrderAcrossRemovals) {
    std::vector<Entity> es;
    for (int i = 0; i < 5; ++i) {
        es.push_back(em.CreateEntity());
        em.AddComponentData(es.back(), TipsCount{i});
    }
    // One entity loses only the component and another is destroyed altogether; both must leave the
    // query without disturbing the order of the rest.
    em.RemoveComponent<TipsCount>(es[1]);
    em.DestroyEntity(es[3]);
    EXPECT_EQ(em.GetEntitiesWith<TipsCount>(), (std::vector<Entity>{es[0], es[2], es[4]}));
    // In a new world the five entities get indices 0 to 4, and each was given its index as count.
    // The survivors must therefore still read 0, 2 and 4; a store that moved entities without
    // their values would fail here.
    for (Entity e : em.GetEntitiesWith<TipsCount>())  // values follow their entities
        EXPECT_EQ(em.GetComponentData<TipsCount>(e).count, static_cast<int>(e.index));
    EXPECT_TRUE(em.GetEntitiesWith<Level>().empty());
}

TEST_F(EntityManagerTest, PerEntityLists) {
    Entity e = em.CreateEntity();
    EXPECT_FALSE(em.HasBuffer<Skin>(e));
    EXPECT_THROW(em.GetBuffer<Skin>(e), EcsError);
    DynamicBuffer<Skin> skins = em.AddBuffer<Skin>(e);
    EXPECT_TRUE(em.HasBuffer<Skin>(e));
    EXPECT_EQ(skins.Length(), 0);
    skins.Add({true, 10});
    skins.Add({false, 11});
    // skins is a handle to the entity's list and not a copy, so this write is seen by the
    // GetBuffer calls below.
    skins[0].locked = false;
    EXPECT_EQ(em.GetBuffer<Skin>(e).Length(), 2);
    EXPECT_FALSE(em.GetBuffer<Skin>(e)[0].locked);
    EXPECT_EQ(em.GetBuffer<Skin>(e)[1].id, 11);
    EXPECT_THROW(skins[2], EcsError);
    EXPECT_THROW(skins[-1], EcsError);
    skins.RemoveAt(0);
    EXPECT_EQ(skins[0].id, 11);
    skins.Clear();
    EXPECT_EQ(skins.Length(), 0);
    skins.Add({true, 1});
    em.AddBuffer<Skin>(e);  // adding again empties it
    EXPECT_EQ(skins.Length(), 0);

    EXPECT_TRUE(em.RemoveBuffer<Skin>(e));
    EXPECT_THROW(skins.Length(), EcsError);  // a stale handle fails, it does not dangle
    // The list is put back first, so that the failure below comes from the death of the entity and
    // not from the removal above.
    em.AddBuffer<Skin>(e);
    em.DestroyEntity(e);
    EXPECT_THROW(skins.Add({}), EcsError);
}

TEST_F(EntityManagerTest, AccessByTypeChosenAtRunTimeRoundTrips) {
    Entity src = em.CreateEntity();
    em.AddComponentData(src, Level{State::win, 7});
    auto list = em.AddBuffer<Skin>(src);
    list.Add({true, 1});
    list.Add({false, 2});
    em.CreateEntity();  // an entity holding nothing

    // Copy every entity by walking the types as the save code does.
    const std::vector<const reflect::TypeInfo*> componentTypes = {&TypeOf<TipsCount>(), &TypeOf<Level>()};
    const std::vector<const reflect::TypeInfo*> listTypes = {&TypeOf<Skin>()};
    std::vector<Entity> copies;
    // The loop creates entities as it runs, yet must visit only the two that existed at its start;
    // the check for exactly two copies below depends on this.
    for (Entity e : em.GetAllEntities()) {
        Entity c = em.CreateEntity();
        copies.push_back(c);
        for (const auto* t : componentTypes)
            if (em.HasComponent(e, *t)) em.AddComponentData(c, em.GetComponentData(e, *t));
        for (const auto* t : listTypes) {
            if (!em.HasBuffer(e, *t)) continue;
            // Creating the list before copying its elements means that an empty list is carried
            // over too, and gives the appends a list to go to. AppendBufferElement is passed no
            // type, because the value brings its own.
            em.AddBuffer(c, *t);
            for (std::size_t i = 0; i < em.BufferLength(e, *t); ++i) em.AppendBufferElement(c, em.GetBufferElement(e, *t, i));
        }
    }
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(em.GetComponentData<Level>(copies[0]).state, State::win);
    EXPECT_EQ(em.GetComponentData<Level>(copies[0]).levelsPlayed, 7);
    EXPECT_FALSE(em.HasComponent<TipsCount>(copies[0]));
    ASSERT_EQ(em.GetBuffer<Skin>(copies[0]).Length(), 2);
    EXPECT_EQ(em.GetBuffer<Skin>(copies[0])[1].id, 2);
    // The second source entity held nothing, so its copy must exist but have neither components
    // nor lists.
    EXPECT_TRUE(em.GetComponentTypes(copies[1]).empty());
    EXPECT_TRUE(em.GetBufferTypes(copies[1]).empty());

    // Field-level edits through values.
    Value v = em.GetComponentData(src, TypeOf<Level>());
    v.SetField("levelsPlayed", Value::From<std::int32_t>(8));
    em.SetComponentData(src, v);
    EXPECT_EQ(em.GetComponentData<Level>(src).levelsPlayed, 8);
    Value item(TypeOf<Skin>());
    // As gives access to the Skin held inside item, so this assignment changes what
    // SetBufferElement stores.
    item.As<Skin>().id = 99;
    em.SetBufferElement(src, 0, item);
    EXPECT_EQ(em.GetBuffer<Skin>(src)[0].id, 99);
    // Added by type alone, with no value given, the component starts out zeroed.
    em.AddComponent(src, TypeOf<TipsCount>());
    EXPECT_EQ(em.GetComponentData<TipsCount>(src).count, 0);

    // The list holds two elements, so index 2 is the first one past its end.
    EXPECT_THROW(em.GetBufferElement(src, TypeOf<Skin>(), 2), EcsError);
    EXPECT_THROW(em.SetBufferElement(src, 5, item), EcsError);
    EXPECT_THROW(em.AddComponentData(src, Value()), EcsError);
    // src does have Level, but as a component; that does not make it a list.
    EXPECT_THROW(em.BufferLength(src, TypeOf<Level>()), EcsError);
    em.ClearBuffer(src, TypeOf<Skin>());
    EXPECT_EQ(em.BufferLength(src, TypeOf<Skin>()), 0u);
}

// ---- systems

std::vector<std::string> g_updates;

struct CountingSystem : SystemBase {
    int created = 0;
    int updates = 0;
    void OnCreate() override { ++created; }
    void OnUpdate() override {
        ++updates;
        g_updates.push_back(reflect::TypeOf<CountingSystem>().FullName());
    }
};

template <int N>
struct Sys : SystemBase {
    // Logs the name registered for the object's actual class, so a SysMiddle, which inherits this
    // method, appears under its own name and not as S100.
    void OnUpdate() override { g_updates.push_back(GetWorld().SystemType(*this).Name()); }
};
struct SysMiddle : Sys<100> {};  // rules name a base class and match subclasses
struct Dependent : Sys<101> {};

void RegisterSystems() {
    // The initialiser of a local static runs once per process, so every test can call this
    // function, in whatever order the tests run, without registering a class twice.
    static bool done = [] {
        reflect::Registry& reg = reflect::Registry::Default();
        RegisterTypes(reg);
        reg.Class<CountingSystem>("Test.CountingSystem").Base<SystemBase>();
        // Rules refer to classes by C++ type, so S1 can name Sys<3> ahead of the line that
        // registers it.
        reg.Class<Sys<1>>("Test.S1").Base<SystemBase>().Marker(UpdateAfter::Of<Sys<3>>());
        reg.Class<Sys<2>>("Test.S2").Base<SystemBase>();
        reg.Class<Sys<3>>("Test.S3").Base<SystemBase>();
        reg.Class<Sys<4>>("Test.S4").Base<SystemBase>().Marker(UpdateBefore::Of<Sys<2>>());
        reg.Class<Sys<100>>("Test.S100").Base<SystemBase>();
        reg.Class<SysMiddle>("Test.SysMiddle").Base<Sys<100>>();
        // SysMiddle derives from Sys<100>, so this one rule puts Dependent ahead of both S100 and
        // SysMiddle.
        reg.Class<Dependent>("Test.Dependent").Base<Sys<101>>().Marker(UpdateBefore::Of<Sys<100>>());
        reg.Class<Sys<101>>("Test.S101").Base<SystemBase>();
        // A cycle: 5 after 6, 6 after 5.
        reg.Class<Sys<5>>("Test.S5").Base<SystemBase>().Marker(UpdateAfter::Of<Sys<6>>());
        reg.Class<Sys<6>>("Test.S6").Base<SystemBase>().Marker(UpdateAfter::Of<Sys<5>>());
        return true;
    }();
    (void)done;
}

TEST(World, OneSystemPerClassSurvivingEntityClearing) {
    RegisterSystems();
    World world("w");
    CountingSystem& s = world.GetOrCreateSystem<CountingSystem>();
    SystemBase& byType = world.GetOrCreateSystem(*reflect::Registry::Default().Find("Test.CountingSystem"));
    EXPECT_EQ(&byType, &s);
    EXPECT_EQ(s.created, 1);
    EXPECT_EQ(&s.GetWorld(), &world);

    Entity e = world.GetEntityManager().CreateEntity();
    world.GetEntityManager().AddComponentData(e, TipsCount{1});
    // Set by hand as a mark: a system rebuilt when the entities are cleared would be back at 0.
    s.updates = 5;
    world.GetEntityManager().DestroyAllEntities();
    EXPECT_EQ(&world.GetOrCreateSystem<CountingSystem>(), &s);
    EXPECT_EQ(s.updates, 5);
    EXPECT_EQ(world.Systems().size(), 1u);

    // Another world has its own.
    World other("other");
    EXPECT_NE(&other.GetOrCreateSystem<CountingSystem>(), &s);

    // A disabled system stays in the world but is passed over by Update, so the count holds at 5
    // and moves to 6 only once it is enabled again.
    s.SetEnabled(false);
    world.Update();
    EXPECT_EQ(s.updates, 5);
    s.SetEnabled(true);
    world.Update();
    EXPECT_EQ(s.updates, 6);

    // The base class can be found in the registry but not created as a system, and this fails with
    // reflect::Error, not EcsError.
    EXPECT_THROW(world.GetOrCreateSystem(*reflect::Registry::Default().Find("ecs.SystemBase")), reflect::Error);
}

TEST(World, DefaultWorldCanBeDisposedAndRebuilt) {
    World& w = World::Default();
    Entity e = w.GetEntityManager().CreateEntity();
    EXPECT_TRUE(World::Default().GetEntityManager().Exists(e));
    // Ends the life of the world behind w, so w must not be used from here on. The next call to
    // Default builds a new, empty one.
    World::DisposeDefault();
    EXPECT_TRUE(World::Default().GetEntityManager().GetAllEntities().empty());
}

TEST(World, UpdateOrderFollowsRulesAndKeepsCreationOrderForTies) {
    RegisterSystems();
    struct Case {
        std::vector<std::string> create;
        std::vector<std::string> order;
    };
    // In the second case S2 waits for S4 and S1 waits for S3, so S4 goes first. The search then
    // starts again from the earliest created and takes S2, now free; S1 is still waiting, so S3
    // goes next and S1 last.
    const Case cases[] = {
        // S1 after S3, S4 before S2; each step takes the earliest-created system that waits
        // for nobody.
        {{"S1", "S2", "S3", "S4"}, {"S3", "S1", "S4", "S2"}},
        {{"S2", "S4", "S1", "S3"}, {"S4", "S2", "S3", "S1"}},
        {{"S4", "S3", "S2", "S1"}, {"S4", "S3", "S2", "S1"}},
        // A rule naming a base class holds for its subclasses too; S1's rule names an absent class.
        {{"S100", "S1", "Dependent", "SysMiddle"}, {"S1", "Dependent", "S100", "SysMiddle"}},
    };
    for (const Case& c : cases) {
        // A new world for each case makes the creation order start afresh and leaves no systems
        // over from the case before.
        World world("order");
        for (const auto& name : c.create)
            world.GetOrCreateSystem(*reflect::Registry::Default().Find("Test." + name));
        g_updates.clear();
        world.Update();
        EXPECT_EQ(g_updates, c.order);
    }
}

TEST(World, CycleIsLoggedAndBroken) {
    RegisterSystems();
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    World world("cycle");
    world.GetOrCreateSystem<Sys<2>>();
    world.GetOrCreateSystem<Sys<6>>();
    world.GetOrCreateSystem<Sys<5>>();
    std::vector<std::string> names;
    for (SystemBase* s : world.UpdateOrder()) names.push_back(world.SystemType(*s).Name());
    // No S4 exists here, so nothing holds S2 back and it goes first. S6 and S5 then wait for each
    // other; the cycle is broken by taking S6, the earlier created, which frees S5. All three
    // systems still get their place.
    EXPECT_EQ(names, (std::vector<std::string>{"S2", "S6", "S5"}));
    // The order is asked for once, and the cycle is reported once, not once for each system in it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cycle"));
}

}  // namespace
