#pragma once
// The game's real root and shipped levels view and config, the SDK wrapper over a simulated
// SDK with ads switched on and interstitials always on offer, on a 0.1 s test clock. The lose,
// bonus-offer and interruption windows and the restart button are built from their shipped
// templates (or by hand) on top of it; LevelLinks' flow steps are recorded.
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/BrodixHalcyraManager.h"
#include "game/App/BrodixRoot.h"
#include "game/App/GameRegistration.h"
#include "game/App/Level/LevelLinks.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "tests/support/GameRootFixture.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace resultwindowstest {

// The wrapper's two level views: plain objects.
class LevelsViewStandIn : public engine::Component {};

class ResultWindowsTest : public testsupport::GameRootTest {
protected:
    void SetUp() override {
        GameRootTest::SetUp();
        engine::Time::SetFixedFrameDelta(0.1f);
        services::SimulatedSdkSettings settings;
        settings.initDelaySeconds = 1e6f;
        sdk = std::make_unique<services::SimulatedPublisherSdk>(settings);
        sdk->AttachTo(*eng);
        sdk->SetCompletionMode(services::CompletionMode::Immediate);
        sdk->SetInterstitialAvailable(true);
        sdk->SetPacing(false);
        scope = std::make_unique<services::PublisherSdk::Scope>(*sdk);
        Brodix::BrodixHalcyraLinks::Reset();
        Brodix::LevelLinks::Reset();
        Brodix::RegisterGameTypes(reflect::Registry::Default());
        Brodix::LevelLinks::restartLevel = [this] { steps.push_back("restart"); };
        Brodix::LevelLinks::showGetCoinsWindow = [this] { steps.push_back("get coins"); };
        config = &engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
        levelsConfig = engine::Instantiate(engine::Resources::LoadTemplate("templates/Levels/LevelsConfig"));
        levelsView = engine::Instantiate(engine::Resources::LoadTemplate("templates/Levels/LevelsView"));
        root = &CreateRoot();
        auto& object = engine::SceneObject::Create("HalcyraManager");
        object.SetActive(false);
        wrapper = &object.AddComponent<Brodix::BrodixHalcyraManager>();
        wrapper->_regularLevels = &engine::SceneObject::Create("RegularLevels").AddComponent<LevelsViewStandIn>();
        wrapper->_easierLevels = &engine::SceneObject::Create("EasierLevels").AddComponent<LevelsViewStandIn>();
        object.SetActive(true);
        eng->Step();
        sdk->FinishInit();
        wrapper->TryActivateAds();
    }
    void TearDown() override {
        Brodix::LevelLinks::Reset();
        Brodix::BrodixHalcyraLinks::Reset();
        eng.reset();
        scope.reset();
        sdk.reset();
        GameRootTest::TearDown();
    }

    template <class W>
    W& BuildWindow() {
        engine::SceneObject* o = engine::Instantiate(engine::Resources::LoadTemplate(W::kTemplate));
        EXPECT_NE(o, nullptr) << W::kTemplate;
        W* w = o ? o->GetComponent<W>() : nullptr;
        EXPECT_NE(w, nullptr) << W::kTemplate;
        return *w;
    }
    void SetCoins(double value) {
        auto* money = KestruneTools::ECSGame::Player::Money::PlayerMoneyController::instance();
        ASSERT_NE(money, nullptr);
        money->PayMoney(money->amount() - value, "");
    }
    static double Coins() { return KestruneTools::ECSGame::Player::Money::PlayerMoneyController::instance()->amount(); }
    int Calls(const char* op) const { return sdk->callLog().Count(op); }
    // The placement of the last call of `op`; empty when none.
    std::string LastPlacement(const char* op) const {
        const auto calls = sdk->callLog().Of(op);
        return calls.empty() ? std::string() : calls.back().name;
    }
    // Steps until `seconds` of test clock have passed.
    void Run(float seconds) { Steps(static_cast<int>(seconds / 0.1f + 0.5f)); }

    std::unique_ptr<services::SimulatedPublisherSdk> sdk;
    std::unique_ptr<services::PublisherSdk::Scope> scope;
    Brodix::GameConfig* config = nullptr;
    engine::SceneObject* levelsConfig = nullptr;
    engine::SceneObject* levelsView = nullptr;
    Brodix::BrodixRoot* root = nullptr;
    Brodix::BrodixHalcyraManager* wrapper = nullptr;
    std::vector<std::string> steps;
};

}  // namespace resultwindowstest
