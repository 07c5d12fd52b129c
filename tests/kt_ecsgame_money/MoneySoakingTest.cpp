// Money soaking on a real root: the chunk split, the timeline against the coin burst, a
// second soaking queued behind the first, the coin burst's flights and the counters.
#include "tests/support/FrameworkViewsFixture.h"
#include "platform/render/Particles/ParticleSystem.h"
#include "toolkit/ECSGame/DurableProcess.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/MoneySoaking.h"
#include "toolkit/ECSGame/Money/HardCurrencyView.h"
#include "toolkit/ECSGame/Money/IncomeMultiplierView.h"
#include "toolkit/ECSGame/Money/MoneySoakEffect.h"
#include "toolkit/ECSGame/Money/PlayerMoneyView.h"
#include "toolkit/ECSGame/Money/RegisterMoneyViews.h"
#include "toolkit/UI/Tweens/TweenScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace {

using namespace fwviews;

// Checks how income is paid out in chunks while a coin burst plays, and how the counters follow
// the balance. AddMoneySoaked creates a MoneySoaking entity, the controller walks it through its
// phases step by step and credits one chunk per coin, and shouldSoak() stays true until the queue
// is empty. The effect supplies the timing, while its coins fly to the icon of the money counter
// and bump it. AddViews must run before StartRoot in tests that need the burst; without it the
// money is credited directly. A step is 1/60 s, so step counts read as time.
class MoneySoakingTest : public FrameworkViewsTest {
protected:
    void RegisterViews(reflect::Registry& reg) override { RegisterMoneyViews(reg); }

    // The counter at the top of the canvas with its icon tween, and the coin burst (15 coins).
    void AddViews(int coins = 15) {
        ui::RectTransform& counterRect =
            MakeRect(*canvas, "Money", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {400, 100});
        label = &counterRect.gameObject().AddComponent<ui::Label>();
        ui::RectTransform& iconRect = MakeRect(counterRect, "Icon", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
        auto& bump = iconRect.gameObject().AddComponent<KestruneTools::UI::TweenScale>();
        bump.tgt = &iconRect.transform();
        bump.tgtScale = 1.3f;
        bump.duration = 0.2f;
        view = &counterRect.gameObject().AddComponent<PlayerMoneyView>();
        view->money = label;
        view->moneyIcoTween = &bump;

        engine::SceneObject& effectObject = engine::SceneObject::Create("CoinBurst");
        engine::SceneObject& burst = engine::SceneObject::Create("Burst", &effectObject.transform());
        ps = &burst.AddComponent<render::ParticleSystem>();
        ps->main.looping = false;
        ps->main.maxParticles = 30;
        ps->main.startSpeed = {3, 5};
        // With a zero rate the single burst at time 0 is the sole source of particles, so the
        // number of coins equals the burst count. The effect reports it as particlesCount, and it
        // must stay within the 30 of maxParticles.
        ps->emission.rateOverTime = 0;
        ps->emission.bursts = {{0, coins}};
        ps->shape.shape = render::ParticleShapeType::Circle;
        // Start speeds of 3 to 5 exceed this limit, so the coins are braked while the limit is on.
        // The effect enables it for the explosion and disables it for the flight.
        ps->velocityLimit.limit = 1;
        // Created inactive, so its creation step sees the references, as a template's would.
        effectObject.SetActive(false);
        effect = &effectObject.AddComponent<MoneySoakEffect>();
        effect->parent = &burst;
        effect->particleSystem = ps;
        effectObject.SetActive(true);
    }
    // Reads through the root, so it is valid after StartRoot and not before.
    double Money() const { return root->money->amount(); }

    // These stay null in tests that skip AddViews. The scene owns the objects, so the pointers
    // must not be used once their objects are destroyed.
    ui::Label* label = nullptr;
    PlayerMoneyView* view = nullptr;
    render::ParticleSystem* ps = nullptr;
    MoneySoakEffect* effect = nullptr;
};

TEST_F(MoneySoakingTest, ChunksAreWholeAndAddUpExactly) {
    const struct {
        double total;
        int coins;
        std::vector<double> chunks;
    } cases[] = {
        {100, 15, {7, 6, 7, 7, 6, 7, 7, 6, 7, 7, 6, 7, 7, 6, 7}},
        {0, 15, std::vector<double>(15, 0)},
        {50, 4, {12, 13, 13, 12}},  // halves to even: 12.5 -> 12, 25, 37.5 -> 38, 50
        {7, 0, {7}},                // no coins reads one coin: no division by zero
    };
    for (const auto& c : cases) {
        std::vector<double> chunks;
        const int count = std::max(c.coins, 1);
        // SoakedAmount gives the rounded running total after k coins, and a chunk is the
        // difference between two neighbours. Rounding errors therefore cancel out: 100 over 15
        // runs 6.67 -> 7, 13.33 -> 13, 20, which pays 7, 6, 7 and ends at exactly 100.
        for (int k = 1; k <= count; ++k)
            chunks.push_back(PlayerMoneyController::SoakedAmount(c.total, c.coins, k) -
                             PlayerMoneyController::SoakedAmount(c.total, c.coins, k - 1));
        EXPECT_EQ(chunks, c.chunks) << c.total << " over " << c.coins;
    }
}

TEST_F(MoneySoakingTest, ChunksArriveOnTheBurstTimeline) {
    AddViews();
    FwRoot& r = StartRoot();
    EXPECT_EQ(effect->particlesCount, 15);
    // 15 launches at this gap take 1.7 s.
    EXPECT_NEAR(effect->timeBetweenParticlesLaunch, 0.11333f, 1e-4);
    EXPECT_FLOAT_EQ(ps->main.duration, 6);
    Steps(2);
    r.money->AddMoneySoaked(100, 1, CurrencyType::Soft);
    // The request counts as pending at once, before a step has run.
    EXPECT_TRUE(PlayerMoneyController::shouldSoak());
    std::vector<double> chunks;
    std::vector<float> times;
    double last = Money();
    float t = 0;
    // 6 s is enough: the last chunk is due near 2.3 + 14 * 0.1133 = 3.9 s, plus a few frames for
    // the phase changes.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Steps(1);
        t += 1.0f / 60.0f;
        // Sees at most one change a frame, so two chunks in the same frame would be recorded as
        // one. The gap of 0.1133 s is nearly 7 frames, which keeps them apart.
        if (Money() != last) {
            chunks.push_back(Money() - last);
            times.push_back(t);
            last = Money();
        }
    }
    EXPECT_EQ(chunks, (std::vector<double>{7, 6, 7, 7, 6, 7, 7, 6, 7, 7, 6, 7, 7, 6, 7}));
    EXPECT_EQ(Money(), 100);
    ASSERT_FALSE(times.empty());
    // Money arrives from 2.3 s on; each phase change starts its process in the step after.
    EXPECT_GE(times.front(), 2.3f);
    EXPECT_LE(times.front(), 2.3f + 4.0f / 60.0f);
    // 15 chunks have 14 gaps, about 1.59 s in all. Each gap may slip by up to a frame, hence the
    // tolerance of 14 frames.
    EXPECT_NEAR(times.back() - times.front(), 14 * 0.1133f, 14 * (1.0f / 60.0f) + 1e-3f);
    EXPECT_FALSE(PlayerMoneyController::shouldSoak());
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(effect->countFlying, 0);
}

TEST_F(MoneySoakingTest, ZeroIncomeRunsItsChunksAndEnds) {
    AddViews();
    FwRoot& r = StartRoot();
    // A sum of zero is still queued and has to finish; if it stayed pending, later soakings would
    // wait behind it.
    r.money->AddMoneySoaked(0, 1, CurrencyType::Soft);
    ASSERT_TRUE(StepUntil([] { return !PlayerMoneyController::shouldSoak(); }, 60 * 5));
    EXPECT_EQ(Money(), 0);
}

TEST_F(MoneySoakingTest, HardCurrencyRunsTheTimelineAndCreditsNothing) {
    AddViews();
    FwRoot& r = StartRoot();
    // The hard sum takes the same path in time, but its chunks must not reach the soft balance
    // that Money() reads.
    r.money->AddMoneySoaked(40, 1, CurrencyType::Hard);
    ASSERT_TRUE(StepUntil([] { return !PlayerMoneyController::shouldSoak(); }, 60 * 5));
    EXPECT_EQ(Money(), 0);
}

TEST_F(MoneySoakingTest, ASecondSoakingWaitsAndBothSumsArePaid) {
    AddViews();
    FwRoot& r = StartRoot();
    r.money->AddMoneySoaked(100, 1, CurrencyType::Soft);
    // After 1 s the first soaking is still in its explosion and has paid nothing, so the second
    // one has to wait for the whole payout.
    Steps(60);
    EXPECT_NO_THROW(r.money->AddMoneySoaked(45, 1, CurrencyType::Soft));
    const auto soakings = ECSUtils::GetAllEntitiesWith<MoneySoaking>();
    ASSERT_EQ(soakings.size(), 2u);
    EXPECT_TRUE(ECSUtils::GetComponentData<DurableProcess>(soakings[1]).paused);
    // The first one pays all of its money before the second starts.
    ASSERT_TRUE(StepUntil([&] { return !ECSUtils::Exists(soakings[0]); }, 60 * 5));
    // Exactly 100 at the moment the first entity disappears proves that no chunk of the 45 was
    // mixed in.
    EXPECT_EQ(Money(), 100);
    ASSERT_TRUE(StepUntil([] { return !PlayerMoneyController::shouldSoak(); }, 60 * 8));
    EXPECT_EQ(Money(), 145);
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(MoneySoakingTest, BonusWhenTheMultipliersExceedTheLocations) {
    AddViews();
    FwRoot& r = StartRoot();
    r.money->AddMoneySoaked(10, 1, CurrencyType::Soft);
    // The bonus flag is fixed when a soaking is created, so the first one keeps false although the
    // multiplier arrives before it pays. The amounts depend on the multiplier at payout: both sums
    // are doubled, (10 + 10) * 2 = 40.
    r.money->AddMultiplier(2, 100);
    r.money->AddMoneySoaked(10, 1, CurrencyType::Soft);
    const auto soakings = ECSUtils::GetAllEntitiesWith<MoneySoaking>();
    ASSERT_EQ(soakings.size(), 2u);
    EXPECT_FALSE(ECSUtils::GetComponentData<MoneySoaking>(soakings[0]).bonus);
    EXPECT_TRUE(ECSUtils::GetComponentData<MoneySoaking>(soakings[1]).bonus);
    // Each chunk goes through AddMoney: the running multiplier doubles what the second pays.
    ASSERT_TRUE(StepUntil([] { return !PlayerMoneyController::shouldSoak(); }, 60 * 10));
    EXPECT_EQ(Money(), 40);
}

TEST_F(MoneySoakingTest, WinMoneyIsSoakedTimesTheMultiplier) {
    AddViews();
    FwRoot& r = StartRoot();
    r.levels->GiveWinMoney(3);
    const auto soakings = ECSUtils::GetAllEntitiesWith<MoneySoaking>();
    ASSERT_EQ(soakings.size(), 1u);
    // The multiplier 3 is already inside the total, 3 * 50 = 150. The entity is read before a step
    // runs, so this checks the request and not the payout.
    EXPECT_EQ(ECSUtils::GetComponentData<MoneySoaking>(soakings[0]).totalIncome, 150);
    EXPECT_EQ(ECSUtils::GetComponentData<MoneySoaking>(soakings[0]).currency, CurrencyType::Soft);
}

TEST_F(MoneySoakingTest, WithoutAnEffectTheMoneyIsAddedAtOnce) {
    FwRoot& r = StartRoot();
    engine::LogCapture log;
    r.money->AddMoneySoaked(30, 1, CurrencyType::Soft);
    EXPECT_EQ(Money(), 30);
    EXPECT_FALSE(PlayerMoneyController::shouldSoak());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no coin-burst effect"));
    // A NaN sum must be dropped: once added it would turn the balance into NaN, which compares
    // unequal to everything, 30 included.
    r.money->AddMoneySoaked(NAN, 1, CurrencyType::Soft);
    EXPECT_EQ(Money(), 30);
}

TEST_F(MoneySoakingTest, CoinsFlyToTheCounterAndBumpIt) {
    AddViews();
    FwRoot& r = StartRoot();
    Steps(1);
    r.money->AddMoneySoaked(100, 1, CurrencyType::Soft);
    Steps(2);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(ps->velocityLimit.enabled);
    // After the explosion the coins head for the icon one by one.
    Steps(120);
    EXPECT_FALSE(ps->velocityLimit.enabled);
    const glm::vec3 target = effect->TargetFor(*view);
    const int bumpsBefore = vibrations();
    Steps(40);
    ASSERT_GT(ps->particleCount(), 0);
    // Copied, because the particle list changes with later steps. A landed coin keeps its place in
    // the list with size 0, so index 0 is still the coin that flew first.
    const render::Particle first = ps->particles()[0];
    EXPECT_EQ(first.size, 0) << "the first coin has landed";
    EXPECT_NEAR(glm::length(first.position - target), 0, 1e-3);
    EXPECT_GT(effect->countFlying, 0);
    EXPECT_GT(vibrations(), bumpsBefore);
    ASSERT_TRUE(StepUntil([&] { return !effect->isPlaying(); }, 60 * 5));
    // One vibration per landed coin, 15 in all, so a coin neither lands twice nor gets lost.
    EXPECT_EQ(vibrations() - bumpsBefore, 15);
}

TEST_F(MoneySoakingTest, ABurstWhoseEffectIsDestroyedEndsQuietly) {
    AddViews();
    FwRoot& r = StartRoot();
    r.money->AddMoneySoaked(100, 1, CurrencyType::Soft);
    // 2.5 s in, some coins are in the air and part of the sum is paid. Destroying the burst and
    // the counter now takes away both the source and the target of the flights.
    Steps(150);
    engine::Destroy(&ps->gameObject());
    engine::Destroy(&view->gameObject());
    // The controller still pays, on the timing it read from the effect.
    ASSERT_TRUE(StepUntil([] { return !PlayerMoneyController::shouldSoak(); }, 60 * 5));
    EXPECT_EQ(Money(), 100);
}

// ---- counters

TEST_F(MoneySoakingTest, CounterRollsToTheBalanceInTheSixthFrame) {
    AddViews();
    FwRoot& r = StartRoot();
    Steps(3);
    EXPECT_EQ(view->shownValue, 0);
    // The balance jumps at once and the counter follows in six equal parts of 16.67: 83.33 after
    // the fifth frame, then exactly 100. The last frame has to land on the value itself, so it is
    // compared without tolerance.
    r.money->AddMoney(100, false);
    std::vector<double> shown;
    for (int i = 0; i < 7; ++i) {
        Steps(1);
        shown.push_back(view->shownValue);
    }
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(shown[i], 100.0 / 6 * (i + 1), 1e-3) << "frame " << i + 1;
    EXPECT_EQ(shown[5], 100);
    EXPECT_EQ(label->text, "$100");
    // A negative balance rolls toward its value as well.
    r.money->PayMoney(150, "test");
    ASSERT_TRUE(StepUntil([&] { return view->shownValue == -50; }, 30));
}

TEST_F(MoneySoakingTest, IncomeLineAndPlainCounters) {
    AddViews();
    StartRoot();
    ui::Label& incomeLabel = MakeRect(*canvas, "Income", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 60})
                                 .gameObject()
                                 .AddComponent<ui::Label>();
    view->ShowIncome(12);
    EXPECT_EQ(view->shownIncome, 12);  // tracked without a label
    view->income = &incomeLabel;
    // The same 12 again, now with a label: the text must be written even though shownIncome
    // already holds that value.
    view->ShowIncome(12);
    EXPECT_EQ(incomeLabel.text, "+$12 /min");
    view->dollarSign = false;
    view->ShowIncome(25000);
    EXPECT_EQ(incomeLabel.text, "+25K /min");

    engine::SceneObject& hardObject = engine::SceneObject::Create("Hard", &canvas->transform());
    ui::Label& hardLabel = hardObject.AddComponent<ui::Label>();
    auto& hard = hardObject.AddComponent<HardCurrencyView>();
    hard.money = &hardLabel;
    EXPECT_EQ(hard.realValue(), -1);
    hard.Show(42);
    EXPECT_EQ(hardLabel.text, "42");
    // Each view class keeps its own instance, so the hard counter does not displace the soft one.
    EXPECT_EQ(PlayerCurrencyView::instance(), &hard);
    EXPECT_EQ(PlayerMoneyView::instance(), view);
}

TEST_F(MoneySoakingTest, MultiplierBadge) {
    FwRoot& r = StartRoot();
    engine::SceneObject& badgeObject = engine::SceneObject::Create("Badge", &canvas->transform());
    engine::SceneObject& active = engine::SceneObject::Create("Active", &badgeObject.transform());
    ui::Label& x = engine::SceneObject::Create("X", &active.transform()).AddComponent<ui::Label>();
    ui::Label& time = engine::SceneObject::Create("Time", &active.transform()).AddComponent<ui::Label>();
    // A marker text: without a multiplier UpdateView hides the badge and must leave the label
    // untouched.
    x.SetText("old");
    auto& badge = badgeObject.AddComponent<IncomeMultiplierView>();
    badge.activeParent = &active;
    badge.multiplierLabel = &x;
    badge.remainingTime = &time;
    badge.UpdateView();
    EXPECT_FALSE(active.activeSelf());
    EXPECT_EQ(x.text, "old");
    r.money->AddMultiplier(2, 125);
    // Multipliers combine by product, 2 * 1.5 = 3, while the time shown belongs to the one that
    // ends first: 125 s = 2 m 5 s, not 3725 s. No step runs in between, so the full time is still
    // left.
    r.money->AddMultiplier(1.5, 3725);
    badge.UpdateView();
    EXPECT_TRUE(active.activeSelf());
    EXPECT_EQ(x.text, "x3");
    EXPECT_EQ(time.text, "(2 m 5 s)");
}

}  // namespace
