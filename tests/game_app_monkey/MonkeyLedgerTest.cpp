// The monkey's books on the game's real root: what the ledger records from the coins and hints
// controllers, and the balances read back from the save file on disk.
#include "game/App/Monkey/LogErrorCounter.h"
#include "game/App/Monkey/MonkeyLedger.h"
#include "game/App/Monkey/SavedBalances.h"
#include "platform/engine/Scene/Object.h"
#include "tests/support/GameRootFixture.h"
#include "toolkit/ECSGame/SaveFront.h"

#include <fstream>

namespace {

using Brodix::BrodixMoneyController;
using Brodix::BrodixTipsCountController;
using Brodix::MonkeyLedger;
using Brodix::SavedBalances;
using KestruneTools::ECSGame::SaveFront;

// Runs the ledger against the real coins and hints controllers of a freshly created root. A ledger
// takes the balances at Follow as its start, then adds up credits and costs from the controllers'
// notifications, so start plus credits minus costs can be compared with the live balance. Its
// handlers are tied to the owner object and end with it. The save tests go through the disk
// instead, and the log counter's test stands apart and needs no root.
class MonkeyLedgerTest : public testsupport::GameRootTest {
protected:
    void SetUp() override {
        GameRootTest::SetUp();
        root = &CreateRoot();
        money = root->Get<BrodixMoneyController>();
        tips = root->Get<BrodixTipsCountController>();
        ASSERT_NE(money, nullptr);
        ASSERT_NE(tips, nullptr);
        owner = engine::SceneObject::Create("LedgerOwner");
    }
    Brodix::BrodixRoot* root = nullptr;
    BrodixMoneyController* money = nullptr;
    BrodixTipsCountController* tips = nullptr;
    engine::Ref<engine::SceneObject> owner;
};

TEST_F(MonkeyLedgerTest, RecordsEveryCreditAndCostFromTheStartBalances) {
    // Credited before Follow, so these 40 coins belong to the start balance and not to the
    // credits.
    money->AddMoney(40, false);
    MonkeyLedger ledger;
    ledger.Follow(owner, money, tips);
    ledger.Follow(owner, money, tips);  // the same controllers: no second subscription
    EXPECT_TRUE(ledger.started());
    EXPECT_EQ(ledger.coins().start, 40);
    // A fresh root holds 3 hints, which the hint sums below build on.
    EXPECT_EQ(ledger.hints().start, 3);

    money->AddMoney(50, true);
    money->PayMoney(15, "restart");
    money->AddMoney(4, false);
    tips->AddTips(5);
    ASSERT_TRUE(tips->UseTip(false));
    tips->AddTips(-20);  // clamped at 0: only the 7 held are a cost

    // 50 + 4 in two credits and one cost of 15, so 40 + 54 - 15 = 79 is expected.
    EXPECT_EQ(ledger.coins().credits, 54);
    EXPECT_EQ(ledger.coins().creditCount, 2);
    EXPECT_EQ(ledger.coins().costs, 15);
    EXPECT_EQ(ledger.coins().costCount, 1);
    EXPECT_EQ(ledger.coins().expected(), 79);
    EXPECT_EQ(ledger.hints().credits, 5);
    // One hint used plus the 7 left after it (3 + 5 - 1), so 3 + 5 - 8 = 0.
    EXPECT_EQ(ledger.hints().costs, 8);
    EXPECT_EQ(ledger.hints().expected(), 0);
    EXPECT_TRUE(ledger.CoinsBalanced(money->exactAmount()));
    EXPECT_TRUE(ledger.HintsBalanced(BrodixTipsCountController::TipsCount()));
    // One coin too many already counts as unbalanced: the comparison has no tolerance that wide.
    EXPECT_FALSE(ledger.CoinsBalanced(80));
    EXPECT_FALSE(ledger.HintsBalanced(1));

    // Handlers bound to a destroyed owner stop recording.
    engine::DestroyImmediate(owner.get());
    // The controller lives on and still takes the credit, but the ledger's total must stay at 54.
    money->AddMoney(10, false);
    EXPECT_EQ(ledger.coins().credits, 54);
}

TEST_F(MonkeyLedgerTest, ReadsTheBalancesBackFromTheSaveFile) {
    // A fractional amount shows that the file keeps coins unrounded. 123.5 has an exact binary
    // form, so the plain equality below is sound.
    money->AddMoney(123.5, false);
    tips->SetTipsCount(17);
    ASSERT_TRUE(SaveFront::SaveWorld());
    money->AddMoney(1000, false);  // after the save: the file, not the live world, is read
    std::string error;
    const auto saved = SavedBalances::Read(SaveFront::path(), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->coins, 123.5);
    EXPECT_EQ(saved->hints, 17);
}

TEST_F(MonkeyLedgerTest, AMissingOrBrokenSaveIsReportedNotRead) {
    std::string error;
    EXPECT_FALSE(SavedBalances::Read(dataDir / "none.dat", error));
    EXPECT_NE(error, "");
    const auto broken = dataDir / "broken.dat";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Read opens the file.
    std::ofstream(broken) << "not a save at all";
    // Emptied so that the message of the first failure can't satisfy the second check.
    error.clear();
    EXPECT_FALSE(SavedBalances::Read(broken, error));
    EXPECT_NE(error, "");
}

TEST(LogErrorCounterTest, CountsErrorsOnlyWhileItLives) {
    engine::Log::SetEcho(false);
    engine::Log::Error("before");
    {
        Brodix::LogErrorCounter counter;
        engine::Log::Info("not an error");
        // Two more errors than the counter keeps. With the DevError the count reaches kKept + 3,
        // while first() stays at kKept entries and begins with the oldest.
        for (int i = 0; i < Brodix::LogErrorCounter::kKept + 2; ++i) engine::Log::Error("error {0}", i);
        engine::Log::DevError("a developer's error counts too");
        EXPECT_EQ(counter.count(), Brodix::LogErrorCounter::kKept + 3);
        ASSERT_EQ(static_cast<int>(counter.first().size()), Brodix::LogErrorCounter::kKept);
        EXPECT_EQ(counter.first().front(), "error 0");
    }
    engine::Log::Error("after");  // no listener left behind
}

}  // namespace
