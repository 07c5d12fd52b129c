// The SDK wrapper: start-up, the ads switch-on, the gating of interstitials and rewarded
// videos (every completion exactly once, in immediate and deferred completion modes), the
// banner, completions of destroyed owners, and the ad blocker.
#include "tests/game_app/SdkWrapperFixture.h"

#include "game/App/AdBlockerHandler.h"
#include "game/App/AdPlacement.h"

#include <tuple>

namespace {

using namespace sdkwrappertest;
using Brodix::AdPlacement;
using services::CompletionMode;

// Drives the SDK wrapper against a simulated SDK and judges it by what reaches the outside: the
// SDK's call log, the recorded links and the counters that completions raise. The wrapper tests
// take the wrapper at one of three stages: just created, past its first frame with the SDK ready,
// or with ads also asked for. Settings the wrapper uses on the way to a stage, such as ignoreAds
// or premium, have to be made before the helper for that stage runs. Two tables then cross the
// gating flags with the completion modes, and the last tests cover destroyed owners and the ad
// blocker.
TEST(AdPlacementTest, NamesAreTheValuesNames) {
    EXPECT_EQ(Brodix::AdPlacementName(AdPlacement::NONE), "NONE");
    EXPECT_EQ(Brodix::AdPlacementName(AdPlacement::loseLevel_restart_fs), "loseLevel_restart_fs");
    EXPECT_EQ(Brodix::AdPlacementName(AdPlacement::core_pupup_hint_rv), "core_pupup_hint_rv");
    EXPECT_EQ(Brodix::AdPlacementName(AdPlacement::core_homePressed_fs), "core_homePressed_fs");
    EXPECT_EQ(static_cast<int>(AdPlacement::core_homePressed_fs), 22);
    // No enumerator has the value 40, so the name falls back to the number's digits.
    EXPECT_EQ(Brodix::AdPlacementName(static_cast<AdPlacement>(40)), "40");
}

// --- Start-up ---

TEST_F(SdkWrapperTest, StartUpRunsItsStepsInOrderWhenTheSdkIsReady) {
    sdk->SetCohort("LevelMap_Fix");
    engine::LogCapture log;
    auto& w = CreateWrapper();
    // No frame has run yet: the fader is shown while CreateWrapper activates the object.
    EXPECT_EQ(links, std::vector<std::string>{"fader shown"});
    EXPECT_EQ(Brodix::BrodixHalcyraManager::instance(), &w);
    int cohortSet = 0;
    // The subscriber writes into the same list as the links, so its place among the start-up steps
    // is checked as well as its count.
    w.SubscribeOnCohortSet([&] {
        ++cohortSet;
        links.push_back("cohort set");
    });
    // Two frames advance the clock by only 1 second against an initDelaySeconds of 1e6, so the SDK
    // becomes ready through FinishInit and not through time passing.
    Steps(2);
    EXPECT_FALSE(w._cohortSet);
    EXPECT_FALSE(w.IsBannerShown);
    sdk->FinishInit();
    EXPECT_TRUE(w._cohortSet);
    EXPECT_TRUE(w.IsBannerShown) << "no-ads is not owned: room for a banner";
    EXPECT_EQ(links, (std::vector<std::string>{"fader shown", "cohort set", "windows", "closet", "fader hidden"}));
    EXPECT_EQ(cohortSet, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Player cohort is LevelMap_Fix"));
    EXPECT_EQ(w.onCohortSet.count(), 0) << "the cohort-set event keeps nothing once raised";
    // A known cohort does not switch ads on by itself; that also takes TryActivateAds or a level
    // high enough.
    EXPECT_FALSE(w.AdsActive);
}

TEST_F(SdkWrapperTest, StartUpKeepsTheGameConfigValuesItWasCreatedWith) {
    // The values are changed before the wrapper exists and no frame runs before the checks, so
    // they must have been taken over during creation.
    config->holeSizeMult = 1.25f;
    config->holeMagnetDistance = 0.75f;
    auto& w = CreateWrapper();
    EXPECT_FLOAT_EQ(w._startHoleSizeMult, 1.25f);
    EXPECT_FLOAT_EQ(w._startholeMagnet, 0.75f);
}

TEST_F(SdkWrapperTest, PremiumAtStartUpLeavesNoBannerFlagAndNoBannerRequest) {
    sdk->SetPremium(true);
    auto& w = ReadyWrapper();
    EXPECT_FALSE(w.IsBannerShown);
    w.TryActivateAds();
    // Owning no-ads does not keep AdsActive off; here it only holds back the banner.
    EXPECT_TRUE(w.AdsActive);
    EXPECT_EQ(Calls("ShowBanner"), 0) << "a player who owns no-ads is never asked to load a banner";
    EXPECT_FALSE(w.IsBannerShown);
}

// --- Ads switch-on ---

TEST_F(SdkWrapperTest, AdsSwitchOnOnlyFromTheFirstAdLevelAndStayOn) {
    auto& w = CreateWrapper();
    Steps(1);
    Owner& level2 = MakeOwner("Level2");
    // Level 2 is set up while the SDK is still starting, so this also shows that FinishInit does
    // not switch ads on later for a level that is too low.
    Brodix::BrodixHalcyraManager::OnLevelSetUp(level2, 2);
    sdk->FinishInit();
    EXPECT_FALSE(w.AdsActive);
    int done = 0;
    w.InterstitialShow([&] { ++done; }, AdPlacement::core_restart_fs);
    // The completion runs although the SDK was not asked, so a caller that continues its flow from
    // there is not left waiting.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Calls("ShowInterstitial"), 0) << "no interstitial before a level at showAdsAfterLevel";
    bool earned = false;
    w.RewardedShow([&](bool e) { earned = e; }, AdPlacement::core_hint_rv);
    EXPECT_EQ(Calls("ShowRewarded"), 1) << "rewarded videos are asked for from the first level";
    EXPECT_TRUE(earned);

    Owner& level3 = MakeOwner("Level3");
    Brodix::BrodixHalcyraManager::OnLevelSetUp(level3, 3);
    EXPECT_TRUE(w.AdsActive);
    const auto conditions = sdk->callLog().Of("SetInterstitialConditions");
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_EQ(conditions[0].Text(), "SetInterstitialConditions firstDelay=30 between=30 maxGames=3 afterRewarded=5");
    EXPECT_EQ(Calls("ShowBanner"), 1);
    EXPECT_TRUE(w.IsBannerShown);

    // A lower level played later (a closet toy) keeps ads on.
    Owner& level1 = MakeOwner("Level1");
    Brodix::BrodixHalcyraManager::OnLevelSetUp(level1, 1);
    // The log goes from 0 to 1 here: the same call made at level 2 was answered without the SDK,
    // and setting up level 1 has not brought that state back.
    w.InterstitialShow([&] { ++done; }, AdPlacement::core_restart_fs);
    EXPECT_EQ(Calls("ShowInterstitial"), 1);
}

TEST_F(SdkWrapperTest, TryActivateAdsBeforeTheCohortWaitsForItAndASecondCallDoesNothing) {
    auto& w = CreateWrapper();
    Steps(1);
    w.TryActivateAds();
    w.TryActivateAds();  // a second level before the SDK is ready
    EXPECT_FALSE(w.AdsActive);
    EXPECT_EQ(Calls("SetInterstitialConditions"), 0);
    sdk->FinishInit();
    EXPECT_TRUE(w.AdsActive);
    w.TryActivateAds();
    // Three calls, two before the cohort and one after, still add up to one set of conditions and
    // one banner request.
    EXPECT_EQ(Calls("SetInterstitialConditions"), 1);
    EXPECT_EQ(Calls("ShowBanner"), 1);
}

TEST_F(SdkWrapperTest, ALevelReplacedBeforeTheSdkIsReadyLeavesNoSubscriptionBehind) {
    auto& w = CreateWrapper();
    Steps(1);
    Owner& level = MakeOwner("Level5");
    Brodix::BrodixHalcyraManager::OnLevelSetUp(level, 5);
    // Level 5 would be high enough to switch ads on, so only the destruction of its owner can
    // explain AdsActive staying false. The Step after it lets the destruction take effect before
    // the SDK reports ready.
    engine::Destroy(&level.gameObject());
    Steps(1);
    sdk->FinishInit();
    EXPECT_FALSE(w.AdsActive);
}

TEST_F(SdkWrapperTest, IgnoreAdsAnswersEverythingAtOnceAndRequestsNoBanner) {
    config->ignoreAds = true;
    auto& w = ActiveWrapper();
    // With the SDK reporting no video, the positive answers below can only come from ignoreAds.
    sdk->SetRewardedOutcome(services::RewardedOutcome::Unavailable);
    EXPECT_TRUE(w.IsRevardedAvailable());
    int interstitials = 0;
    std::vector<bool> rewards;
    w.InterstitialShow([&] { ++interstitials; }, AdPlacement::winLevel_restart_fs);
    w.RewardedShow([&](bool e) { rewards.push_back(e); }, AdPlacement::core_skip_rv);
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(rewards, std::vector<bool>{true});
    EXPECT_EQ(Calls("ShowBanner") + Calls("ShowInterstitial") + Calls("ShowRewarded"), 0);
}

TEST_F(SdkWrapperTest, MidLevelInterstitialOnlyWhenSwitchedOn) {
    auto& w = ActiveWrapper();
    int done = 0;
    w.InterstitialShow_MidLevel([&] { ++done; });
    // Unlike InterstitialShow, the mid-level call drops the completion when it is switched off, so
    // nothing a caller must have done can depend on it.
    EXPECT_EQ(done, 0) << "switched off, nothing runs";
    config->showMidLevelInterstitials = true;
    w.InterstitialShow_MidLevel([&] { ++done; });
    EXPECT_EQ(done, 1);
    // The mid-level call takes no placement from its caller, and NONE is what reaches the SDK.
    EXPECT_EQ(sdk->callLog().Of("ShowInterstitial").at(0).name, "NONE");
}

TEST_F(SdkWrapperTest, RewardedVideoStartedIsRaisedJustBeforeTheRequest) {
    auto& w = ReadyWrapper();
    std::vector<std::string> order;
    // The subscriber records how many requests the log holds at that moment; 0 proves that the
    // event comes before the SDK call.
    w.SubscribeRewardedVideoStarted([&] { order.push_back("started, " + std::to_string(Calls("ShowRewarded"))); });
    w.RewardedShow([&](bool) { order.push_back("done"); }, AdPlacement::getCoins_rv);
    w.RewardedShow([&](bool) { order.push_back("granted"); }, AdPlacement::getCoins_rv, false);
    // There is no second "started": the call with a false condition grants the reward without a
    // request, so it does not raise the event.
    EXPECT_EQ(order, (std::vector<std::string>{"started, 0", "done", "granted"}));
}

// --- Gating tables ---

struct GateCase {
    // Inputs of a row. For interstitials, available sets whether the SDK has one; for rewarded
    // videos it picks the outcome Earned or Unavailable. The condition is passed as the last
    // argument of the show call.
    bool ignoreAds, adsActive, available, condition;
    bool sdkCalled;
    bool reward;  // rewarded table only: the completion's value
};

class InterstitialGateTest : public SdkWrapperTest,
                             public ::testing::WithParamInterface<std::tuple<GateCase, CompletionMode>> {};

TEST_P(InterstitialGateTest, SdkAskedOnlyWhenEverythingAllowsAndCompletionRunsOnce) {
    const auto [c, mode] = GetParam();
    sdk->SetCompletionMode(mode);
    config->ignoreAds = c.ignoreAds;
    sdk->SetInterstitialAvailable(c.available);
    // With pacing off, the answer depends on the row's flags and not on the time since the last
    // ad.
    sdk->SetPacing(false);
    auto& w = ReadyWrapper();
    if (c.adsActive) w.TryActivateAds();
    Owner& button = MakeOwner("RestartButton");
    w.InterstitialShow({&button, [&button] { ++button.hits; }}, AdPlacement::core_restart_fs, c.condition);
    // Immediate completions have already run, NextFrame ones arrive during these steps and Manual
    // ones with CompleteAll. The last two steps give a wrongly repeated completion the chance to
    // show up as a second hit.
    Steps(2);
    sdk->CompleteAll();
    Steps(2);
    EXPECT_EQ(Calls("ShowInterstitial"), c.sdkCalled ? 1 : 0);
    if (c.sdkCalled) {
        EXPECT_EQ(sdk->callLog().Of("ShowInterstitial")[0].name, "core_restart_fs");
    }
    EXPECT_EQ(button.hits, 1);
}

// {ignoreAds, ads active, available, condition} -> SDK asked.
const GateCase kInterstitialCases[] = {
    {false, true, true, true, true, false},    {false, true, true, false, false, false},
    {false, true, false, true, false, false},  {false, false, true, true, false, false},
    {false, false, false, false, false, false}, {true, true, true, true, false, false},
    {true, false, true, true, false, false},   {true, true, false, false, false, false},
};

// Eight rows in three modes make 24 runs, so the rows that never reach the SDK are also checked in
// each mode.
INSTANTIATE_TEST_SUITE_P(Table, InterstitialGateTest,
                         ::testing::Combine(::testing::ValuesIn(kInterstitialCases),
                                            ::testing::Values(CompletionMode::Immediate, CompletionMode::NextFrame,
                                                              CompletionMode::Manual)));

class RewardedGateTest : public SdkWrapperTest,
                         public ::testing::WithParamInterface<std::tuple<GateCase, CompletionMode>> {};

// Ads being active plays no part here: the first two rows differ only in that flag and both reach
// the SDK. An unavailable video is still asked for and gives false, while a false condition or
// ignoreAds skips the SDK and gives true.
TEST_P(RewardedGateTest, SdkAskedUnlessIgnoredOrConditionFalseAndCompletionRunsOnce) {
    const auto [c, mode] = GetParam();
    sdk->SetCompletionMode(mode);
    config->ignoreAds = c.ignoreAds;
    sdk->SetRewardedOutcome(c.available ? services::RewardedOutcome::Earned : services::RewardedOutcome::Unavailable);
    auto& w = ReadyWrapper();
    if (c.adsActive) w.TryActivateAds();
    std::vector<bool> results;
    Owner& button = MakeOwner("HintButton");
    w.RewardedShow({&button, [&](bool e) { results.push_back(e); }}, AdPlacement::core_hint_rv, c.condition);
    Steps(2);
    sdk->CompleteAll();
    Steps(2);
    EXPECT_EQ(Calls("ShowRewarded"), c.sdkCalled ? 1 : 0);
    // Comparing the whole list checks count and value together: a completion run twice would give
    // two entries and fail.
    EXPECT_EQ(results, std::vector<bool>{c.reward});
}

// {ignoreAds, ads active, available, condition} -> SDK asked, reward.
const GateCase kRewardedCases[] = {
    {false, true, true, true, true, true},     {false, false, true, true, true, true},
    {false, true, false, true, true, false},   {false, false, false, true, true, false},
    {false, true, true, false, false, true},   {false, false, false, false, false, true},
    {true, true, false, true, false, true},    {true, false, true, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Table, RewardedGateTest,
                         ::testing::Combine(::testing::ValuesIn(kRewardedCases),
                                            ::testing::Values(CompletionMode::Immediate, CompletionMode::NextFrame,
                                                              CompletionMode::Manual)));

// --- Destroyed owners ---

TEST_F(SdkWrapperTest, AdCompletionsOfDestroyedOwnersAreDroppedWithoutTouchingThem) {
    // Manual mode is set before ads are switched on so that the banner's completion is held too,
    // which makes three pending with the two requests below.
    sdk->SetCompletionMode(CompletionMode::Manual);
    auto& w = ActiveWrapper();
    sdk->SetPacing(false);
    Owner& window = MakeOwner("WinWindow");
    Owner& button = MakeOwner("SkipButton");
    // The completions write through raw pointers, so they have no protection of their own; the
    // owner passed beside each one is what lets it be dropped.
    Owner* rawWindow = &window;
    Owner* rawButton = &button;
    w.InterstitialShow({&window, [rawWindow] { ++rawWindow->hits; }}, AdPlacement::winLevel_next_fs);
    w.RewardedShow({&button, [rawButton](bool) { ++rawButton->hits; }}, AdPlacement::core_skip_rv);
    ASSERT_EQ(sdk->PendingCount(), 3);  // with the banner's display
    engine::Destroy(&window.gameObject());
    engine::Destroy(&button.gameObject());
    Steps(1);  // both are freed: a completion run now would write into freed memory
    sdk->CompleteAll();
    EXPECT_EQ(sdk->callLog().Count("CompletionDropped"), 2);
}

// --- Ad blocker ---

TEST_F(SdkWrapperTest, AdBlockerCoversTheButtonExactlyWhileNoVideoIsReady) {
    ReadyWrapper();
    auto& button = engine::SceneObject::Create("VideoButton");
    // The child exists before the handler is added; the handler finds its blocker among the
    // button's children and logs an error when there is none.
    auto& blockerObject = engine::SceneObject::Create("Blocker", &button.transform());
    button.AddComponent<Brodix::AdBlockerHandler>();
    Steps(2);
    EXPECT_FALSE(blockerObject.activeSelf());
    sdk->SetRewardedOutcome(services::RewardedOutcome::Unavailable);
    Steps(1);
    EXPECT_TRUE(blockerObject.activeSelf());
    // NotEarned still means that a video can be shown, so the button is uncovered; only
    // Unavailable covers it.
    sdk->SetRewardedOutcome(services::RewardedOutcome::NotEarned);
    Steps(1);
    EXPECT_FALSE(blockerObject.activeSelf());
}

TEST_F(SdkWrapperTest, AdBlockerWithoutABlockerChildLogsAndStaysIdle) {
    // The capture starts before the handler is added, so an error logged as early as its creation
    // is caught too.
    engine::LogCapture log;
    engine::SceneObject::Create("VideoButton").AddComponent<Brodix::AdBlockerHandler>();
    Steps(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ad blocker not found"));
}

}  // namespace
