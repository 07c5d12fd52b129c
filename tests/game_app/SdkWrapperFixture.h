#pragma once
// A fresh engine on the fixed test clock with a simulated SDK installed, the game config in
// the scene, the SDK wrapper with its two level views, and the links the wrapper calls
// recorded in one list.
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/BrodixHalcyraManager.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedPublisherSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sdkwrappertest {

// A plain owner for completions (a level, a window or a button).
class Owner : public engine::Component {
public:
    int hits = 0;
};

class SdkWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(0.5f);
        eng = std::make_unique<engine::Engine>();
        services::SimulatedSdkSettings settings;
        settings.initDelaySeconds = 1e6f;  // ready when a test calls FinishInit
        sdk = std::make_unique<services::SimulatedPublisherSdk>(settings);
        sdk->AttachTo(*eng);
        sdk->SetCompletionMode(services::CompletionMode::Immediate);
        scope = std::make_unique<services::PublisherSdk::Scope>(*sdk);
        Brodix::BrodixHalcyraLinks::Reset();
        using Brodix::BrodixHalcyraLinks;
        BrodixHalcyraLinks::initWindows = [this] { links.push_back("windows"); };
        BrodixHalcyraLinks::updateToysCloset = [this] { links.push_back("closet"); };
        BrodixHalcyraLinks::showFaderNow = [this] { links.push_back("fader shown"); };
        BrodixHalcyraLinks::hideFader = [this] { links.push_back("fader hidden"); };
        BrodixHalcyraLinks::setBonusSequence = [this](const std::vector<Brodix::LevelType>& s) { sequences.push_back(s); };
        config = &engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
    }
    void TearDown() override {
        eng.reset();
        scope.reset();
        sdk.reset();
        Brodix::BrodixHalcyraLinks::Reset();
        engine::Time::SetFixedFrameDelta(0);
    }

    // The wrapper on a new object, with its two level views; started by the next Step.
    Brodix::BrodixHalcyraManager& CreateWrapper() {
        regularView = &engine::SceneObject::Create("RegularLevels").AddComponent<Owner>();
        easierView = &engine::SceneObject::Create("EasierLevels").AddComponent<Owner>();
        auto& object = engine::SceneObject::Create("HalcyraManager");
        object.SetActive(false);
        auto& w = object.AddComponent<Brodix::BrodixHalcyraManager>();
        w._regularLevels = regularView;
        w._easierLevels = easierView;
        object.SetActive(true);
        return w;
    }
    // A wrapper past its first frame with the SDK ready.
    Brodix::BrodixHalcyraManager& ReadyWrapper() {
        auto& w = CreateWrapper();
        eng->Step();
        sdk->FinishInit();
        return w;
    }
    // A ready wrapper with ads switched on through a level at the ads' first index.
    Brodix::BrodixHalcyraManager& ActiveWrapper() {
        auto& w = ReadyWrapper();
        w.TryActivateAds();
        return w;
    }
    Owner& MakeOwner(const char* name = "Owner") { return engine::SceneObject::Create(name).AddComponent<Owner>(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    int Calls(const char* op) const { return sdk->callLog().Count(op); }

    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<services::SimulatedPublisherSdk> sdk;
    std::unique_ptr<services::PublisherSdk::Scope> scope;
    Brodix::GameConfig* config = nullptr;
    Owner* regularView = nullptr;
    Owner* easierView = nullptr;
    std::vector<std::string> links;
    std::vector<std::vector<Brodix::LevelType>> sequences;
};

}  // namespace sdkwrappertest
