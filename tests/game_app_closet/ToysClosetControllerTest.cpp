// The closet's saved progress: a fresh world, replacing and appending records, the counts the
// menu and win window ask for, and a loaded world without a closet record.
#include "game/App/Closet/ToysClosetController.h"
#include "platform/base/Log.h"
#include "platform/ecs/World.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Brodix::ClosetInfo;
using Brodix::ToyInfo;
using Brodix::ToysClosetController;

class ToysClosetControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        ecs::World::DisposeDefault();
    }
    void TearDown() override { ecs::World::DisposeDefault(); }
    ecs::EntityManager& manager() { return ecs::World::Default().GetEntityManager(); }
    ToysClosetController closet;
};

TEST_F(ToysClosetControllerTest, AFreshWorldHasNoRecordsAndCountsAsAllPlayed) {
    closet.InitDefault();
    EXPECT_EQ(manager().EntitiesWith(reflect::TypeOf<ClosetInfo>()).size(), 1u);
    EXPECT_TRUE(closet.GetToysInfo().empty());
    EXPECT_EQ(closet.GetToysPlayedCount(), 0);
    EXPECT_EQ(closet.GetLastUnlockedToyIndex(), -1);
    EXPECT_TRUE(closet.IsAllToysPlayed());
    EXPECT_EQ(closet.GetOpenedToysCount(), 0);
    EXPECT_EQ(closet.GetLastPlayedToy(), 0);
    EXPECT_EQ(closet.GetLastPlayedToyHashdcode(), 0);
    closet.OnInited();
    EXPECT_EQ(manager().EntitiesWith(reflect::TypeOf<ClosetInfo>()).size(), 1u) << "no second record";
}

TEST_F(ToysClosetControllerTest, SetToyInfoReplacesInPlaceAndAppendsNewIdsInOrder) {
    closet.InitDefault();
    closet.SetToyInfo(700, true, 0);
    closet.SetToyInfo(-5, false, 2);
    closet.SetToyInfo(700, false, 3);  // same id: replaced where it stands
    const std::vector<ToyInfo> toys = closet.GetToysInfo();
    ASSERT_EQ(toys.size(), 2u);
    EXPECT_EQ(toys[0].toyHashcode, 700);
    EXPECT_FALSE(toys[0].isLocked);
    EXPECT_EQ(toys[0].starsCount, 3);
    EXPECT_EQ(toys[1].toyHashcode, -5);
    EXPECT_EQ(closet.GetToyIndex(-5), 1);
    EXPECT_EQ(closet.GetToyIndex(12345), -1);
    // The copy is a copy.
    std::vector<ToyInfo> copy = closet.GetToysInfo();
    copy[0].starsCount = 0;
    EXPECT_EQ(closet.GetToysInfo()[0].starsCount, 3);
    // AddToyInfo appends without looking.
    closet.AddToyInfo(700, true, 1);
    EXPECT_EQ(closet.GetToysInfo().size(), 3u);
    EXPECT_EQ(closet.GetToyIndex(700), 0);
}

TEST_F(ToysClosetControllerTest, PlayedCountLockingAndAllPlayed) {
    closet.InitDefault();
    struct Toy {
        int id;
        bool locked;
        int stars;
    };
    // A record with 0 stars never counts as played, locked or not.
    for (const Toy& t : std::vector<Toy>{{1, false, 3}, {2, false, 0}, {3, true, 0}, {4, false, 1}, {5, true, 2}, {6, true, 0}})
        closet.SetToyInfo(t.id, t.locked, t.stars);
    EXPECT_EQ(closet.GetToysPlayedCount(), 3);
    EXPECT_EQ(closet.GetLastUnlockedToyIndex(), 3);
    struct Row {
        int opened;
        bool allPlayed;
    };
    for (const Row& r : std::vector<Row>{{0, true}, {3, true}, {4, false}, {-1, true}}) {
        closet.SetOpenedToysCount(r.opened);
        EXPECT_EQ(closet.IsAllToysPlayed(), r.allPlayed) << r.opened;
    }
    closet.SetLastPlayedToy(4);
    closet.SetLastPlayedToyHashcode(-77);
    const ClosetInfo info = closet.GetClosetInfo();
    EXPECT_EQ(info.openedToysCount, -1);
    EXPECT_EQ(info.lastPlayedToy, 4);
    EXPECT_EQ(info.lastPlayedToyHashcode, -77);
}

TEST_F(ToysClosetControllerTest, ALoadedWorldWithoutTheRecordGetsOneAndKeepsAnExistingOne) {
    // Loaded without a closet: the record is made after the load.
    closet.OnInited();
    ASSERT_EQ(manager().EntitiesWith(reflect::TypeOf<ClosetInfo>()).size(), 1u);
    closet.SetToyInfo(9, false, 2);
    EXPECT_EQ(closet.GetToysPlayedCount(), 1);

    // Loaded with a closet record whose list is missing: the list is added, the info kept.
    ecs::World::DisposeDefault();
    const ecs::Entity e = manager().CreateEntity();
    manager().AddComponentData(e, ClosetInfo{5, 2, 42});
    closet.OnInited();
    EXPECT_EQ(closet.GetOpenedToysCount(), 5);
    EXPECT_EQ(closet.GetLastPlayedToyHashdcode(), 42);
    EXPECT_TRUE(closet.GetToysInfo().empty());
    EXPECT_EQ(manager().EntitiesWith(reflect::TypeOf<ClosetInfo>()).size(), 1u);
}

}  // namespace
