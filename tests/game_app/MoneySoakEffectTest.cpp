// The shipped coin payout on the game's real root: how each payout's amount is spread over
// its coins, when the coins land, and a payout started while another runs.
#include "tests/game_app/WinWindowFixture.h"
#include "tests/support/ErrorLog.h"

#include <numeric>
#include <vector>

namespace {

// Tests start a payout with Explode, move game time on with RunSeconds and compare the balance
// read by Coins with what should have landed by then. Finished is not raised inside the Explode
// call that starts the payout, so a handler added right after the call still hears it. The tests
// lean on one timetable: the first coin lands about 1.4 s after the start and the fifteenth about
// 2.24 s, so a run of 3 s covers a whole payout.
class MoneySoakEffectTest : public winwindowtest::WinWindowTest {
protected:
    // Credits of each landing in order, read from the balance at each CoinDisposed (raised
    // before the coin's credit) and at Finished.
    struct Recording {
        // Fifteen coins give sixteen readings, one before each credit and one at Finished, so
        // Credits yields fifteen differences and the last coin's share is not lost.
        std::vector<int> balances;
        int finished = 0;
        int reachedAtFinish = -1;
        float finishedAt = -1;
        std::vector<int> Credits() const {
            std::vector<int> out;
            for (std::size_t i = 1; i < balances.size(); ++i) out.push_back(balances[i] - balances[i - 1]);
            return out;
        }
    };
    // The handlers keep a reference to r, so they must be cleared before r goes out of scope.
    void Record(Recording& r) {
        effect->CoinDisposed.Add([this, &r] { r.balances.push_back(Coins()); });
        effect->Finished.Add([this, &r] {
            r.balances.push_back(Coins());
            ++r.finished;
            r.reachedAtFinish = effect->coinsReached;
            r.finishedAt = engine::Time::time();
        });
    }
};

TEST_F(MoneySoakEffectTest, CreditsAddUpToTheAmountCoinByCoin) {
    struct Row {
        int amount;
        std::vector<int> credits;
    };
    auto repeat = [](int n, int v) { return std::vector<int>(static_cast<std::size_t>(n), v); };
    auto join = [](std::vector<std::vector<int>> parts) {
        std::vector<int> out;
        for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // The share is rounded up: 50 over 15 coins is 3.33, so twelve coins pay 4, the thirteenth
    // pays the remaining 2 and two pay nothing. For 500 fourteen coins pay 34, making 476, and the
    // last pays 24.
    for (const Row& row : std::vector<Row>{{50, join({repeat(12, 4), {2}, repeat(2, 0)})},
                                           {500, join({repeat(14, 34), {24}})},
                                           {1, join({{1}, repeat(14, 0)})},
                                           {0, repeat(15, 0)},
                                           {15, repeat(15, 1)}}) {
        const int before = Coins();
        Recording r;
        Record(r);
        effect->Explode(row.amount);
        const float start = engine::Time::time();
        RunSeconds(3.0f);
        ASSERT_EQ(r.finished, 1) << row.amount;
        EXPECT_EQ(r.reachedAtFinish, 15) << "Finished waits for every coin, " << row.amount;
        EXPECT_EQ(r.Credits(), row.credits) << row.amount;
        EXPECT_EQ(Coins() - before, row.amount);
        for (int b : r.balances) EXPECT_LE(b - before, row.amount) << "never past the amount";
        // 0.8 s before the first flight, 14 departures 0.06 s apart, 0.6 s of flight.
        EXPECT_NEAR(r.finishedAt - start, 0.8f + 14 * 0.06f + 0.6f, 0.05f) << row.amount;
        EXPECT_FALSE(effect->gameObject().activeSelf());
        effect->CoinDisposed.Clear();
        effect->Finished.Clear();
    }
}

TEST_F(MoneySoakEffectTest, CoinsBurstOutThenFlyToTheCounter) {
    effect->Explode(30);
    // Half a second is after the burst but before the first flight at 0.8 s, so the coins are
    // spread out and none has landed.
    RunSeconds(0.5f);
    ASSERT_EQ(effect->_coins.size(), 15u);
    const glm::vec3 centre = effect->transform().position();
    for (const auto& coin : effect->_coins) {
        ASSERT_TRUE(coin && coin->gameObject().activeSelf());
        const float d = glm::length(glm::vec2(coin->position() - centre));
        EXPECT_GE(d, 99.0f);
        EXPECT_LE(d, 601.0f);
    }
    EXPECT_EQ(effect->coinsReached, 0);
    RunSeconds(2.0f);
    EXPECT_EQ(effect->coinsReached, 15);
    for (const auto& coin : effect->_coins) EXPECT_FALSE(coin->gameObject().activeSelf());
}

TEST_F(MoneySoakEffectTest, APayoutStartedWhileAnotherRunsCreditsBothAndFinishesBoth) {
    int firstFinished = 0, secondFinished = 0;
    effect->Explode(50);
    effect->Finished.Add([&] { ++firstFinished; });
    // Landings begin at 1.4 s and follow every 0.06 s, so about four coins have paid 4 each,
    // roughly 16 of the 50.
    RunSeconds(1.6f);  // some coins of the first have landed
    EXPECT_GT(Coins(), 0);
    EXPECT_LT(Coins(), 50);
    effect->Explode(500);
    EXPECT_EQ(firstFinished, 1) << "the first payout is completed at once";
    EXPECT_EQ(Coins(), 50);
    effect->Finished.Clear();
    effect->Finished.Add([&] { ++secondFinished; });
    RunSeconds(3.0f);
    EXPECT_EQ(firstFinished, 1);
    EXPECT_EQ(secondFinished, 1);
    EXPECT_EQ(Coins(), 550);
}

TEST_F(MoneySoakEffectTest, APayoutStartedFromALandingCoinStillCreditsBoth) {
    int finished = 0;
    bool started = false;
    effect->Explode(50);
    effect->Finished.Add([&] { ++finished; });
    effect->CoinDisposed.Add([&] {
        // The second payout's coins raise CoinDisposed too; without this flag each would start
        // another payout.
        if (started) return;
        started = true;
        effect->Explode(100);
    });
    RunSeconds(4.0f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Coins(), 150);
}

TEST_F(MoneySoakEffectTest, PausedGamePausesThePayout) {
    effect->Explode(50);
    RunSeconds(1.0f);
    // At 1.0 s coins are flying but none is due before 1.4 s, so a payout that ignored the time
    // scale would land them during the pause.
    const int landed = effect->coinsReached;
    engine::Time::SetTimeScale(0);
    RunSeconds(3.0f);
    EXPECT_EQ(effect->coinsReached, landed);
    engine::Time::SetTimeScale(1);
    RunSeconds(3.0f);
    EXPECT_EQ(Coins(), 50);
}

TEST_F(MoneySoakEffectTest, ANegativeAmountIsLoggedAndPaysNothing) {
    int finished = 0;
    testsupport::ErrorLog errors;
    effect->Explode(-40);
    effect->Finished.Add([&] { ++finished; });
    RunSeconds(3.0f);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(MoneySoakEffectTest, WithoutACoinTemplateThePayoutIsStillCreditedAndFinished) {
    auto& o = engine::SceneObject::Create("BareEffect", &canvasObject->transform());
    o.AddComponent<ui::RectTransform>();
    testsupport::ErrorLog errors;
    // The log is already listening here, so an error raised while the component is added is caught
    // as well as one from Explode.
    auto& bare = o.AddComponent<Brodix::BrodixMoneySoakEffect>();
    int finished = 0;
    bare.Explode(500);
    bare.Finished.Add([&] { ++finished; });
    RunSeconds(3.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(errors.Contains("no coin template"));
}

}  // namespace
