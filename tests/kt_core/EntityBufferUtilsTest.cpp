// Any over an entity's list.
#include "platform/ecs/World.h"
#include "toolkit/core/Scene/EntityBufferUtils.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct OwnedSkin {
    std::int64_t id;
};
BOOST_DESCRIBE_STRUCT(OwnedSkin, (), (id))

TEST(EntityBufferUtilsTest, AnyElementSatisfyingTheCondition) {
    ecs::World world("test");
    ecs::EntityManager& em = world.GetEntityManager();
    const ecs::Entity e = em.CreateEntity();
    auto skins = em.AddBuffer<OwnedSkin>(e);
    namespace U = KestruneTools::Utils;
    EXPECT_FALSE(U::Any(skins, [](const OwnedSkin&) { return true; }));  // empty list
    skins.Add({3});
    skins.Add({8});
    EXPECT_TRUE(U::Any(skins, [](const OwnedSkin& s) { return s.id == 8; }));
    EXPECT_FALSE(U::Any(skins, [](const OwnedSkin& s) { return s.id == 5; }));
    EXPECT_FALSE(U::Any(skins, nullptr));

    // A condition that grows the list while it is walked reads the new elements safely.
    int calls = 0;
    EXPECT_TRUE(U::Any(skins, [&](const OwnedSkin& s) {
        ++calls;
        if (skins.Length() < 40) skins.Add({s.id + 100});
        return s.id == 8 + 100 * 15;  // appended as the 32nd element
    }));
    EXPECT_GT(calls, 30);
}

}  // namespace
