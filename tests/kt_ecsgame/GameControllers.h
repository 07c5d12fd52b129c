#pragma once
// Test controllers mirroring the game's thirteen: the same classes, bases, update rules and
// update intervals, each recording its steps into one log.
#include "platform/ecs/Markers.h"
#include "platform/reflect/Registry.h"
#include "toolkit/ECSGame/Controller.h"
#include "toolkit/ECSGame/DurableProcessSystem.h"
#include "toolkit/ECSGame/ECSGameTypes.h"
#include "toolkit/ECSGame/GameRootT.h"
#include "toolkit/ECSGame/GameTimeController.h"
#include "toolkit/ECSGame/IdsController.h"
#include "toolkit/ECSGame/IOnSceneLoaded.h"
#include "toolkit/ECSGame/ViewController.h"

#include <boost/describe/class.hpp>

#include <string>
#include <utility>
#include <vector>

namespace ecsgametest {

using namespace KestruneTools::ECSGame;

// For a controller, deltaTime is the time since its own last update, not the loop's step.
struct Step {
    std::string who;
    float deltaTime;
    int frame;
};
inline std::vector<Step>& StepLog() {
    static std::vector<Step> log;
    return log;
}
inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}
// Nothing here advances the counter: a test raises it before each manual step, so it stays 0 when
// the engine drives the loop.
inline int& LoopFrame() {
    static int frame = 0;
    return frame;
}

template <class Base>
class Recording : public Base {
public:
    void OnUpdate() override {
        Base::OnUpdate();
        // this-> is required because deltaTime comes from a base that depends on the template
        // parameter.
        StepLog().push_back({Name(), this->deltaTime, LoopFrame()});
    }
    void InitDefault() override {
        Base::InitDefault();
        HookLog().push_back(Name() + ".InitDefault");
    }
    void OnInited() override {
        Base::OnInited();
        HookLog().push_back(Name() + ".OnInited");
    }
    // Goes to the hook log, so the step log holds game updates only and a test can tell physics
    // from game steps.
    void OnFixedUpdate(float) override { HookLog().push_back(Name() + ".OnFixedUpdate"); }
    // Gives the registered name without its namespace: "Test.GameTime" reads as "GameTime".
    std::string Name() const { return ecs::World::Default().SystemType(*this).Name(); }
};

class TipsCountController : public Recording<Controller> {};
class ToysClosetController : public Recording<Controller> {};
class LevelsController : public Recording<Controller> {};
class RateAppController : public Recording<Controller> {
public:
    // The first update falls on frame 1, so the next ones come on frames 31 and 61.
    int updateEvery() const override { return 30; }
};
class SkinsControllerBase : public Recording<Controller> {
public:
    int updateEvery() const override { return 2; }
};
class MoneySkinController : public SkinsControllerBase {};
class ProgressSkinController : public SkinsControllerBase {};
class LineSkinController : public SkinsControllerBase {};
class HandSkinController : public SkinsControllerBase {};
class PlayerControllerBase : public Recording<Controller> {};
class PlayerController : public PlayerControllerBase {};
class MoneyControllerBase : public Recording<Controller> {};
class MoneyController : public MoneyControllerBase {};

// Records every offline report it hears.
class GameTime : public Recording<GameTimeController> {
public:
    std::vector<std::pair<float, OfflineType>> offline;
    // The report is only stored; the base implementation is not called.
    void ApplyOfflineTime(float seconds, OfflineType type) override { offline.emplace_back(seconds, type); }
};

class TestRoot : public GameRootT<TestRoot> {
public:
    LevelsController* levels = nullptr;
    MoneyController* money = nullptr;
    SkinsControllerBase* skins = nullptr;  // a base class: stays empty
    HandSkinController* handSkinController = nullptr;

    // Filled by a test to stand in for a saved world.
    std::function<bool()> load;
    int saves = 0;
    // Without a load hook this reports that nothing was loaded, and the root builds a default
    // world.
    bool Load() override { return load ? load() : false; }
    void Save() override { ++saves; }
};
// Makes the pointers visible to GameRootT, which fills them by class; a new controller pointer has
// to be listed here too.
BOOST_DESCRIBE_STRUCT(TestRoot, (), (levels, money, skins, handSkinController))

class TestViewController : public ViewController<TestViewController> {
public:
    void InitDefault() override { HookLog().push_back("View.InitDefault"); }
    void OnInited() override { HookLog().push_back("View.OnInited"); }
    void OnUpdate() override { StepLog().push_back({"View", 0, LoopFrame()}); }
};
class OtherViewController : public ViewController<OtherViewController> {};

// The game's registration order: its own controllers first, then the framework's.
inline void RegisterGameControllers(reflect::Registry& reg) {
    const std::string ns = "Test.";
    reg.Class<SkinsControllerBase>(ns + "SkinsControllerBase").Base<Controller>().Abstract();
    reg.Class<PlayerControllerBase>(ns + "PlayerControllerBase").Base<Controller>().Abstract();
    // The ordering rule sits on the base and also holds for MoneyController, so the concrete class
    // needs no marker.
    reg.Class<MoneyControllerBase>(ns + "MoneyControllerBase")
        .Base<Controller>()
        .Abstract()
        .Marker(ecs::UpdateAfter::Of<PlayerControllerBase>());
    reg.Class<TipsCountController>(ns + "TipsCountController").Base<Controller>();
    reg.Class<ToysClosetController>(ns + "ToysClosetController").Base<Controller>();
    reg.Class<GameTime>(ns + "GameTime").Base<GameTimeController>().Marker(ecs::UpdateAfter::Of<MoneyControllerBase>());
    reg.Class<LevelsController>(ns + "LevelsController").Base<Controller>();
    reg.Class<MoneyController>(ns + "MoneyController").Base<MoneyControllerBase>();
    reg.Class<RateAppController>(ns + "RateAppController").Base<Controller>();
    reg.Class<MoneySkinController>(ns + "MoneySkinController").Base<SkinsControllerBase>();
    reg.Class<ProgressSkinController>(ns + "ProgressSkinController").Base<SkinsControllerBase>();
    reg.Class<LineSkinController>(ns + "LineSkinController").Base<SkinsControllerBase>();
    reg.Class<HandSkinController>(ns + "HandSkinController").Base<SkinsControllerBase>();
    RegisterECSGameTypes(reg);
    // Registered last on purpose of the order rules: MoneyController has to move behind it and
    // GameTime behind MoneyController, so the three end the update order as Player, Money,
    // GameTime.
    reg.Class<PlayerController>(ns + "PlayerController").Base<PlayerControllerBase>();
}

inline void RegisterTestViews(reflect::Registry& reg) {
    RegisterViewController<TestViewController>(reg, "Test.TestViewController");
    RegisterViewController<OtherViewController>(reg, "Test.OtherViewController");
}

}  // namespace ecsgametest
