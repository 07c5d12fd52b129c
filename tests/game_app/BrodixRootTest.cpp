// The game's root: its thirteen controllers in their fixed order, the typed fields (two of
// which stay empty by design), the records a fresh world starts with, and the return reminder
// due one day after each pause.
#include "game/App/BonusLevelIndexTag.h"
#include "game/App/BonusLevelPriority.h"
#include "game/App/BrodixGameTime.h"
#include "game/App/BrodixSkin.h"
#include "game/App/BrodixSkinsData.h"
#include "game/App/ClosetInfo.h"
#include "game/App/HandSkin.h"
#include "game/App/LineSkin.h"
#include "game/App/RateUsData.h"
#include "game/App/RateUs/BrodixRateAppController.h"
#include "game/App/Skins/BrodixMoneySkinController.h"
#include "game/App/Skins/BrodixProgressSkinController.h"
#include "game/App/TipsCount.h"
#include "game/App/ToyInfo.h"
#include "platform/engine/Scene/Object.h"
#include "platform/services/Notifications/InMemoryNotificationScheduler.h"
#include "tests/support/GameRootFixture.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/Level.h"
#include "toolkit/ECSGame/LocationsController.h"
#include "toolkit/ECSGame/PlayerController.h"
#include "toolkit/ECSGame/PlayerMoney.h"
#include "toolkit/Services/PushNotifications/PushNotificationsManager.h"

#include <gmock/gmock.h>

namespace {

using namespace Brodix;
using KestruneTools::PushNotifications::PushNotificationsManager;
using services::InMemoryNotificationScheduler;
using services::LocalDateTime;
namespace ECSUtils = KestruneTools::ECSGame::ECSUtils;

// Shared set-up for the root tests. The tests may replace two static hooks, the root's local clock
// and the notification scheduler, and both are put back to null here after each test.
class BrodixRootTest : public testsupport::GameRootTest {
protected:
    // By the time this runs the test body has returned, so a clock lambda that captured a local by
    // reference, or a scheduler that lived on the test's stack, is already gone. Both hooks are
    // cleared before the base teardown so that neither it nor a later test can reach them.
    void TearDown() override {
        BrodixRoot::localClock = nullptr;
        PushNotificationsManager::SetScheduler(nullptr);
        GameRootTest::TearDown();
    }
    // Asks the default world for each controller's own type, so a subclass is listed under its own
    // name and not under its toolkit base. The list keeps the order of controllers().
    static std::vector<std::string> ControllerNames(const BrodixRoot& root) {
        std::vector<std::string> names;
        for (auto* c : root.controllers()) names.push_back(ecs::World::Default().SystemType(*c).FullName());
        return names;
    }
};

TEST_F(BrodixRootTest, ThirteenControllersInTheirFixedOrder) {
    BrodixRoot& root = CreateRoot();
    // ElementsAre compares position and length, so an added, missing or swapped controller fails
    // here.
    EXPECT_THAT(ControllerNames(root),
                ::testing::ElementsAre("Brodix.BrodixTipsCountController", "Brodix.ToysClosetController",
                                       "Brodix.BrodixLevelsController", "Brodix.BrodixRateAppController",
                                       "Brodix.BrodixMoneySkinController", "Brodix.BrodixProgressSkinController",
                                       "Brodix.LineSkinController", "Brodix.HandSkinController",
                                       "KestruneTools.ECSGame.DurableProcessSystem", "KestruneTools.ECSGame.IdsController",
                                       "KestruneTools.ECSGame.Player.PlayerController", "Brodix.BrodixMoneyController",
                                       "Brodix.BrodixGameTime"));
    EXPECT_EQ(BrodixRoot::instance.get(), &root);
}

TEST_F(BrodixRootTest, TypedFieldsHoldTheirExactClassesOnly) {
    BrodixRoot& root = CreateRoot();
    EXPECT_NE(root.levels, nullptr);
    // The field and the lookup by type must give the same object. Two null pointers would also
    // compare equal, which is why levels is checked for null first and the other five fields are
    // checked in the loop below.
    EXPECT_EQ(root.levels, root.Get<BrodixLevelsController>());
    EXPECT_EQ(root.money, root.Get<BrodixMoneyController>());
    EXPECT_EQ(root.toysCloset, root.Get<ToysClosetController>());
    EXPECT_EQ(root.lineSkinController, root.Get<LineSkinController>());
    EXPECT_EQ(root.handSkinController, root.Get<HandSkinController>());
    EXPECT_EQ(root.tipsCount, root.Get<BrodixTipsCountController>());
    for (const void* field : {static_cast<const void*>(root.money), static_cast<const void*>(root.toysCloset),
                              static_cast<const void*>(root.lineSkinController),
                              static_cast<const void*>(root.handSkinController), static_cast<const void*>(root.tipsCount)})
        EXPECT_NE(field, nullptr);
    // The controllers of those kinds exist, but as the game's subclasses: the fields stay empty.
    EXPECT_EQ(root.moneySkin, nullptr);
    EXPECT_EQ(root.progressSkin, nullptr);
    // A lookup by the toolkit base type still finds the game's subclass, while the typed field
    // accepts the exact class only. Code that needs these two controllers therefore has to go
    // through Get and not through moneySkin or progressSkin.
    EXPECT_NE(root.Get<KestruneTools::ECSGame::MoneySkinController>(), nullptr);
    EXPECT_NE(root.Get<BrodixMoneySkinController>(), nullptr);
    EXPECT_NE(root.Get<KestruneTools::ECSGame::ProgressSkinController>(), nullptr);
    EXPECT_NE(root.Get<BrodixProgressSkinController>(), nullptr);
    EXPECT_NE(root.Get<BrodixGameTime>(), nullptr);
}

TEST_F(BrodixRootTest, FreshWorldHasEveryRecordWithItsStartValue) {
    CreateRoot();
    EXPECT_EQ(ECSUtils::GetSingleComponentData<::TipsCount>().count, 3);
    const ClosetInfo closet = ECSUtils::GetSingleComponentData<ClosetInfo>();
    EXPECT_EQ(closet.openedToysCount, 0);
    EXPECT_EQ(closet.lastPlayedToy, 0);
    EXPECT_EQ(closet.lastPlayedToyHashcode, 0);
    // The toy list is a buffer on the same entity as ClosetInfo. At the start it exists but has no
    // elements.
    EXPECT_EQ(ECSUtils::GetBuffer<ToyInfo>(ECSUtils::GetSingleEntity<ClosetInfo>()).Length(), 0);
    EXPECT_EQ(ECSUtils::GetSingleComponentData<RateUsData>().showTimes, 0);
    // The bonus level index sits on the shared locations entity, together with the level records,
    // so it is read through that entity.
    const ecs::Entity locations = KestruneTools::ECSGame::Locations::LocationsController::e();
    EXPECT_EQ(ECSUtils::GetComponentData<BonusLevelIndexTag>(locations).levelIndex, -1);
    EXPECT_FALSE(ECSUtils::GetSingleComponentData<BonusLevelPriority>().hasPriority);
    // The line and hand entities both carry a BrodixSkinsData and a BrodixSkin buffer, so those
    // types alone do not single out one entity. The LineSkin or HandSkin component is what tells
    // the two apart.
    for (const ecs::Entity skins : {ECSUtils::GetSingleEntity<LineSkin>(), ECSUtils::GetSingleEntity<HandSkin>()}) {
        EXPECT_EQ(ECSUtils::GetComponentData<BrodixSkinsData>(skins).activeSkinIndex, 0);
        EXPECT_TRUE(ECSUtils::HasBuffer<BrodixSkin>(skins));
    }
    EXPECT_FALSE(ECSUtils::GetSingleComponentData<LineSkin>()._);
    EXPECT_FALSE(ECSUtils::GetSingleComponentData<HandSkin>()._);
}

// Plays two launches: the first root starts a world, loses some of its records and saves, then the
// second root loads that save and has to fill the gaps with start values.
TEST_F(BrodixRootTest, LoadedSaveWithoutTheGamesRecordsGetsThemAtStart) {
    {
        // The inner block ends the life of this reference together with the object, which is
        // destroyed on the last line of the block.
        BrodixRoot& first = CreateRoot();
        ASSERT_TRUE(first.firstLaunch);
        // A save written before these records existed.
        ECSUtils::RemoveEntity(ECSUtils::GetSingleEntity<::TipsCount>());
        ECSUtils::RemoveEntity(ECSUtils::GetSingleEntity<BonusLevelPriority>());
        ECSUtils::RemoveEntity(ECSUtils::GetSingleEntity<RateUsData>());
        // Removing the entity also takes its BrodixSkinsData and its skin buffer, so the start has
        // to rebuild all three. LineSkin is left alone, which gives a save with one skin kind
        // present and the other absent.
        ECSUtils::RemoveEntity(ECSUtils::GetSingleEntity<HandSkin>());
        // Here only the component goes and the entity stays, so the start has to add to an
        // existing entity. The same holds for the coins and the level state below.
        ECSUtils::RemoveComponent<BonusLevelIndexTag>(KestruneTools::ECSGame::Locations::LocationsController::e());
        // ...and before the game kept coins and its level state.
        ECSUtils::RemoveComponent<KestruneTools::ECSGame::Player::Money::PlayerMoney>(
            KestruneTools::ECSGame::Player::PlayerController::entity());
        ECSUtils::RemoveComponent<KestruneTools::ECSGame::Level>(KestruneTools::ECSGame::Locations::LocationsController::e());
        // The save must follow the removals, or the second launch would load a complete world.
        first.Save();
        engine::DestroyImmediate(&first.gameObject());
    }
    // Without a new default world the second root could find entities left by the first one, and
    // the checks below would say nothing about the save.
    ecs::World::DisposeDefault();
    BrodixRoot& loaded = CreateRoot();
    // Shows that the save was really loaded. On a first launch the start values below would appear
    // anyway and prove nothing.
    ASSERT_FALSE(loaded.firstLaunch);
    EXPECT_EQ(loaded.money->amount(), 0);
    EXPECT_EQ(BrodixLevelsController::state(), KestruneTools::ECSGame::Level::State::inMenu);
    EXPECT_EQ(ECSUtils::GetSingleComponentData<::TipsCount>().count, 3);
    EXPECT_EQ(ECSUtils::GetComponentData<BonusLevelIndexTag>(KestruneTools::ECSGame::Locations::LocationsController::e())
                  .levelIndex,
              -1);
    EXPECT_FALSE(ECSUtils::GetSingleComponentData<BonusLevelPriority>().hasPriority);
    EXPECT_EQ(ECSUtils::GetSingleComponentData<RateUsData>().showTimes, 0);
    const ecs::Entity hands = ECSUtils::GetSingleEntity<HandSkin>();
    // The entity must come back complete, with its data and its buffer and not just the HandSkin
    // component.
    EXPECT_TRUE(ECSUtils::HasComponent<BrodixSkinsData>(hands));
    EXPECT_TRUE(ECSUtils::HasBuffer<BrodixSkin>(hands));
}

TEST_F(BrodixRootTest, ReminderIsDueOneDayAfterEachPause) {
    InMemoryNotificationScheduler platform;
    // The manager keeps using this scheduler through a static hook, so it is set before the
    // manager and the root exist.
    PushNotificationsManager::SetScheduler(&platform);
    engine::SceneObject::Create("PushNotificationsManager").AddComponent<PushNotificationsManager>();
    LocalDateTime now = *LocalDateTime::FromParts(2024, 3, 15, 18);
    // The lambda reads now by reference, so assigning a new time to now later moves the root's
    // clock.
    BrodixRoot::localClock = [&] { return now; };
    CreateRoot();
    Steps(2);  // the root registers the reminder before its first frame

    // Searches from the newest record backwards and skips records of other kinds, so it gives the
    // latest reminder even when something else was logged after it. With none found it reports a
    // failure and returns an empty record, since a fatal assertion cannot be used in a lambda that
    // returns a value.
    auto lastScheduled = [&]() -> InMemoryNotificationScheduler::Record {
        for (auto it = platform.records().rbegin(); it != platform.records().rend(); ++it)
            if (it->kind == InMemoryNotificationScheduler::Record::Kind::Schedule) return *it;
        ADD_FAILURE() << "nothing scheduled";
        return {};
    };
    // Losing focus counts as the pause. The clock stands at 18:00 on 15 March, so one day later is
    // 18:00 on 16 March.
    engine::Application::SetFocused(false);  // closed at 18:00
    auto due = lastScheduled();
    EXPECT_EQ(due.notification.title, "");
    EXPECT_EQ(due.notification.body, "We miss you! :(");
    EXPECT_EQ(due.notification.deliveryTime, *LocalDateTime::FromParts(2024, 3, 16, 18));
    engine::Application::SetFocused(true);

    now = *LocalDateTime::FromParts(2024, 3, 16, 9, 30);  // back the next morning, paused again
    engine::Application::SetFocused(false);
    // The day is counted from the new pause at 9:30 on 16 March, giving 9:30 on 17 March, and not
    // from the earlier reminder at 18:00.
    EXPECT_EQ(lastScheduled().notification.deliveryTime, *LocalDateTime::FromParts(2024, 3, 17, 9, 30));
    // Focus is static application state, so it is handed back as focused.
    engine::Application::SetFocused(true);
}

}  // namespace
