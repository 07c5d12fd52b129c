#pragma once
// Shared fixture of the framework view tests: a fresh engine on the test clock with a portrait
// screen (or a headless drawing target, with Base = uitest::DrawTest), tweens attached, a
// fresh default world, and a framework root with a money controller, an endless levels
// controller, a money-skins and a progress-skins controller. The scene holds the skin view
// configs, a locations view reporting `levelCount` templates, and a canvas with a window
// manager; tests add their views before StartRoot().
#include "tests/ui/DrawFixture.h"
#include "tests/ui/UiFixture.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/reflect/Registry.h"
#include "platform/tween/TweenManager.h"
#include "toolkit/ECSGame/ECSGameTypes.h"
#include "toolkit/ECSGame/GameRootT.h"
#include "toolkit/ECSGame/GameTimeController.h"
#include "toolkit/ECSGame/LevelBasedController.h"
#include "toolkit/ECSGame/LocationsView.h"
#include "toolkit/ECSGame/MoneyLevelSkinTypes.h"
#include "toolkit/ECSGame/MoneySkinController.h"
#include "toolkit/ECSGame/MoneySkinsViewConfig.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"
#include "toolkit/ECSGame/ProgressSkinController.h"
#include "toolkit/ECSGame/ProgressSkinsViewConfig.h"
#include "tests/support/RecordingVibration.h"

#include <memory>
#include "toolkit/UI/RegisterWindowComponents.h"
#include "toolkit/UI/Windows.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <vector>

namespace fwviews {

using namespace KestruneTools::ECSGame;
using namespace KestruneTools::ECSGame::Locations;
using namespace KestruneTools::ECSGame::Player::Money;

class MoneyController : public PlayerMoneyController {};

class LevelsController : public LevelBasedController {
public:
    int stars = 3;
    int winMoney = 50;
    bool looping = true;
    bool loop() const override { return looping; }
    int winStarsCount() const override { return stars; }
    int levelWinMoney() const override { return winMoney; }
    std::pair<bool, bool> CheckWinLose() override { return {false, false}; }
};

class CoinSkins : public MoneySkinController {
public:
    int price = 200;
    int GetSkinPrice(int /*unlocked*/) const override { return price; }
};

class StarSkins : public ProgressSkinController {
public:
    int perLevel = 30;
    int GetPercentsPerLevel() override { return perLevel; }
};

class FwRoot : public GameRootT<FwRoot> {
public:
    MoneyController* money = nullptr;
    LevelsController* levels = nullptr;
    CoinSkins* coinSkins = nullptr;
    StarSkins* starSkins = nullptr;
    std::function<bool()> load;
    std::function<void()> save;
    bool Load() override { return load ? load() : false; }
    void Save() override {
        if (save) save();
    }
};
BOOST_DESCRIBE_STRUCT(FwRoot, (), (money, levels, coinSkins, starSkins))

// A locations view that only reports its count.
class CountView : public LocationsView {
public:
    int count = 10;
    int locationsCount() const override { return count; }
};

template <class Base = uitest::UiTest>
class FrameworkViewsTestT : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        tween::TweenManager::Instance().AttachTo(*this->eng);
        ecs::World::DisposeDefault();
        RegisterECSGameTypes(registry);
        RegisterMoneyLevelSkinTypes(registry);
        registry.template Class<MoneyController>("Test.MoneyController").template Base<PlayerMoneyController>();
        registry.template Class<LevelsController>("Test.LevelsController").template Base<LevelBasedController>();
        registry.template Class<CoinSkins>("Test.CoinSkins").template Base<MoneySkinController>();
        registry.template Class<StarSkins>("Test.StarSkins").template Base<ProgressSkinController>();
        KestruneTools::UI::RegisterWindowComponents(registry);
        RegisterViews(registry);
        GameRoot::SetTypeRegistry(&registry);
        vibration = std::make_unique<testsupport::RecordingVibration>();
        BuildScene();
    }
    // Vibrations asked for since SetUp or the last ResetVibrations.
    int vibrations() const { return vibration->count() - vibrationsBefore_; }
    void ResetVibrations() { vibrationsBefore_ = vibration->count(); }

    // The scene of one run (the configs are filled by StartRoot).
    void BuildScene() {
        scene = &engine::SceneObject::Create("Scene");
        countView = &scene->AddComponent<CountView>();
        coinConfig = &scene->AddComponent<MoneySkinsViewConfig>();
        starConfig = &scene->AddComponent<ProgressSkinsViewConfig>();
        canvas = &this->MakeCanvas();
        managerObject = &engine::SceneObject::Create("Windows", &canvas->transform());
        managerObject->template AddComponent<ui::RectTransform>();
    }
    void TearDown() override {
        vibration.reset();
        Base::TearDown();
        ecs::World::DisposeDefault();
        GameRoot::SetTypeRegistry(nullptr);
        GameTimeController::SetUtcClock({});
    }
    // Ends this run (the world is dropped, as when the game quits) and starts a fresh engine
    // with a new scene; StartRoot then builds or loads the world again.
    void Relaunch() {
        this->eng.reset();
        ecs::World::DisposeDefault();
        this->eng = std::make_unique<engine::Engine>();
        tween::TweenManager::Instance().AttachTo(*this->eng);
        manager = nullptr;
        root = nullptr;
        BuildScene();
    }
    // The view module's registration.
    virtual void RegisterViews(reflect::Registry& /*reg*/) {}

    // Skin configs (true = unlocked from the start), the manager over the windows added so
    // far, then the root.
    FwRoot& StartRoot(std::vector<bool> coins = {true, false, false}, std::vector<bool> stars = {false, false, false}) {
        for (bool u : coins) coinConfig->items.emplace_back().startUnlocked = u;
        for (bool u : stars) starConfig->items.emplace_back().startUnlocked = u;
        if (!manager) manager = &managerObject->template AddComponent<KestruneTools::UI::Windows>();
        engine::SceneObject& object = engine::SceneObject::Create("Root");
        object.SetActive(false);
        root = &object.AddComponent<FwRoot>();
        root->runningType = GameRunningType::Auto;
        if (configureRoot) configureRoot(*root);
        object.SetActive(true);
        return *root;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) this->eng->Step();
    }
    // Steps until `done` holds (at most `limit` frames); false when it never did.
    bool StepUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            this->eng->Step();
        }
        return done();
    }

    reflect::Registry registry;
    engine::SceneObject* scene = nullptr;
    CountView* countView = nullptr;
    MoneySkinsViewConfig* coinConfig = nullptr;
    ProgressSkinsViewConfig* starConfig = nullptr;
    ui::Canvas* canvas = nullptr;
    engine::SceneObject* managerObject = nullptr;
    KestruneTools::UI::Windows* manager = nullptr;
    FwRoot* root = nullptr;
    std::unique_ptr<testsupport::RecordingVibration> vibration;
    int vibrationsBefore_ = 0;
    std::function<void(FwRoot&)> configureRoot;
};

using FrameworkViewsTest = FrameworkViewsTestT<uitest::UiTest>;
using FrameworkPictureTest = FrameworkViewsTestT<uitest::DrawTest>;

}  // namespace fwviews
