/*
 * Checks the game root from creation to quit: controller order and lookup, per-controller deltas,
 * pausing, reset, views, saving, loading and scene events. A typical test sets up a root, drives
 * it and then compares the shared logs or the root's own counters. Manual roots are stepped by
 * hand with a chosen delta, while Auto roots are stepped by the engine at the fixture's fixed 1/60
 * second. Whatever a root needs at creation, such as its running type or a load hook, has to be
 * set in the configure callback, because activating the object runs the creation step.
 */
#include "toolkit/ECSGame/GameRoot.h"

#include "EcsGameFixture.h"
#include "GameControllers.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/SceneManager.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/SaveFront.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {
using namespace ecsgametest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class GameRootTest : public EcsGameTest {
protected:
    // Empties the static logs, which would otherwise still hold the entries of the test before;
    // the base SetUp then calls RegisterTypes below.
    void SetUp() override {
        StepLog().clear();
        HookLog().clear();
        LoopFrame() = 0;
        EcsGameTest::SetUp();
    }
    void RegisterTypes(reflect::Registry& reg) override {
        RegisterGameControllers(reg);
        RegisterTestViews(reg);
    }
    TestRoot& ManualRoot() {
        // The type is set before activation because the creation step already depends on it: a
        // Manual root gets no views.
        return CreateRoot<TestRoot>([](TestRoot& r) { r.runningType = GameRunningType::Manual; });
    }
    // One loop step of dt, counted as the next frame.
    void Frame(TestRoot& root, float dt) {
        // Raised before the update, so the first frame is logged as 1.
        ++LoopFrame();
        root.UpdateManual(dt);
    }
    std::vector<std::string> ControllerNames(const GameRoot& root) {
        std::vector<std::string> names;
        // Asks the world for the name, since framework controllers in the list have no Name() of
        // their own.
        for (Controller* c : root.controllers()) names.push_back(ecs::World::Default().SystemType(*c).Name());
        return names;
    }
    std::vector<Step> StepsOf(const std::string& who) {
        std::vector<Step> out;
        for (const Step& s : StepLog())
            if (s.who == who) out.push_back(s);
        return out;
    }
};

TEST_F(GameRootTest, UpdateOrderComesFromRegistryAndRules) {
    TestRoot& root = ManualRoot();
    EXPECT_THAT(ControllerNames(root),
                ElementsAre("TipsCountController", "ToysClosetController", "LevelsController", "RateAppController",
                            "MoneySkinController", "ProgressSkinController", "LineSkinController", "HandSkinController",
                            "DurableProcessSystem", "IdsController", "PlayerController", "MoneyController", "GameTime"));
    // Every counter starts at 1, so all thirteen controllers run on the first frame whatever their
    // interval.
    EXPECT_EQ(root.framesToUpdate, std::vector<int>(13, 1));
    // Defaults on a fresh world, then OnInited, both in update order.
    std::vector<std::string> expected;
    // The hook is the outer loop because every InitDefault must come before the first OnInited.
    // The two framework controllers are left out, as they do not record.
    for (const char* hook : {".InitDefault", ".OnInited"})
        for (const std::string& n : ControllerNames(root))
            if (n != "DurableProcessSystem" && n != "IdsController") expected.push_back(n + hook);
    EXPECT_THAT(HookLog(), ElementsAreArray(expected));
    EXPECT_TRUE(root.firstLaunch);
}

// Get finds a controller by its own class or an intermediate base, while the root's described
// fields are filled by exact class only. That is why Get<SkinsControllerBase>() finds a skin
// controller although root.skins stays null.
TEST_F(GameRootTest, LookupByOwnAndBaseClass) {
    TestRoot& root = ManualRoot();
    EXPECT_EQ(root.Get<LevelsController>(), root.levels);
    EXPECT_NE(root.levels, nullptr);
    EXPECT_NE(root.money, nullptr);
    EXPECT_EQ(root.Get<MoneyControllerBase>(), root.money);
    // A base shared by several controllers maps to the last in update order.
    EXPECT_EQ(root.Get<SkinsControllerBase>(), root.handSkinController);
    EXPECT_EQ(root.skins, nullptr);
    // The base common to all controllers is not a lookup key, and neither is a class that is no
    // controller; both give null instead of throwing.
    EXPECT_EQ(root.Get<Controller>(), nullptr);
    EXPECT_EQ(root.Get<TestRoot>(), nullptr);
    EXPECT_EQ(Controller::Get<GameTimeController>(), root.Get<GameTime>());
    EXPECT_EQ(TestRoot::instance.get(), &root);
    EXPECT_EQ(GameRoot::instance.get(), &root);
}

TEST_F(GameRootTest, FrameCountersAndOwnDeltas) {
    TestRoot& root = ManualRoot();
    for (int f = 0; f < 61; ++f) Frame(root, 0.1f);

    std::vector<int> rateFrames;
    for (const Step& s : StepsOf("RateAppController")) rateFrames.push_back(s.frame);
    // An interval of 30 counted from frame 1 gives 1, 1 + 30 and 1 + 60.
    EXPECT_THAT(rateFrames, ElementsAre(1, 31, 61));
    const auto rate = StepsOf("RateAppController");
    // There is no earlier run to measure from, so the first delta is 0.
    EXPECT_FLOAT_EQ(rate[0].deltaTime, 0);
    // A controller that skips frames gets the whole time since its last run: 30 frames of 0.1 are
    // 3.0.
    EXPECT_NEAR(rate[1].deltaTime, 3.0f, 1e-4);

    const auto skin = StepsOf("LineSkinController");
    ASSERT_EQ(skin.size(), 31u);  // frames 1, 3, ..., 61
    EXPECT_EQ(skin[1].frame, 3);
    EXPECT_NEAR(skin[1].deltaTime, 0.2f, 1e-5);
    const auto tips = StepsOf("TipsCountController");
    ASSERT_EQ(tips.size(), 61u);
    EXPECT_FLOAT_EQ(tips[0].deltaTime, 0);
    EXPECT_NEAR(tips[1].deltaTime, 0.1f, 1e-5);
    EXPECT_NEAR(root.time, 6.1f, 1e-4);
}

TEST_F(GameRootTest, RunGameSteps) {
    TestRoot& root = CreateRoot<TestRoot>();
    ASSERT_EQ(root.runningType, GameRunningType::Auto);
    root.RunGame(1.0f, 0.3f);
    std::vector<float> deltas;
    for (const Step& s : StepsOf("TipsCountController")) deltas.push_back(s.deltaTime);
    // One second in steps of 0.3 runs as 0.3, 0.3, 0.3 and a last step cut to 0.1, so the game
    // time ends at exactly the requested second.
    ASSERT_EQ(deltas.size(), 4u);
    EXPECT_FLOAT_EQ(deltas[0], 0);
    EXPECT_NEAR(deltas[1], 0.3f, 1e-6);
    EXPECT_NEAR(deltas[3], 0.1f, 1e-6);
    EXPECT_NEAR(root.deltaTime, 0.1f, 1e-6);
    EXPECT_NEAR(root.time, 1.0f, 1e-6);
    // RunGame switches the running type for its own steps and must put the old one back.
    EXPECT_EQ(root.runningType, GameRunningType::Auto);
    // Inside RunGame the root runs Manual: no view steps.
    EXPECT_TRUE(StepsOf("View").empty());

    StepLog().clear();
    root.RunGame(1.0f, 0.0f);  // a step of 0 would never end: refused
    root.RunGame(1.0f, -1.0f);
    EXPECT_TRUE(StepLog().empty());
}

TEST_F(GameRootTest, PausedRootStandsStillButPhysicsReachesControllers) {
    TestRoot& root = ManualRoot();
    Frame(root, 0.1f);
    root.paused = true;
    StepLog().clear();
    HookLog().clear();
    Frame(root, 0.1f);
    EXPECT_TRUE(StepLog().empty());
    EXPECT_NEAR(root.time, 0.1f, 1e-6);
    // The root is Manual, so these engine frames bring no game update, only physics.
    Steps(3);  // engine frames: fixed steps still reach every controller
    EXPECT_FALSE(HookLog().empty());
    EXPECT_EQ(HookLog().front(), "TipsCountController.OnFixedUpdate");
}

TEST_F(GameRootTest, ResetKeepsControllersAndRestartsTime) {
    TestRoot& root = ManualRoot();
    // A copy, so that the comparison after the reset is against the old pointers and not the live
    // list.
    const std::vector<Controller*> before = root.controllers();
    for (int f = 0; f < 10; ++f) Frame(root, 0.5f);
    int inited = 0;
    // Subscribed after creation, so the count covers the reset alone.
    root.onWorldInited.Add([&] { ++inited; });
    HookLog().clear();
    StepLog().clear();
    root.ResetWorld();
    EXPECT_EQ(inited, 1);
    EXPECT_EQ(root.controllers(), before);
    EXPECT_EQ(root.time, 0);
    EXPECT_EQ(HookLog().front(), "TipsCountController.InitDefault");
    // The controller last ran at game time 5 and time restarts at 0: its first delta after
    // the reset is 0 (never negative), then it follows the game time again.
    Frame(root, 0.5f);
    Frame(root, 0.5f);
    const auto tips = StepsOf("TipsCountController");
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0].deltaTime, 0);
    EXPECT_NEAR(tips[1].deltaTime, 0.5f, 1e-6);
}

TEST_F(GameRootTest, AutoRootRunsViewsAfterControllers) {
    TestRoot& root = CreateRoot<TestRoot>();
    ASSERT_EQ(root.views().size(), 2u);
    EXPECT_EQ(root.GetViewController<TestViewController>(), TestViewController::instance());
    // Views are found by exact class and a miss throws, unlike Get for controllers, which returns
    // null.
    EXPECT_THROW(root.GetViewController<ViewControllerBase>(), std::out_of_range);
    // Controllers' hooks first, then the views'.
    const auto& hooks = HookLog();
    EXPECT_EQ(hooks[hooks.size() - 1], "View.OnInited");
    EXPECT_EQ(hooks[hooks.size() - 2], "GameTime.OnInited");

    engine::Transform* holder = root.transform().Find("ViewControllers");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->childCount(), 2);
    EXPECT_NE(holder->Find("TestViewController"), nullptr);

    Steps(2);
    ASSERT_FALSE(StepLog().empty());
    // OtherViewController records nothing, so the last entry is the test view's, directly behind
    // GameTime, the last controller.
    EXPECT_EQ(StepLog().back().who, "View");
    EXPECT_EQ(StepLog()[StepLog().size() - 2].who, "GameTime");

    // A reset finds the same instances and creates nothing.
    TestViewController* view = TestViewController::instance();
    root.ResetWorld();
    EXPECT_EQ(TestViewController::instance(), view);
    EXPECT_EQ(holder->childCount(), 2);
    EXPECT_EQ(TestViewController::EnsureInstance(), view);
}

TEST_F(GameRootTest, ViewAlreadyBelowRootIsUsed) {
    // The views are added while the root is still inactive, so the creation step finds them among
    // its children and needs no holder object.
    TestRoot& root = CreateRoot<TestRoot>([](TestRoot& r) {
        engine::SceneObject& child = engine::SceneObject::Create("Existing", &r.transform());
        child.AddComponent<TestViewController>();
        child.AddComponent<OtherViewController>();
    });
    EXPECT_EQ(root.transform().Find("ViewControllers"), nullptr);
    EXPECT_EQ(&TestViewController::instance()->gameObject(), &root.transform().Find("Existing")->gameObject());
}

TEST_F(GameRootTest, ManualRootHasNoViews) {
    TestRoot& root = ManualRoot();
    EXPECT_TRUE(root.views().empty());
    EXPECT_EQ(root.transform().Find("ViewControllers"), nullptr);
    for (const std::string& h : HookLog()) EXPECT_EQ(h.find("View."), std::string::npos);
}

TEST_F(GameRootTest, AutosaveCountsGameTime) {
    TestRoot& root = CreateRoot<TestRoot>();
    EXPECT_EQ(root.saves, 0);
    Steps(1);  // the countdown starts at 0: the first frame saves
    EXPECT_EQ(root.saves, 1);
    // Saves are 60 seconds of game time apart: 3599 more frames make 59.98 seconds, just short of
    // the next one. The two frames after that pass the limit with room for float rounding.
    Steps(60 * 60 - 1);
    EXPECT_EQ(root.saves, 1);
    Steps(2);
    EXPECT_EQ(root.saves, 2);
}

// Reports a develop build, in which the root's InDebug switches take effect.
struct DevelopRoot : TestRoot {
    bool IsDevelopBuild() const override { return true; }
};

TEST_F(GameRootTest, SavesOnPauseAndQuitUnlessSwitchedOffInDevelop) {
    TestRoot& root = CreateRoot<TestRoot>();
    TestRoot& quiet = CreateRoot<DevelopRoot>([](DevelopRoot& r) { r.saveOnPauseOrExitInDebug = false; });
    Steps(1);
    // This first save is the autosave of frame 1; losing focus and quitting then add one each. The
    // quiet root skips all three and stays at 0.
    ASSERT_EQ(root.saves, 1);
    engine::Application::SetFocused(false);  // paused: saves
    engine::Application::SetFocused(true);   // resumed: nothing
    EXPECT_EQ(root.saves, 2);
    engine::Application::Quit();
    Steps(1);
    EXPECT_EQ(root.saves, 3);
    EXPECT_EQ(quiet.saves, 0);
}

TEST_F(GameRootTest, DevelopBuildWithoutLoadFlagBuildsDefaults) {
    bool asked = false;
    TestRoot& root = CreateRoot<DevelopRoot>([&](DevelopRoot& r) {
        r.loadOnAwakeInDebug = false;
        // The assignment is also the return value, so a call would both set the flag and report a
        // loaded world.
        r.load = [&] { return asked = true; };
    });
    EXPECT_FALSE(asked);
    EXPECT_TRUE(root.firstLaunch);
}

TEST_F(GameRootTest, LoadedWorldSkipsDefaults) {
    TestRoot& root = CreateRoot<TestRoot>([](TestRoot& r) {
        r.load = [] {
            // Stamped with the current time; the 5 is what totalOnlineTime() gives back below,
            // which proves that the loaded entity was kept and not replaced by defaults.
            ECSUtils::CreateEntity(GameTimeData{GameTimeController::UtcNowTicks(), 5, 0});
            return true;
        };
    });
    EXPECT_FALSE(root.firstLaunch);
    for (const std::string& h : HookLog()) EXPECT_EQ(h.find("InitDefault"), std::string::npos);
    EXPECT_NEAR(GameTimeController::totalOnlineTime(), 5, 1e-6);
}

// The file only has to be there: an unreadable save still counts as existing.
TEST_F(GameRootTest, SaveExistsFollowsTheSaveFile) {
    namespace fs = std::filesystem;
    const std::string previous = engine::Application::persistentDataPath();
    // The process id keeps test processes running in parallel out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("gameroot-save-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Application::SetDataPath(dir.string());

    EXPECT_FALSE(GameRoot::SaveExists());
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is looked for.
    std::ofstream(SaveFront::path(), std::ios::binary) << "not a save";
    EXPECT_EQ(SaveFront::path(), (dir / SaveFront::kFileName).string());
    EXPECT_TRUE(GameRoot::SaveExists());
    fs::remove(SaveFront::path());
    EXPECT_FALSE(GameRoot::SaveExists());

    // The data path is global state, so it is put back for the tests that follow.
    engine::Application::SetDataPath(previous);
    fs::remove_all(dir);
}

struct SceneListener : Recording<Controller>, IOnSceneLoaded {
    int heard = 0;
    void OnSceneLoaded() override { ++heard; }
};

TEST_F(GameRootTest, FirstSceneLoadReachesReceiversOnce) {
    // Registered after SetUp but before the root exists, which is the latest moment at which the
    // root can still pick it up.
    registry->Class<SceneListener>("Test.SceneListener").Base<Controller>().Implements<IOnSceneLoaded>();
    engine::SceneManager::RegisterScene("Main", [](engine::Scene&) {});
    TestRoot& root = CreateRoot<TestRoot>();
    auto* listener = root.Get<SceneListener>();
    ASSERT_NE(listener, nullptr);
    engine::SceneManager::LoadScene("Main");
    Steps(3);
    engine::SceneManager::LoadScene("Main");
    Steps(3);
    // The second load of the scene is not announced, so the count stays at 1.
    EXPECT_EQ(listener->heard, 1);
}

}  // namespace
