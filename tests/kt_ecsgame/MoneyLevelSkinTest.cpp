// The framework's money, locations/levels and skins controllers, driven by a real root.
#include "EcsGameFixture.h"

#include "platform/base/Random.h"
#include "platform/ecs/Markers.h"
#include "toolkit/ECSGame/DurableProcess.h"
#include "toolkit/ECSGame/GameRootT.h"
#include "toolkit/ECSGame/ILocationChanged.h"
#include "toolkit/ECSGame/ILocationLeave.h"
#include "toolkit/ECSGame/ILocationPlay.h"
#include "toolkit/ECSGame/IncomeMultiplier.h"
#include "toolkit/ECSGame/LevelBasedController.h"
#include "toolkit/ECSGame/LocationsViewController.h"
#include "toolkit/ECSGame/MoneyLevelSkinTypes.h"
#include "toolkit/ECSGame/MoneySkinController.h"
#include "toolkit/ECSGame/MoneySkinsViewConfig.h"
#include "toolkit/ECSGame/PlayerController.h"
#include "toolkit/ECSGame/PlayerMoneyController.h"
#include "toolkit/ECSGame/ProgressSkinController.h"
#include "toolkit/ECSGame/ProgressSkinsViewConfig.h"
#include "toolkit/core/Time/GameTime.h"

#include <boost/describe/class.hpp>

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace fwtest {

using namespace KestruneTools::ECSGame;
using namespace KestruneTools::ECSGame::Locations;
using namespace KestruneTools::ECSGame::Player;
using namespace KestruneTools::ECSGame::Player::Money;

// One list for controllers, views and scene components, so that the order between these groups
// shows as well.
inline std::vector<std::string>& Heard() {
    static std::vector<std::string> log;
    return log;
}

class MoneyController : public PlayerMoneyController {};

class LevelsController : public LevelBasedController {
public:
    // Holds win first and lose second; a test sets it to decide what the next poll of the level
    // finds.
    std::pair<bool, bool> result{false, false};
    int winStarsCount() const override { return 3; }
    int levelWinMoney() const override { return 50; }
    std::pair<bool, bool> CheckWinLose() override { return result; }
    void OnWin() override { Heard().push_back("OnWin"); }
    void OnLose() override { Heard().push_back("OnLose"); }
};

// A controller that hears every location notification.
class Listener : public Controller, public ILocationSet, public ILocationChanged, public ILocationPlay, public ILocationLeave {
public:
    void OnLocationSet(int i) override { Heard().push_back("set " + std::to_string(i)); }
    void OnLocationChanged(int i) override { Heard().push_back("changed " + std::to_string(i)); }
    void OnLocationPlay() override { Heard().push_back("play"); }
    void OnLocationLeave() override { Heard().push_back("leave"); }
};

// Does not implement ILocationChanged, so a location change gives a "view set" entry but never a
// "view changed" one.
class ListeningView : public ViewController<ListeningView>, public ILocationSet, public ILocationPlay, public ILocationLeave {
public:
    void OnLocationSet(int i) override { Heard().push_back("view set " + std::to_string(i)); }
    void OnLocationPlay() override { Heard().push_back("view play"); }
    void OnLocationLeave() override { Heard().push_back("view leave"); }
};

// A plain component in the scene, neither controller nor view. It hears play and leave only, so no
// "scene set" entry can appear.
class SceneListener : public engine::Component, public ILocationPlay, public ILocationLeave {
public:
    void OnLocationPlay() override { Heard().push_back("scene play"); }
    void OnLocationLeave() override { Heard().push_back("scene leave"); }
};

class LevelsView : public LocationsView {
public:
    // Can be changed while a test runs, to alter how many designed locations there are.
    int count = 10;
    int locationsCount() const override { return count; }
};

class CoinSkins : public MoneySkinController {
public:
    // Gives 0, 200, 400, 800 and so on. The buying test pays 200 with one skin unlocked and 400
    // with two, so the price grows with the number of skins owned, not with the skin that is
    // drawn.
    int GetSkinPrice(int n) const override { return n == 0 ? 0 : 200 << (n - 1); }
};

class StarSkins : public ProgressSkinController {
public:
    int perLevel = 30;
    int perAd = 0;
    int GetPercentsPerLevel() override { return perLevel; }
    int GetPercentsPerAd() override { return perAd; }
};

class FwRoot : public GameRootT<FwRoot> {
public:
    MoneyController* money = nullptr;
    LevelsController* levels = nullptr;
    CoinSkins* coinSkins = nullptr;
    StarSkins* starSkins = nullptr;
};
// Lists the pointers for GameRootT to fill; one missing here would stay null in every test.
BOOST_DESCRIBE_STRUCT(FwRoot, (), (money, levels, coinSkins, starSkins))

class FrameworkControllersTest : public ecsgametest::EcsGameTest {
protected:
    void RegisterTypes(reflect::Registry& reg) override {
        RegisterECSGameTypes(reg);
        RegisterMoneyLevelSkinTypes(reg);
        reg.Class<MoneyController>("Test.MoneyController").Base<PlayerMoneyController>();
        reg.Class<LevelsController>("Test.LevelsController").Base<LevelBasedController>();
        reg.Class<Listener>("Test.Listener").Base<Controller>();
        reg.Class<CoinSkins>("Test.CoinSkins").Base<MoneySkinController>();
        reg.Class<StarSkins>("Test.StarSkins").Base<ProgressSkinController>();
        RegisterViewController<ListeningView>(reg, "Test.ListeningView").Implements<ILocationSet>();
    }
    // Skin configs: true = unlocked from the start.
    FwRoot& Start(std::vector<bool> coins = {true, false, false}, std::vector<bool> stars = {true, false, false}) {
        // The locations view and both skin configs have to exist before the root, because a fresh
        // world builds its skin lists from the configs while the root is being created.
        engine::SceneObject& scene = engine::SceneObject::Create("Scene");
        view = &scene.AddComponent<LevelsView>();
        auto& coinConfig = scene.AddComponent<MoneySkinsViewConfig>();
        for (bool u : coins) coinConfig.items.emplace_back().startUnlocked = u;
        auto& starConfig = scene.AddComponent<ProgressSkinsViewConfig>();
        for (bool u : stars) starConfig.items.emplace_back().startUnlocked = u;
        sceneListener = &scene.AddComponent<SceneListener>();
        FwRoot& r = CreateRoot<FwRoot>([](FwRoot& root) { root.runningType = GameRunningType::Auto; });
        // Creating the root may already notify listeners; clearing here leaves a test only with
        // what it causes itself.
        Heard().clear();
        return r;
    }
    // Runs one frame with a chosen delta directly on the root, without stepping the engine.
    static void Frame(FwRoot& r, float dt) { r.UpdatePlayerLoop(dt); }

    // Both are set by Start() and belong to the scene object, so they are null before it and
    // replaced when a test calls it again.
    LevelsView* view = nullptr;
    SceneListener* sceneListener = nullptr;
};

// ---- money

TEST_F(FrameworkControllersTest, MoneyAddPayAndDebugMultiply) {
    FwRoot& r = Start();
    MoneyController& m = *r.money;
    ASSERT_EQ(PlayerMoneyController::instance(), &m);
    EXPECT_EQ(m.amount(), 0);
    std::vector<std::tuple<double, double, std::string>> spent;
    // The listener gets the price, the balance before paying and the reason.
    m.onMoneySpent.Add([&](double pay, double before, const std::string& why) { spent.emplace_back(pay, before, why); });
    m.AddMoney(20, false);
    m.PayMoney(30, "skin");
    // Paying does not check the balance: 20 - 30 leaves -10. Callers have to ask first whether
    // there is enough money.
    EXPECT_EQ(m.amount(), -10);
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0], std::make_tuple(30.0, 20.0, std::string("skin")));

    // A balance of zero or less becomes 1 whatever the multiplier, so that repeated multiplying
    // can get off the ground; a positive one is simply multiplied, 5 * 10 = 50.
    const struct {
        double balance, multiplier, result;
    } cases[] = {{0, 10, 1}, {5, 10, 50}, {-3, 10, 1}};
    for (const auto& c : cases) {
        m.SetStartMoney(c.balance);
        m.DebugMultiply(c.multiplier);
        EXPECT_EQ(m.amount(), c.result) << c.balance;
    }
}

TEST_F(FrameworkControllersTest, RunningMultipliersScaleAddedMoneyUntilTheyExpire) {
    FwRoot& r = Start();
    MoneyController& m = *r.money;
    m.AddMultiplier(2, 100);
    const ecs::Entity three = m.AddMultiplier(3, 50);
    EXPECT_TRUE(ECSUtils::GetComponentData<DurableProcess>(three).ticksOffline);
    // Only the change in size is compared, because the session history is static and may already
    // hold entries.
    const auto history = PlayerMoneyController::currSessionHistory().size();
    m.AddMoney(10, false);
    // Running multipliers combine by multiplication: 10 * 2 * 3 = 60.
    EXPECT_EQ(m.amount(), 60);
    // With false as second argument the money is added but leaves no entry in the session history.
    EXPECT_EQ(PlayerMoneyController::currSessionHistory().size(), history);
    // The pair holds the combined multiplier and the shortest time left, here 50 of 50 and 100.
    EXPECT_EQ(m.GetIncomeMultiplierDuration(), std::make_pair(6.0, 50.0f));

    // Ends the triple multiplier by hand. No frame runs before the next AddMoney, so that call
    // itself has to notice the expiry, leave the multiplier out and destroy its entity: 60 + 10 *
    // 2 = 80.
    ECSUtils::ModifyComponent<DurableProcess>(three, [](DurableProcess& p) { p.elapsed = 50; });
    m.AddMoney(10, true);
    EXPECT_EQ(m.amount(), 80);
    EXPECT_FALSE(ECSUtils::Exists(three));
    EXPECT_EQ(ECSUtils::GetAllEntitiesWith<IncomeMultiplier>().size(), 1u);
    // The history stores the amount after multiplying, 20, not the 10 passed in.
    EXPECT_EQ(PlayerMoneyController::currSessionHistory().back().amount, 20);
}

TEST_F(FrameworkControllersTest, IncomeEstimateFromSeededHistory) {
    FwRoot& r = Start();
    MoneyController& m = *r.money;
    m.SetStartMoney(300);
    // Called again by hand so that the history is seeded from the new balance: 300 is split into
    // three entries of 100, dated 0, 10 and 20 seconds back, newest first.
    m.OnInited();
    const auto& history = PlayerMoneyController::currSessionHistory();
    ASSERT_EQ(history.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(history[i].amount, 100);
        EXPECT_FLOAT_EQ(KestruneTools::GameTime::time() - history[i].time, 10.0f * i);
    }
    // A fresh world computes at once, then every 10 seconds of game time.
    m.deltaTime = 0.5f;
    m.OnUpdate();
    EXPECT_EQ(m.income(), 800);
    EXPECT_FLOAT_EQ(PlayerMoneyController::GetData().remainingToUpdate, 10);
    // Recorded income does not show at once: the estimate stays at 800 while the countdown runs,
    // which this update only lowers from 10 to 9.5.
    m.AddMoney(1000, true);
    m.OnUpdate();
    EXPECT_EQ(m.income(), 800);
    EXPECT_FLOAT_EQ(PlayerMoneyController::GetData().remainingToUpdate, 9.5f);
}

TEST_F(FrameworkControllersTest, MoneyNeedsExactlyOnePlayer) {
    FwRoot& r = Start();
    // The root's world already has its player, so this makes a second one, and both adding money
    // and reading the data throw instead of picking one of the two.
    ECSUtils::CreateEntity(IsPlayer{});
    EXPECT_THROW(r.money->AddMoney(1, false), std::runtime_error);
    EXPECT_THROW(PlayerMoneyController::GetData(), std::runtime_error);
}

// ---- locations and levels

TEST_F(FrameworkControllersTest, EndlessLevelsPickTemplatesByHash) {
    // The expected templates are fixed values: a change to the hash would give existing players
    // different levels after the designed ones run out.
    const struct {
        int count;
        std::vector<int> templates;  // for levels count, count+1, ...
    } cases[] = {{10, {8, 3, 6, 9, 2, 7}}, {50, {0, 3, 40, 25, 12, 27}}};
    for (const auto& c : cases) {
        // Designed levels map to themselves; the hash only starts at index count.
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(LevelBasedController::TemplateIndFor(i, c.count, 12354), i);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(LevelBasedController::TemplateIndFor(c.count + k, c.count, 12354), c.templates[k]) << c.count << "+" << k;
    }
    for (int i : {0, 1, 7, 1000}) {
        EXPECT_EQ(LevelBasedController::TemplateIndFor(i, 1, 12354), 0);
        EXPECT_EQ(LevelBasedController::TemplateIndFor(i, -1, 12354), 0);
        EXPECT_EQ(LevelBasedController::TemplateIndFor(i, 0, 12354), i);  // no template: no division
    }
    // The largest int must still give a usable index, so the calculation may not end up negative.
    EXPECT_GE(LevelBasedController::TemplateIndFor(2147483647, 7, 12354), 0);

    FwRoot& r = Start();
    view->count = 0;
    // Has to exist before the call below, or the error would not be captured.
    engine::LogCapture log;
    EXPECT_EQ(r.levels->GetTemplateInd(5), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no designed template"));
    view->count = 10;
    EXPECT_EQ(r.levels->currSourceLocationInd(), 0);
}

TEST_F(FrameworkControllersTest, FreshWorldStartsInTheMenuAtLocationZero) {
    FwRoot& r = Start();
    EXPECT_EQ(LocationsController::currLocationInd(), 0);
    EXPECT_EQ(WinnableLocationsController::state(), Level::State::inMenu);
    EXPECT_EQ(WinnableLocationsController::levelsPlayed(), 0);
    EXPECT_FALSE(r.levels->isMaxLocation());
    EXPECT_EQ(r.levels->multiplier(), 1);
}

TEST_F(FrameworkControllersTest, LocationNotificationsReachControllersThenViews) {
    FwRoot& r = Start();
    // Writing the data directly notifies nobody, so the entries below come from RestartLocation
    // alone. It announces the location as set, not as changed, because the index stays the same.
    ECSUtils::ModifyComponent<LocationsData>(LocationsController::e(), [](LocationsData& d) { d.currLocationInd = 4; });
    r.levels->RestartLocation();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"set 4", "view set 4"}));
    Heard().clear();
    r.levels->HideLocations();
    // Hiding uses -1 as the index. Controllers and views all hear "set" before anyone hears
    // "changed".
    EXPECT_EQ(Heard(), (std::vector<std::string>{"set -1", "view set -1", "changed -1"}));
    EXPECT_EQ(LocationsController::currLocationInd(), -1);
}

TEST_F(FrameworkControllersTest, LevelStateMachine) {
    FwRoot& r = Start();
    LevelsController& l = *r.levels;
    using S = Level::State;
    // One operation with the state, the running total of levels played and the notifications
    // expected after it.
    struct Step {
        const char* op;
        S state;
        int played;
        std::vector<std::string> heard;
    };
    // The rows share one world, so each starts in the state the row before left, and their order
    // matters. The total rises with each win and each loss, and continuing does not take a loss
    // back: lose, continue, lose counts 3 and then 4.
    const Step steps[] = {
        {"lose", S::inMenu, 0, {}},                // only while playing
        {"continue", S::inMenu, 0, {}},            // only after a loss
        {"menu", S::inMenu, 0, {}},                // already in the menu: no leave
        {"change", S::inMenu, 0, {}},              // a level has not ended
        {"win", S::win, 1, {"OnWin"}},             // a win from the menu counts
        {"win", S::win, 2, {"OnWin"}},             // and so does a second one
        {"menu", S::inMenu, 2, {"leave", "view leave", "scene leave"}},
        {"play", S::playing, 2, {"play", "view play", "scene play"}},
        {"play", S::playing, 2, {}},
        {"change", S::playing, 2, {}},
        {"lose", S::lose, 3, {"OnLose"}},
        {"continue", S::playing, 3, {}},
        {"lose", S::lose, 4, {"OnLose"}},
        {"change", S::lose, 4, {"set 1", "view set 1", "changed 1"}},
    };
    for (const Step& s : steps) {
        // Each row is compared with its own notifications only.
        Heard().clear();
        const std::string op = s.op;
        if (op == "win") l.DoWin();
        else if (op == "lose") l.DoLose();
        else if (op == "continue") l.ContinueAfterLose();
        else if (op == "menu") l.GoToMenu();
        else if (op == "play") l.Play();
        else if (op == "change") {
            // ChangeLocation returns true only when it really moved, which is in the rows that
            // expect notifications.
            EXPECT_EQ(l.ChangeLocation(), !s.heard.empty()) << op;
        }
        EXPECT_EQ(WinnableLocationsController::state(), s.state) << op;
        EXPECT_EQ(WinnableLocationsController::levelsPlayed(), s.played) << op;
        EXPECT_EQ(Heard(), s.heard) << op;
    }
    // Of the three tries to change location, only the last one, after a loss, moved on from 0.
    EXPECT_EQ(LocationsController::currLocationInd(), 1);
}

TEST_F(FrameworkControllersTest, PollingEndsAPlayedLevel) {
    FwRoot& r = Start();
    LevelsController& l = *r.levels;
    // If a poll reports win and lose together, the loss takes precedence.
    const struct {
        std::pair<bool, bool> result;
        Level::State after;
    } cases[] = {{{false, false}, Level::State::playing},
                 {{true, false}, Level::State::win},
                 {{false, true}, Level::State::lose},
                 {{true, true}, Level::State::lose}};
    for (const auto& c : cases) {
        // Brings the level back from whatever state the case before ended in, since Play has to
        // start from the menu here. No frame runs until the new result is set, so the old flags
        // are not polled again.
        l.GoToMenu();
        l.Play();
        l.result = c.result;
        Frame(r, 0.1f);
        EXPECT_EQ(WinnableLocationsController::state(), c.after);
    }
}

// ---- skins

TEST_F(FrameworkControllersTest, FreshSkinListsFollowTheirConfigs) {
    FwRoot& r = Start({true, false, false}, {true, false, false});
    // The element type is spelled out because the two pointers have different classes and no
    // common type could be deduced.
    for (SkinsController* s : std::initializer_list<SkinsController*>{r.coinSkins, r.starSkins}) {
        EXPECT_EQ(ECSUtils::ToList(s->skins()).size(), 3u);
        EXPECT_FALSE(s->IsLocked(0));
        EXPECT_TRUE(s->IsLocked(1));
        EXPECT_TRUE(s->IsLocked(2));
        EXPECT_EQ(s->activeSkinInd(), 0);
        EXPECT_EQ(s->unlockedSkinsCount(), 1);
        EXPECT_EQ(s->updateEvery(), 2);
        // Three skins have indices 0 to 2; one past the end throws instead of counting as locked.
        EXPECT_THROW(s->IsLocked(3), ecs::EcsError);
    }
    // Progress goes to the first locked skin, index 1 in this config.
    EXPECT_EQ(r.starSkins->skinIndToUnlock(), 1);
    EXPECT_EQ(r.starSkins->percents(), 0);
}

TEST_F(FrameworkControllersTest, BuyingAMoneySkin) {
    FwRoot& r = Start({true, false, false, false}, {true});
    CoinSkins& skins = *r.coinSkins;
    // A fixed seed makes the draws below the same in every run.
    engine::Random::Seed(7);
    skins.BuyRandomSkin();  // price 200, no money: nothing
    EXPECT_EQ(skins.unlockedSkinsCount(), 1);
    // Enough for exactly two purchases: 650 - 200 - 400 leaves 50.
    r.money->SetStartMoney(650);
    std::vector<int> bought;
    for (int price : {200, 400}) {
        EXPECT_TRUE(skins.buySkinAvailable());
        const double before = r.money->amount();
        skins.BuyRandomSkin();
        EXPECT_EQ(r.money->amount(), before - price);
        // A bought skin becomes the active one at once, which is how the test learns what was
        // drawn.
        bought.push_back(skins.activeSkinInd());
        EXPECT_FALSE(skins.IsLocked(bought.back()));
    }
    EXPECT_NE(bought[0], bought[1]);
    EXPECT_FALSE(skins.enoughMoney());  // 50 left, 800 asked
    skins.BuyRandomSkin();
    EXPECT_EQ(skins.unlockedSkinsCount(), 3);

    // Every locked skin can come up.
    std::vector<int> picks(4, 0);
    for (int i = 0; i < 300; ++i) {
        // Locks every skin but the first again, so each round offers the same three skins at the
        // price of 200, well within the 1000 set below.
        for (int k = 1; k < 4; ++k) ECSUtils::ModifyItem(skins.skins(), k, [](Skin& s) { s.locked = true; });
        r.money->SetStartMoney(1000);
        skins.BuyRandomSkin();
        ++picks[skins.activeSkinInd()];
    }
    EXPECT_EQ(picks[0], 0);
    // An even draw would give each skin about 100 of the 300 rounds; 60 leaves room for chance.
    for (int k = 1; k < 4; ++k) EXPECT_GT(picks[k], 60) << k;
}

TEST_F(FrameworkControllersTest, ProgressSkinTakenOrDeclined) {
    // After either answer the search for the next locked skin starts behind the current one and
    // wraps around. In the first row skin 2 is taken and the search wraps to 0. In the third row
    // skin 2 is declined and is the only one locked, so the search comes back to 2 itself.
    const struct {
        std::vector<bool> unlocked;
        int toUnlock;
        bool take;
        std::vector<bool> lockedAfter;
        int active, next;
    } cases[] = {
        {{false, true, false}, 2, true, {true, false, false}, 2, 0},
        {{false, true, false}, 2, false, {true, false, true}, 0, 0},
        {{true, true, false}, 2, false, {false, false, true}, 0, 2},
        // A damaged save pointing past the list: the search starts again at the first skin.
        {{false, true, false}, INT32_MAX, false, {true, false, true}, 0, 0},
    };
    for (const auto& c : cases) {
        // Each case gets an empty world and a new engine, so the root and scene of the case before
        // do not carry over; the type registry from SetUp is used again.
        ecs::World::DisposeDefault();
        eng = std::make_unique<engine::Engine>();
        FwRoot& r = Start({true}, c.unlocked);
        StarSkins& s = *r.starSkins;
        // Overrides the index the fresh world chose, so that the case controls which skin is being
        // earned.
        ECSUtils::ModifyComponent<ProgressSkin>(s.entity(), [&](ProgressSkin& p) { p.skinIndToUnlock = c.toUnlock; });
        s.GiveProgress(99);
        s.UnlockOrLooseSkin(c.take);  // below 100: nothing
        EXPECT_EQ(s.percents(), 99);
        // 99 + 21 = 120 passes the limit; the percents may exceed 100, but the reported progress
        // is capped at 1.
        s.GiveProgress(21);
        EXPECT_EQ(s.GetProgress(c.toUnlock), 1.0f);
        s.UnlockOrLooseSkin(c.take);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.IsLocked(i), c.lockedAfter[i]) << i;
        // Taking the skin makes it active, while declining leaves the active index alone, here at
        // 0. Either answer resets the percents to 0.
        EXPECT_EQ(s.activeSkinInd(), c.active);
        EXPECT_EQ(s.percents(), 0);
        EXPECT_EQ(s.skinIndToUnlock(), c.next);
    }
}

TEST_F(FrameworkControllersTest, ProgressGainsAndTheEndOfTheList) {
    FwRoot& r = Start({true}, {true, false, true});
    StarSkins& s = *r.starSkins;
    // Both rows fit four times the level gain plus the ad gain: 4 * 30 + 0 = 120 and 4 * 25 + 2 =
    // 102.
    const struct {
        int perLevel, perAd, gain;
    } ads[] = {{30, 0, 120}, {25, 2, 102}};
    for (const auto& a : ads) {
        s.perLevel = a.perLevel;
        s.perAd = a.perAd;
        // Progress adds up over the rows, so only the difference is compared.
        const int before = s.percents();
        s.GiveAdProgress();
        EXPECT_EQ(s.percents() - before, a.gain);
    }
    s.GiveWinProgress();
    // 120 + 102 from the ads plus 25 for the win, as perLevel still has the value of the last row.
    EXPECT_EQ(s.percents(), 247);
    EXPECT_EQ(s.progress(), 1.0f);
    EXPECT_EQ(s.GetProgress(0), 1.0f);
    s.UnlockOrLooseSkin(true);
    EXPECT_FALSE(s.anySkinLocked());
    // Skin 1 was the only locked one, so after taking it there is nothing left to earn, which is
    // marked by -1.
    EXPECT_EQ(s.skinIndToUnlock(), -1);
    // No skin left: progress still grows, taking it addresses no skin.
    s.GiveProgress(150);
    EXPECT_NO_THROW(s.UnlockOrLooseSkin(true));
    EXPECT_EQ(s.percents(), 0);
    // Still the skin taken before; the second call changed no skin and only reset the percents.
    EXPECT_EQ(s.activeSkinInd(), 1);
}

}  // namespace fwtest
