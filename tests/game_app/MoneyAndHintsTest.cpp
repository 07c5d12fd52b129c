// Coins and hints on the game's real root: start values, the whole-coin reading of the balance,
// the change events, the hint clamps and every way a hint can be used.
#include "game/App/Money/BrodixMoneyController.h"
#include "game/App/Money/BrodixMoneyView.h"
#include "game/App/Money/BrodixTipsCountController.h"
#include "game/App/Money/RegisterMoneyTypes.h"
#include "game/Sewing/Config/GameConfig.h"
#include "tests/support/GameRootFixture.h"
#include "toolkit/ECSGame/ECSUtils.h"

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Brodix::BrodixMoneyController;
using Brodix::BrodixTipsCountController;

class MoneyAndHintsTest : public testsupport::GameRootTest {
protected:
    void SetUp() override {
        GameRootTest::SetUp();
        root = &CreateRoot();
        money = root->Get<BrodixMoneyController>();
        tips = root->Get<BrodixTipsCountController>();
        ASSERT_NE(money, nullptr);
        ASSERT_NE(tips, nullptr);
    }
    // A live config whose hints cost coins (price > 0) or are taken from the balance.
    void UseConfig(int hintPrice) {
        auto& config = engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
        config.hintPrice = hintPrice;
    }

    Brodix::BrodixRoot* root = nullptr;
    BrodixMoneyController* money = nullptr;
    BrodixTipsCountController* tips = nullptr;
};

TEST_F(MoneyAndHintsTest, FreshWorldHasNoCoinsAndThreeHints) {
    EXPECT_EQ(money->exactAmount(), 0.0);
    EXPECT_EQ(money->amount(), 0);
    EXPECT_EQ(BrodixTipsCountController::TipsCount(), 3);
    EXPECT_TRUE(BrodixTipsCountController::HasTips());
    EXPECT_FALSE(tips->TipUsedOnThisLevel);
    EXPECT_FALSE(BrodixTipsCountController::PayedHint());  // the shipped default price is -1
}

TEST_F(MoneyAndHintsTest, BalanceReadsAsWholeCoinsHalvesToEven) {
    struct Row {
        double balance;
        int amount;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Row& r : std::vector<Row>{{12.5, 12},
                                         {13.5, 14},
                                         {12.4, 12},
                                         {12.6, 13},
                                         {-0.5, 0},
                                         {-1.5, -2},
                                         {1e300, INT_MIN},
                                         {-1e300, INT_MIN},
                                         {nan, INT_MIN},
                                         {3e9, INT_MIN}}) {
        money->SetStartMoney(r.balance);
        EXPECT_EQ(money->amount(), r.amount) << r.balance;
    }
}

TEST_F(MoneyAndHintsTest, EveryChangeOfCoinsReportsTheNewAmount) {
    std::vector<int> seen;
    money->AmountChanged.Add([&](int a) { seen.push_back(a); });
    money->AddMoney(20.5, false);
    money->PayMoney(8, "test");
    money->DebugMultiply(3);
    money->PayMoney(100, "more than there is");  // callers check the balance, not the controller
    EXPECT_EQ(seen, (std::vector<int>{20, 12, 38, -62}));
    EXPECT_DOUBLE_EQ(money->exactAmount(), -62.5);
}

TEST_F(MoneyAndHintsTest, AddTipsClampsButReportsItsArgument) {
    struct Row {
        int before;
        int add;
        int after;
    };
    for (const Row& r : std::vector<Row>{{9999998, 5, 9999999},
                                         {1, -3, 0},
                                         {3, 2, 5},
                                         {0, INT_MIN, 0},
                                         {9999999, INT_MAX, 9999999}}) {
        tips->SetTipsCount(r.before);
        std::vector<int> seen;
        const auto h = tips->AmountChanged.Add([&](int c) { seen.push_back(c); });
        tips->AddTips(r.add);
        tips->AmountChanged.Remove(h);
        EXPECT_EQ(BrodixTipsCountController::TipsCount(), r.after) << r.before << " + " << r.add;
        EXPECT_EQ(seen, std::vector<int>{r.add});
    }
}

TEST_F(MoneyAndHintsTest, SetTipsCountIsUnclampedAndReportsTheDifference) {
    std::vector<int> seen;
    tips->AmountChanged.Add([&](int c) { seen.push_back(c); });
    tips->SetTipsCount(10);
    tips->SetTipsCount(-4);
    tips->SetTipsCount(INT_MAX);
    EXPECT_EQ(BrodixTipsCountController::TipsCount(), INT_MAX);
    // The last change does not fit an int: it is reported as the largest one.
    EXPECT_EQ(seen, (std::vector<int>{7, -14, INT_MAX}));
}

// Bookkeeping sums these changes: they must add up to the balance's movement exactly, also
// through the income multipliers, a debug multiply and the hint clamps.
TEST_F(MoneyAndHintsTest, BalanceChangesAddUpToTheMovedBalance) {
    std::vector<double> coins;
    money->BalanceChanged.Add([&](double c) { coins.push_back(c); });
    money->AddMultiplier(2, 60);
    money->AddMoney(10, true);        // credited twice over
    money->PayMoney(5, "test");
    money->DebugMultiply(3);          // 15 -> 45
    money->PayMoney(0, "nothing");    // no movement, no change raised
    EXPECT_EQ(coins, (std::vector<double>{20, -5, 30}));
    EXPECT_DOUBLE_EQ(money->exactAmount(), 45);

    struct Row {
        int before;
        int add;
        std::vector<int> changes;  // what moved, not what was asked
    };
    for (const Row& r : std::vector<Row>{{9999998, 5, {1}}, {1, -3, {-1}}, {0, -1, {}}, {3, 2, {2}}}) {
        tips->SetTipsCount(r.before);
        std::vector<int> seen;
        const auto h = tips->BalanceChanged.Add([&](int c) { seen.push_back(c); });
        tips->AddTips(r.add);
        tips->BalanceChanged.Remove(h);
        EXPECT_EQ(seen, r.changes) << r.before << " + " << r.add;
    }
    std::vector<int> set;
    tips->BalanceChanged.Add([&](int c) { set.push_back(c); });
    tips->SetTipsCount(10);
    tips->SetTipsCount(10);
    tips->SetTipsCount(4);
    EXPECT_EQ(set, (std::vector<int>{5, -6}));  // from the 5 the last row left
}

TEST_F(MoneyAndHintsTest, UseTipCases) {
    struct Row {
        const char* name;
        int hintPrice;
        bool force;
        int balance;
        bool answer;
        int balanceAfter;
    };
    const Row rows[] = {
        {"free hint from the balance", -1, false, 2, true, 1},
        {"free hint, none left", -1, false, 0, false, 0},
        {"forced use takes nothing", -1, true, 0, true, 0},
        {"forced use with hints left", -1, true, 2, true, 2},
        {"paid hint takes nothing", 40, false, 0, true, 0},
        {"paid hint with hints left", 40, false, 2, true, 2},
    };
    Brodix::GameConfig* config = nullptr;
    for (const Row& r : rows) {
        if (!config) {
            config = &engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
        }
        config->hintPrice = r.hintPrice;
        tips->SetTipsCount(r.balance);
        tips->TipUsedOnThisLevel = false;
        EXPECT_EQ(tips->UseTip(r.force), r.answer) << r.name;
        EXPECT_EQ(BrodixTipsCountController::TipsCount(), r.balanceAfter) << r.name;
        EXPECT_EQ(tips->TipUsedOnThisLevel, r.answer) << r.name;
    }
}

TEST_F(MoneyAndHintsTest, StartRecreatesAMissingHintBalanceFromTheConfig) {
    UseConfig(-1);
    Brodix::GameConfig::instance()->startHintsCount = 5;
    KestruneTools::ECSGame::ECSUtils::RemoveEntity(BrodixTipsCountController::Entity());
    EXPECT_EQ(BrodixTipsCountController::TipsCount(), 0);
    EXPECT_FALSE(BrodixTipsCountController::HasTips());
    tips->OnInited();  // as after loading a save written before the balance existed
    EXPECT_EQ(BrodixTipsCountController::TipsCount(), 5);
    tips->OnInited();  // a second start finds it and adds none
    EXPECT_EQ(ecs::World::Default().GetEntityManager().EntitiesWith(reflect::TypeOf<::TipsCount>()).size(), 1u);
}

TEST_F(MoneyAndHintsTest, CoinCounterJumpsToTheBalanceOnEachChange) {
    Brodix::RegisterMoneyTypes(reflect::Registry::Default());
    money->SetStartMoney(40);
    auto& view = engine::SceneObject::Create("Coins").AddComponent<Brodix::BrodixMoneyView>();
    Steps(1);  // before its first frame it shows the balance at once
    EXPECT_DOUBLE_EQ(view.shownValue, 40);
    money->AddMoney(1000, false);
    EXPECT_DOUBLE_EQ(view.shownValue, 1040);  // no rolling: at once, without a frame
    money->SetStartMoney(7);                  // a change that raises no event...
    Steps(5);
    EXPECT_DOUBLE_EQ(view.shownValue, 1040);  // ...is not followed frame by frame
    engine::DestroyImmediate(&view.gameObject());
    money->AddMoney(1, false);  // a destroyed counter is not called
    EXPECT_EQ(money->AmountChanged.count(), 0);
}

}  // namespace
