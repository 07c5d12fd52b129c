#pragma once
// A fresh engine on the fixed test clock, a fresh default world and a private type registry
// with the framework's types, for the root and controller tests.
#include "platform/base/Log.h"
#include "platform/ecs/Markers.h"
#include "platform/ecs/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/reflect/Registry.h"
#include "toolkit/ECSGame/ECSGameTypes.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/GameTimeController.h"

#include <gtest/gtest.h>

#include <memory>

namespace ecsgametest {

class EcsGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        eng = std::make_unique<engine::Engine>();
        ecs::World::DisposeDefault();
        registry = std::make_unique<reflect::Registry>();
        RegisterTypes(*registry);
        KestruneTools::ECSGame::GameRoot::SetTypeRegistry(registry.get());
    }
    void TearDown() override {
        eng.reset();
        ecs::World::DisposeDefault();
        KestruneTools::ECSGame::GameRoot::SetTypeRegistry(nullptr);
        KestruneTools::ECSGame::GameTimeController::SetUtcClock({});
        engine::Time::SetFixedFrameDelta(0);
    }
    // The registry's content; the order of registration is the order controllers are found in.
    virtual void RegisterTypes(reflect::Registry& reg) { KestruneTools::ECSGame::RegisterECSGameTypes(reg); }
    // A root of class R on a new object; `configure` runs before the root's creation step.
    template <class R, class Configure>
    R& CreateRoot(Configure&& configure) {
        engine::SceneObject& object = engine::SceneObject::Create("Root");
        object.SetActive(false);
        R& root = object.AddComponent<R>();
        configure(root);
        object.SetActive(true);
        return root;
    }
    template <class R>
    R& CreateRoot() {
        return CreateRoot<R>([](R&) {});
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }

    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<reflect::Registry> registry;
};

}  // namespace ecsgametest
