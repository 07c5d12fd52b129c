#pragma once
// A fresh engine on the fixed test clock with the game's real root: the game's records and
// controllers in the default registry, an empty data folder of its own (so the world starts
// from defaults unless a test writes a save first) and no world left from earlier tests.
//   class MyTest : public testsupport::GameRootTest {};
//   TEST_F(MyTest, X) { Brodix::BrodixRoot& root = CreateRoot(); ... }
#include "game/App/BrodixRoot.h"
#include "game/App/GameSave.h"
#include "platform/base/Log.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/SaveFront.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace testsupport {

class GameRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        eng = std::make_unique<engine::Engine>();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  ("gameroot-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetDataPath(dataDir.string());
        KestruneTools::ECSGame::SaveFront::ResetState();
        KestruneTools::ECSGame::GameRoot::SetTypeRegistry(nullptr);
        ecs::World::DisposeDefault();
        Brodix::GameSave::Setup();
    }
    void TearDown() override {
        eng.reset();
        ecs::World::DisposeDefault();
        engine::Time::SetFixedFrameDelta(0);
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    // The root on a new object of the active scene; its world is built at once.
    Brodix::BrodixRoot& CreateRoot() { return engine::SceneObject::Create("BrodixRoot").AddComponent<Brodix::BrodixRoot>(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }

    std::unique_ptr<engine::Engine> eng;
    std::filesystem::path dataDir;
};

}  // namespace testsupport
