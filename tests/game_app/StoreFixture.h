#pragma once
// The shop windows on the game's real root: a fresh engine and data folder, the simulated SDK
// (ready, completions as a test sets them) behind the real SDK wrapper, the shipped skin and
// hint-pack configs, a 1080 x 1920 screen canvas with an event system, and helpers that open a
// window from its shipped template and read its cells.
#include "game/App/BrodixHalcyraLinks.h"
#include "game/App/BrodixHalcyraManager.h"
#include "game/App/GameRegistration.h"
#include "game/App/Store/StoreLinks.h"
#include "game/App/Windows/WindowAds.h"
#include "game/Sewing/Config/GameConfig.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Core/Canvas.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Events/EventSystem.h"
#include "tests/support/GameRootFixture.h"

#include <memory>
#include <string>

namespace storetest {

class StoreTest : public testsupport::GameRootTest {
protected:
    void SetUp() override {
        GameRootTest::SetUp();
        SetScreen(1080, 1920, 0);
        tween::TweenManager::Instance().AttachTo(*eng);
        services::SimulatedSdkSettings settings = services::SimulatedSdkSettings::Load();  // the shipped translations
        settings.initDelaySeconds = 1e6f;
        sdk = std::make_unique<services::SimulatedPublisherSdk>(settings);
        sdk->AttachTo(*eng);
        sdk->SetCompletionMode(services::CompletionMode::Immediate);
        scope = std::make_unique<services::PublisherSdk::Scope>(*sdk);
        Brodix::BrodixHalcyraLinks::Reset();
        Brodix::StoreLinks::Reset();
        Brodix::RegisterGameTypes(reflect::Registry::Default());  // also sets the store's hooks
        engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
        ASSERT_NE(Place("templates/Store/SkinConfigs"), nullptr);
        root = &CreateRoot();
        auto& wrapperObject = engine::SceneObject::Create("HalcyraManager");
        wrapper = &wrapperObject.AddComponent<Brodix::BrodixHalcyraManager>();
        eng->Step();
        sdk->FinishInit();
        if (!ui::EventSystem::current()) Place("templates/ui/EventSystem");
        engine::SceneObject& canvasObject = engine::SceneObject::Create("Canvas");
        auto& r = canvasObject.AddComponent<ui::RectTransform>();
        r.anchorMin = r.anchorMax = r.pivot = {0.0f, 0.0f};
        r.sizeDelta = {1080.0f, 1920.0f};
        canvasObject.AddComponent<ui::Canvas>().sortingOrder = 10;
        canvas = &canvasObject;
    }
    void TearDown() override {
        Brodix::StoreLinks::Reset();
        Brodix::BrodixHalcyraLinks::Reset();
        Brodix::WindowAds::Reset();
        GameRootTest::TearDown();
        scope.reset();
        sdk.reset();
    }

    // A screen of w x h pixels whose top `notch` pixels lie outside the safe area.
    static void SetScreen(int w, int h, int notch) {
        engine::Application::SetScreenProvider([w, h, notch] {
            engine::ScreenInfo s;
            s.width = w;
            s.height = h;
            s.safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h - notch)};
            return s;
        });
    }

    static engine::SceneObject* Place(const char* name, engine::Transform* parent = nullptr) {
        const auto source = engine::Resources::LoadTemplate(name);
        return source ? engine::Instantiate(source, parent) : nullptr;
    }
    // The window of the shipped template `name` under the canvas, shown and past its first frame.
    template <class W>
    W& Open(const char* name) {
        engine::SceneObject* object = Place(name, &canvas->transform());
        W* window = object ? object->GetComponent<W>() : nullptr;
        EXPECT_NE(window, nullptr) << name;
        window->Show();
        eng->Step();
        return *window;
    }

    void SetCoins(double coins) {
        const double now = root->money->exactAmount();
        if (coins > now) root->money->AddMoney(coins - now, false);
        if (coins < now) root->money->PayMoney(now - coins, "");
    }
    double Coins() const { return root->money->exactAmount(); }
    int Tips() const { return Brodix::BrodixTipsCountController::TipsCount(); }
    int Calls(const char* op) const { return sdk->callLog().Count(op); }

    std::unique_ptr<services::SimulatedPublisherSdk> sdk;
    std::unique_ptr<services::PublisherSdk::Scope> scope;
    Brodix::BrodixRoot* root = nullptr;
    Brodix::BrodixHalcyraManager* wrapper = nullptr;
    engine::SceneObject* canvas = nullptr;
};

}  // namespace storetest
