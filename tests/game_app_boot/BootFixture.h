/*
 * Sets up and takes down the global state that boot tests share: the frame clock, the default ECS
 * world, the type registries and the current prober and SDK. Each replacement service is held by a
 * scope next to the object it points to, and teardown releases them in an order that keeps the
 * pointed-to object alive longest. A test calls StartRoot if it needs a game root, then moves time
 * only through engine steps.
 */
#pragma once
// A fresh engine on a fixed test clock (0.1 s a frame), the fake prober installed, a simulated
// SDK that is ready only when a test says so, the game config in the scene, and a game root
// whose levels controller's current index a test sets.
#include "game/App/Boot/RegisterBootTypes.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/ecs/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/services/Ping/FakePinger.h"
#include "platform/services/Ping/Pinger.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "toolkit/ECSGame/ECSGameTypes.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/GameRootT.h"
#include "toolkit/ECSGame/GameTimeController.h"
#include "toolkit/ECSGame/LocationsController.h"
#include "toolkit/ECSGame/MoneyLevelSkinTypes.h"

#include <gtest/gtest.h>

#include <memory>

namespace boottest {

using namespace KestruneTools::ECSGame;
using KestruneTools::ECSGame::Locations::LocationsController;
using KestruneTools::ECSGame::Locations::LocationsData;

// A hundred locations and no bar on changing them, so the levels the tests use are all in range.
class Levels : public LocationsController {
public:
    int locationsCount() const override { return 100; }
    bool canChangePrivate() const override { return true; }
};

class BootRoot : public GameRootT<BootRoot> {};

class BootTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    // Some tests call TearDown and SetUp again for each row of a table, so the pair must be
    // repeatable on one fixture. The registry and the fake prober are plain members and carry over
    // between such rounds.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(kFrame);
        eng = std::make_unique<engine::Engine>();
        ecs::World::DisposeDefault();
        RegisterECSGameTypes(registry);
        RegisterMoneyLevelSkinTypes(registry);
        registry.Class<Levels>("Test.Levels").Base<LocationsController>();
        GameRoot::SetTypeRegistry(&registry);
        Brodix::RegisterBootTypes(reflect::Registry::Default());
        pingerScope = std::make_unique<services::Pinger::Scope>(fake);
        services::SimulatedSdkSettings settings;
        // At 0.1 s a frame this delay is ten million frames, so the SDK becomes ready only through
        // FinishInit.
        settings.initDelaySeconds = 1e6f;
        sdk = std::make_unique<services::SimulatedPublisherSdk>(settings);
        sdk->AttachTo(*eng);
        sdkScope = std::make_unique<services::PublisherSdk::Scope>(*sdk);
        config = &engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
    }
    void TearDown() override {
        // The engine goes first, while the SDK attached to it and the prober still exist. Each
        // scope is then released before the object it refers to.
        eng.reset();
        sdkScope.reset();
        sdk.reset();
        pingerScope.reset();
        ecs::World::DisposeDefault();
        // The registry is a member of this fixture, so the static pointer to it would dangle once
        // the test object is gone.
        GameRoot::SetTypeRegistry(nullptr);
        GameTimeController::SetUtcClock({});
        engine::Time::SetFixedFrameDelta(0);
    }

    // The root with its levels controller at `levelIndex`.
    void StartRoot(int levelIndex) {
        engine::SceneObject::Create("Root").AddComponent<BootRoot>();
        SetLevel(levelIndex);
    }
    static void SetLevel(int i) {
        // Writes the index straight into the controller's component, with no level being loaded.
        // The root must exist first, which is why StartRoot creates it before calling this.
        ECSUtils::ModifyComponent<LocationsData>(LocationsController::e(), [i](LocationsData& d) { d.currLocationInd = i; });
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }

    std::unique_ptr<engine::Engine> eng;
    reflect::Registry registry;
    services::FakePinger fake;
    std::unique_ptr<services::Pinger::Scope> pingerScope;
    std::unique_ptr<services::SimulatedPublisherSdk> sdk;
    std::unique_ptr<services::PublisherSdk::Scope> sdkScope;
    Brodix::GameConfig* config = nullptr;
};

}  // namespace boottest
