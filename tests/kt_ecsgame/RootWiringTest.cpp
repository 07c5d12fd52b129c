// The root with the framework's real controller classes: the update order their rules give,
// the root as the toolkit root and the game clock's source, and the money every controller sees.
#include "EcsGameFixture.h"

#include "platform/engine/Scene/SceneManager.h"
#include "platform/engine/Time/Time.h"
#include "toolkit/ECSGame/GameRootT.h"
#include "toolkit/ECSGame/LevelBasedController.h"
#include "toolkit/ECSGame/LocationsView.h"
#include "toolkit/ECSGame/MoneyLevelSkinTypes.h"
#include "toolkit/ECSGame/MoneySkinController.h"
#include "toolkit/ECSGame/MoneySkinsViewConfig.h"
#include "toolkit/ECSGame/PlayerController.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"
#include "toolkit/ECSGame/ProgressSkinController.h"
#include "toolkit/ECSGame/ProgressSkinsViewConfig.h"
#include "toolkit/core/Time/DebugSettings.h"
#include "toolkit/core/Time/GameTime.h"
#include "toolkit/core/KRTGameRoot.h"

#include <boost/describe/class.hpp>
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace wiringtest {

using namespace KestruneTools::ECSGame;
using namespace KestruneTools::ECSGame::Locations;
using namespace KestruneTools::ECSGame::Player::Money;
using KestruneTools::GameTime;
using KestruneTools::KRTGameRoot;

// Stand-ins for the game's own controllers; only the framework's classes carry update rules.
class TipsCount : public Controller {};
class ToysCloset : public Controller {};
class Clock : public GameTimeController {
public:
    void ApplyOfflineTime(float, OfflineType) override {}
};
class Levels : public LevelBasedController {
public:
    int winStarsCount() const override { return 3; }
    int levelWinMoney() const override { return 50; }
    std::pair<bool, bool> CheckWinLose() override { return {false, false}; }
};
class Money : public PlayerMoneyController {};
class RateApp : public Controller {
public:
    int updateEvery() const override { return 30; }
};
class CoinSkins : public MoneySkinController {
public:
    int GetSkinPrice(int) const override { return 100; }
};
class StarSkins : public ProgressSkinController {
public:
    int GetPercentsPerLevel() override { return 25; }
    int GetPercentsPerAd() override { return 0; }
};
class SkinBase : public Controller {
public:
    int updateEvery() const override { return 2; }
};
class LineSkin : public SkinBase {};
class HandSkin : public SkinBase {};

class WiredRoot : public GameRootT<WiredRoot> {
public:
    // No test assigns these two, yet they are used right after Start(): the root fills them with
    // its controllers of the matching types.
    Money* money = nullptr;
    TipsCount* tips = nullptr;
};
// Names the two members to the root's template base, which cannot find them by itself in plain
// C++.
BOOST_DESCRIBE_STRUCT(WiredRoot, (), (money, tips))

class OneLevel : public LocationsView {
public:
    int locationsCount() const override { return 1; }
};

class RootWiringTest : public ecsgametest::EcsGameTest {
protected:
    void SetUp() override {
        EcsGameTest::SetUp();
        // Debug speed and engine time scale are global and outlive a test.
        // TimeSpeedGoesThroughTheGameClock ends with a scale of 4, for example, so both are reset
        // before and after each test.
        KestruneTools::DebugSettings::instance().SetTimeSpeed(1);
        engine::Time::SetTimeScale(1);
    }
    void TearDown() override {
        KestruneTools::DebugSettings::instance().SetTimeSpeed(1);
        engine::Time::SetTimeScale(1);
        EcsGameTest::TearDown();
    }
    // The game's definition order: its own classes first, then the framework's.
    void RegisterTypes(reflect::Registry& reg) override {
        // The prefix is part of the registered name, but Names() compares the short one, so the
        // expected lists leave it out.
        const std::string ns = "Test.";
        // Registration order matters: controllers without an update rule keep it, and the order
        // test expects exactly this sequence. Moving a line here changes that test's result.
        reg.Class<TipsCount>(ns + "TipsCount").Base<Controller>();
        reg.Class<ToysCloset>(ns + "ToysCloset").Base<Controller>();
        reg.Class<Clock>(ns + "Clock").Base<GameTimeController>();
        reg.Class<Levels>(ns + "Levels").Base<LevelBasedController>();
        reg.Class<Money>(ns + "Money").Base<PlayerMoneyController>();
        reg.Class<RateApp>(ns + "RateApp").Base<Controller>();
        reg.Class<CoinSkins>(ns + "CoinSkins").Base<MoneySkinController>();
        reg.Class<StarSkins>(ns + "StarSkins").Base<ProgressSkinController>();
        // Abstract keeps the root from creating a controller of the base itself; just LineSkin and
        // HandSkin come to life.
        reg.Class<SkinBase>(ns + "SkinBase").Base<Controller>().Abstract();
        reg.Class<LineSkin>(ns + "LineSkin").Base<SkinBase>();
        reg.Class<HandSkin>(ns + "HandSkin").Base<SkinBase>();
        RegisterECSGameTypes(reg);
        RegisterMoneyLevelSkinTypes(reg);
    }
    WiredRoot& Start() {
        // The view and the two skin configs are in the scene before the root is created, so they
        // are there when the root starts its controllers.
        engine::SceneObject& scene = engine::SceneObject::Create("Scene");
        scene.AddComponent<OneLevel>();
        // emplace_back returns the new item, so this adds one skin and marks it as unlocked from
        // the start.
        scene.AddComponent<MoneySkinsViewConfig>().items.emplace_back().startUnlocked = true;
        scene.AddComponent<ProgressSkinsViewConfig>().items.emplace_back().startUnlocked = true;
        return CreateRoot<WiredRoot>([](WiredRoot& r) { r.runningType = GameRunningType::Manual; });
    }
    // Lists the controllers in the order the root holds them, which is its update order.
    static std::vector<std::string> Names(const GameRoot& root) {
        std::vector<std::string> names;
        for (Controller* c : root.controllers()) names.push_back(ecs::World::Default().SystemType(*c).Name());
        return names;
    }
};

TEST_F(RootWiringTest, MoneyAfterPlayerAndGameTimeAfterMoney) {
    const WiredRoot& root = Start();
    // Clock and Money are registered third and fifth but end up last: the framework's rules put
    // Money behind PlayerController and Clock behind Money. The others keep their registration
    // order, with the framework's own classes after the game's.
    EXPECT_THAT(Names(root), ::testing::ElementsAre("TipsCount", "ToysCloset", "Levels", "RateApp", "CoinSkins",
                                                    "StarSkins", "LineSkin", "HandSkin", "DurableProcessSystem",
                                                    "IdsController", "PlayerController", "Money", "Clock"));
}

TEST_F(RootWiringTest, GameRootIsTheToolkitRoot) {
    WiredRoot& root = Start();
    EXPECT_EQ(KRTGameRoot::instance(), &root);
    // The root's object lives in the kept scene, not beside the objects made in Start(), so it
    // does not depend on the scene that is currently loaded.
    EXPECT_EQ(root.gameObject().scene(), &engine::SceneManager::keptScene());
    KRTGameRoot::InitOnStart();  // a root lives: no bare one is added
    EXPECT_EQ(KRTGameRoot::instance(), &root);
}

TEST_F(RootWiringTest, GameClockReadsTheRoot) {
    WiredRoot& root = Start();
    root.RunGame(1.0f, 0.3f);
    // Compared exactly on purpose: the clock hands on the root's own numbers, and even a rounding
    // difference would mean that it keeps a time of its own.
    EXPECT_EQ(GameTime::time(), root.time);
    EXPECT_EQ(GameTime::deltaTime(), root.deltaTime);
    // The last frame is 0.1 s long, not the 0.3 s passed to RunGame.
    EXPECT_NEAR(GameTime::deltaTime(), 0.1f, 1e-6);
    // The money controller's history is stamped with the root's game time.
    root.money->AddMoney(5, true);
    EXPECT_EQ(PlayerMoneyController::currSessionHistory().back().time, root.time);

    engine::DestroyImmediate(&root.gameObject());
    // Without a root the clock falls back to neutral values, time 0 and speed 1, and does not
    // reach for the destroyed object.
    EXPECT_EQ(GameTime::time(), 0.0f);
    EXPECT_EQ(GameTime::timeSpeed(), 1.0f);
}

TEST_F(RootWiringTest, TimeSpeedGoesThroughTheGameClock) {
    WiredRoot& root = Start();
    // The engine's scale is the product of the two speeds, e.g. 2 x 1.5 = 3. The factors and
    // products have exact binary forms, so the loop may compare floats with EXPECT_EQ.
    const struct {
        float debug, rootSpeed, scale;
    } cases[] = {{1, 1, 1}, {0.5f, 2, 1}, {2, 1.5f, 3}, {1, 0.25f, 0.25f}};
    for (const auto& c : cases) {
        KestruneTools::DebugSettings::instance().SetTimeSpeed(c.debug);
        root.SetTimeSpeed(c.rootSpeed);
        // The game clock reports the root's factor alone; the debug factor shows up just in the
        // engine's scale.
        EXPECT_EQ(GameTime::timeSpeed(), c.rootSpeed);
        EXPECT_EQ(engine::Time::timeScale(), c.scale) << c.debug << " x " << c.rootSpeed;
    }
    // A paused game stays paused; the new speed applies once unpaused.
    GameTime::Pause();
    // The last case left the debug speed at 1, so the scale after unpausing is the root's 4
    // unchanged.
    root.SetTimeSpeed(4);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    GameTime::Unpause();
    EXPECT_EQ(engine::Time::timeScale(), 4.0f);
}

TEST_F(RootWiringTest, EveryControllerSeesThePlayersMoney) {
    WiredRoot& root = Start();
    // Copied out of the root because root.tips cannot be read once the root is destroyed. The
    // controller belongs to the ECS world and is still there for the last check.
    TipsCount* tips = root.tips;
    root.money->AddMoney(42, false);
    // TipsCount defines nothing itself: money() comes from the Controller base, which looks up the
    // money controller through the root.
    EXPECT_EQ(tips->money(), 42);
    EXPECT_EQ(root.Get<StarSkins>()->money(), 42);

    engine::DestroyImmediate(&root.gameObject());
    EXPECT_THROW(tips->money(), std::runtime_error);  // no root: no money controller
}

}  // namespace wiringtest
