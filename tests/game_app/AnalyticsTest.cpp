// Analytics events as the SDK receives them, read from the simulated SDK's call log: a
// regular level, a bonus level and a skipped level, each called the way the levels
// controller, the level manager and the screen flow call them; and the unused builders.
#include "game/App/HCAnalyticsManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs/PlayerPrefs.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedPublisherSdk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

using Brodix::HCAnalyticsManager;
using Brodix::LevelType;
using Lines = std::vector<std::string>;

// Each test gets its own engine and simulated SDK and compares the full list of events, so an
// extra event fails a test just as a missing one does.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Initialisation is finished before the log is cleared, so that nothing it records can mix
        // with the events of the test.
        sdk.FinishInit();
        sdk.callLog().Clear();
    }
    // Picks these three kinds of call out of the log; calls of other kinds do not disturb the
    // comparisons.
    Lines Events() const { return sdk.callLog().Texts({"GameStarted", "GameFinished", "CustomEvent"}); }

    engine::Engine eng;
    services::SimulatedPublisherSdk sdk;
    // Declared last and so destroyed first: the scope refers to the SDK above and must end before
    // it.
    services::PublisherSdk::Scope scope{sdk};
};

TEST_F(AnalyticsTest, RegularWinSendsTheIndexItHasMovedOnTo) {
    // Play on location index 4; the win's coin payout moves the index to 5 before the win
    // window closes.
    sdk.GameStarted(std::to_string(4));
    HCAnalyticsManager::LevelFinish(HCAnalyticsManager::LevelNumberText(5, false), 3);
    EXPECT_EQ(Events(), (Lines{"GameStarted 4", "GameFinished 5 complete=true score=3"}));
}

TEST_F(AnalyticsTest, BonusLevelWithInterruptionSendsItsTypeEventsAndTheIndexWithB) {
    // A bonus level leaves the location index at 10.
    sdk.GameStarted("10");
    HCAnalyticsManager::BonusLevelStart(LevelType::Bonus_StarChain);
    HCAnalyticsManager::BonusLevelRVWatched(LevelType::Bonus_StarChain);
    // The suffix follows the argument alone: false gives beforeRv even though the watched event
    // was sent just above.
    HCAnalyticsManager::BonusLevelFinished(LevelType::Bonus_StarChain, false);  // no step sets the flag
    // The true flag marks a bonus level and adds the B: index 10 becomes 10B.
    HCAnalyticsManager::LevelFinish(HCAnalyticsManager::LevelNumberText(10, true), 2);
    EXPECT_EQ(Events(), (Lines{"GameStarted 10", "CustomEvent Bonus_StarChain_start",
                               "CustomEvent Bonus_StarChain_rvWatched", "CustomEvent Bonus_StarChain_finished_beforeRv",
                               "GameFinished 10B complete=true score=2"}));
}

// Neither bonus call sends GameFinished; that takes LevelFinish, which is not called for a loss.
TEST_F(AnalyticsTest, LostBonusLevelSendsItsEndButNoGameFinished) {
    sdk.GameStarted("6");
    HCAnalyticsManager::BonusLevelStart(LevelType::Bonus_Harder);
    HCAnalyticsManager::BonusLevelFinished(LevelType::Bonus_Harder, false);
    EXPECT_EQ(Events(), (Lines{"GameStarted 6", "CustomEvent Bonus_Harder_start",
                               "CustomEvent Bonus_Harder_finished_beforeRv"}));
}

TEST_F(AnalyticsTest, SkippedLevelEndsWithScoreZero) {
    sdk.GameStarted("7");
    // LevelFinish takes no outcome and reports complete=true, so here only the score of 0 sets a
    // skip apart from a win.
    HCAnalyticsManager::LevelFinish(HCAnalyticsManager::LevelNumberText(8, false), 0);
    EXPECT_EQ(Events(), (Lines{"GameStarted 7", "GameFinished 8 complete=true score=0"}));
}

TEST_F(AnalyticsTest, EventNamesOfEveryBonusTypeAndTheUncalledOperations) {
    for (LevelType t : {LevelType::Bonus_Harder, LevelType::Bonus_StarChain, LevelType::Bonus_SewChain,
                        LevelType::Bonus_FakeHoles, LevelType::Bonus_DifferentThreads})
        HCAnalyticsManager::BonusLevelFinished(t, true);
    // The overload without a type sends one fixed name in place of a name built from the type.
    HCAnalyticsManager::BonusLevelStart();
    HCAnalyticsManager::TrackCustomEvent("anything");
    HCAnalyticsManager::LevelStart("3");
    // Adds nothing to the expected list, which ends with the GameStarted from LevelStart.
    HCAnalyticsManager::LevelFailed("3");
    EXPECT_EQ(Events(), (Lines{"CustomEvent Bonus_Harder_finished_afterRv", "CustomEvent Bonus_StarChain_finished_afterRv",
                               "CustomEvent Bonus_SewChain_finished_afterRv",
                               "CustomEvent Bonus_FakeHoles_finished_afterRv",
                               "CustomEvent Bonus_DifferentThreads_finished_afterRv", "CustomEvent bonusLevel_start",
                               "CustomEvent anything", "GameStarted 3"}));
}

TEST_F(AnalyticsTest, BuildersSendNothingAndKeepTheirCounters) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("analytics-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine::Application::SetDataPath(dir.string());
    engine::PlayerPrefs::DeleteAll();
    using Brodix::CountersType;
    // Each call adds one and stores the total in PlayerPrefs under the name of the counter.
    HCAnalyticsManager::IncAndSaveCounters(CountersType::continue_count);
    HCAnalyticsManager::IncAndSaveCounters(CountersType::continue_count);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("continue_count"), 2);
    const auto finish = HCAnalyticsManager::LevelFinishAM(Brodix::EndGameType::lose, "4");
    // The pairs are read by position, so the order in which the builder fills them matters here.
    EXPECT_EQ(finish[1], (std::pair<std::string, std::string>{"result", "lose"}));
    EXPECT_EQ(finish[3], (std::pair<std::string, std::string>{"continue", "2"}));
    HCAnalyticsManager::LevelFinishAM(Brodix::EndGameType::win, "4");
    EXPECT_EQ(HCAnalyticsManager::LoadCounters(CountersType::continue_count), 0) << "a win resets the continues";

    // Returns two events, each a list of name and value pairs. Ad type 0 becomes "rewarded" and
    // the true flag "success"; a type outside the known ones, such as 7, becomes "NONE".
    const auto pressed = HCAnalyticsManager::OnAdPressed(0, "core_hint_rv", true);
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_EQ(pressed[0][0].second, "rewarded");
    EXPECT_EQ(pressed[0][2].second, "success");
    EXPECT_EQ(HCAnalyticsManager::OnAdPressed(7, "x", false)[0][0].second, "NONE");
    // The presses above make one finish event available. The first call uses it up, so the same
    // call repeated returns an empty list.
    EXPECT_FALSE(HCAnalyticsManager::OnAdShowingFinished(1, "x", "done").empty());
    EXPECT_TRUE(HCAnalyticsManager::OnAdShowingFinished(1, "x", "done").empty()) << "sent once per ad press";
    EXPECT_EQ(HCAnalyticsManager::OnRateUs("5")[0].second, "new_version");
    EXPECT_TRUE(Events().empty());
    // PlayerPrefs is reached through static calls and can outlast this test, so the counters are
    // removed as well as the directory.
    engine::PlayerPrefs::DeleteAll();
    fs::remove_all(dir);
}

}  // namespace
