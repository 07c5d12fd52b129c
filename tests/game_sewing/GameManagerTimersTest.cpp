// The level manager's timers over a recording host: the skip button after 30 s, the pop-up
// hint first after its start delay (10 s after a restart) and then every interval + duration,
// none below the ads level or once a hint is used, none while paused; the bonus countdown
// only on a bonus level entered afresh, ending after its time and destroyed by the end of the
// level; and the stars.
#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/Host/IGameManagerHost.h"
#include "game/Sewing/Timer/LevelTimer.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Brodix::GameManager;

// Each report the level manager makes is stored as a label with the time of the call, and the four
// fields above the list answer the questions it asks. Tests change those fields, before or during
// a run, to choose the kind of level being played.
class RecordingHost : public Brodix::IGameManagerHost {
public:
    int index = 5;
    bool bonus = false;
    bool chain = false;
    bool tipUsed = false;
    // Unscaled time goes on while the time scale is 0, so a timer held back by a pause shows up
    // here with a later time.
    std::vector<std::pair<std::string, float>> events;  // what, at unscaled time
    // Empty until ShowBonusInterruption has been called; a test then runs it to close the
    // interruption itself.
    services::SdkCallback<bool> interruptionClosed;

    void Note(const std::string& what) { events.emplace_back(what, engine::Time::unscaledTime()); }
    // The times come in call order because events is only appended to. A label that was never
    // noted gives an empty vector, on which Saw and the empty rows of expected times rely.
    std::vector<float> TimesOf(const std::string& what) const {
        std::vector<float> out;
        for (const auto& [name, at] : events)
            if (name == what) out.push_back(at);
        return out;
    }
    bool Saw(const std::string& what) const { return !TimesOf(what).empty(); }

    int LevelIndex() const override { return index; }
    bool IsBonusLevel() const override { return bonus; }
    bool IsChainBonusLevel() const override { return chain; }
    bool TipUsedOnThisLevel() const override { return tipUsed; }
    void SetWorldCamera(render::Camera*) override { Note("camera"); }
    void LevelManagerReady(GameManager&) override { Note("ready"); }
    void ActivateAdsWhenReady(GameManager&) override { Note("ads"); }
    void ShowSwipeTutorial(bool show) override { Note(show ? "tutorial on" : "tutorial off"); }
    void ShowLevelName() override { Note("name"); }
    void HideLevelName() override { Note("name off"); }
    void ShowHomeOrSettings() override { Note("home or settings"); }
    void ShowMoneyCounter(bool show) override { Note(show ? "coins on" : "coins off"); }
    void HideCoreGameView() override { Note("hud off"); }
    void ShowSkipButton() override { Note("skip"); }
    void OfferPopupHint() override { Note("popup"); }
    // The callback is kept and not run, so the game gets no answer until the test gives one.
    void ShowBonusInterruption(services::SdkCallback<bool> closed) override {
        Note("interruption");
        interruptionClosed = std::move(closed);
    }
    void BonusContinued() override { Note("continued"); }
    // TimesOf compares whole labels, so "bonus finished" matches only an end without the watched
    // flag.
    void BonusFinished(bool watched) override { Note(watched ? "bonus finished rv" : "bonus finished"); }
    void HideBonusBorders() override { Note("borders off"); }
    void Won(GameManager&) override { Note("won"); }
    void Lost(GameManager&) override { Note("lost"); }
};

class GameManagerTimersTest : public ::testing::Test {
protected:
    // A run of 75 s is 750 frames at this step. ExpectTimes allows one and a half steps, 0.15 s,
    // because a timer can only fire on a frame.
    static constexpr float kDt = 0.1f;
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Time::SetFixedFrameDelta(kDt);
        eng = std::make_unique<engine::Engine>();
        config = &engine::SceneObject::Create("Config").AddComponent<Brodix::GameConfig>();
        // The cohorts' pop-up values.
        config->popupHintStartDelay = 20;
        config->popupHintInterval = 20;
        config->popupHintDuration = 7;
        GameManager::SetHost(&host);
        // The static index outlives a test. At -1 it differs from each level index used here, so a
        // level counts as changed unless a test sets the index itself.
        GameManager::LastLevelIndex = -1;
    }
    void TearDown() override {
        // The host is a member of the fixture, so the pointer given to GameManager has to be taken
        // back before the fixture dies.
        GameManager::SetHost(nullptr);
        eng.reset();
        // The time scale and the frame step are global. A test that stops at a failed assertion
        // during its pause would otherwise leave the next one frozen at scale 0.
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedFrameDelta(0);
    }
    // A level object started (its first frame run) and played from game time `playAt`.
    GameManager& StartLevel() {
        // Each call makes another level object; a test that calls this again destroys the previous
        // one first, or its timers would go on reporting to the same host.
        auto& game = engine::SceneObject::Create("Level").AddComponent<GameManager>();
        eng->Step();
        game.OnPlay();
        // Taken after OnPlay with no step in between, so zero in Since is the very frame in which
        // play began.
        playedAt = engine::Time::unscaledTime();
        return game;
    }
    void Run(float seconds) {
        // Rounding, not truncating, keeps the frame count right when the division lands just below
        // a whole number.
        const int frames = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 0; i < frames; ++i) eng->Step();
    }
    // Times relative to Play.
    std::vector<float> Since(const std::string& what) const {
        std::vector<float> out;
        for (float at : host.TimesOf(what)) out.push_back(at - playedAt);
        return out;
    }
    static void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
        // The fatal check returns from this helper on a size mismatch, which keeps the loop below
        // from indexing past the shorter list. The calling test itself carries on.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1.5f * kDt) << what << " #" << i;
    }

    std::unique_ptr<engine::Engine> eng;
    Brodix::GameConfig* config = nullptr;
    RecordingHost host;
    float playedAt = 0.0f;
};

TEST_F(GameManagerTimersTest, SkipAndPopupHintTimesOverSeventyFiveSeconds) {
    struct Row {
        const char* name;
        int index;
        int lastIndex;  // the previous level object's index
        bool tipUsed;
        bool chain;
        bool popupHints;
        std::vector<float> skip;
        std::vector<float> popup;
    };
    // With a start delay of 20 s and a period of 20 + 7 = 27 s the offers fall at 20, 47 and 74 s;
    // after a restart they fall at 10, 37 and 64 s. An empty list means that the event must not
    // happen at all.
    const Row rows[] = {
        {"a new level", 5, 4, false, false, true, {30}, {20, 47, 74}},
        {"a restart of the same level", 5, 5, false, false, true, {30}, {10, 37, 64}},
        {"the first level below the ads level", 0, -1, false, false, true, {}, {}},
        {"just below the ads level", 2, 1, false, false, true, {}, {}},
        {"at the ads level", 3, 2, false, false, true, {30}, {20, 47, 74}},
        {"a hint used on the level", 5, 5, true, false, true, {}, {}},
        {"a chain bonus level", 5, 4, false, true, true, {30}, {}},
        {"pop-up hints off", 5, 4, false, false, false, {30}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Assigning in place drops the events of the previous row while GameManager's pointer to
        // the host stays valid.
        host = RecordingHost{};
        host.index = row.index;
        host.tipUsed = row.tipUsed;
        host.chain = row.chain;
        config->popupHints = row.popupHints;
        GameManager::LastLevelIndex = row.lastIndex;
        GameManager& game = StartLevel();
        // The fixture leaves showAdsAfterLevel at its default. The comparison includes the level
        // itself: index 2 gets no ads and index 3 does.
        EXPECT_EQ(host.Saw("ads"), row.index >= config->showAdsAfterLevel);
        // Long enough for the third offer at 74 s, and short of the fourth at 101 s.
        Run(75.0f);
        ExpectTimes(Since("skip"), row.skip, "skip");
        ExpectTimes(Since("popup"), row.popup, "popup");
        engine::DestroyImmediate(&game.gameObject());
    }
}

TEST_F(GameManagerTimersTest, APausedGameHoldsEveryTimer) {
    GameManager::LastLevelIndex = 4;
    StartLevel();
    Run(5.0f);
    engine::Time::SetTimeScale(0.0f);
    // Unscaled time reaches 45 s here, past the marks for both the offer and the skip button,
    // while game time stands at 5 s.
    Run(40.0f);
    EXPECT_FALSE(host.Saw("skip"));
    EXPECT_FALSE(host.Saw("popup"));
    engine::Time::SetTimeScale(1.0f);
    // Game time ends at 35 s, so the offer due at 20 s and the button due at 30 s both appear. The
    // second offer, due at 47 s, does not.
    Run(30.0f);
    // Shifted by the 40 s of pause.
    ExpectTimes(Since("popup"), {60}, "popup");
    ExpectTimes(Since("skip"), {70}, "skip");
}

TEST_F(GameManagerTimersTest, AHintUsedDuringTheLevelStopsTheOffersForGood) {
    GameManager::LastLevelIndex = 4;
    StartLevel();
    Run(25.0f);
    // The hint is used between the first offer at 20 s and the second at 47 s. The run goes on to
    // 85 s, so the offers that would have come at 47 and 74 s are both covered.
    host.tipUsed = true;
    Run(60.0f);
    ExpectTimes(Since("popup"), {20}, "popup");
}

TEST_F(GameManagerTimersTest, TheEndOfTheLevelStopsTheTimersAndOnlyTheFirstDecisionCounts) {
    GameManager::LastLevelIndex = 4;
    GameManager& game = StartLevel();
    Run(5.0f);
    game.starsCount = 2;
    game.DoLoseOrWin();
    // Checked without a step in between: the routines must have stopped within DoLoseOrWin, not on
    // the next frame.
    EXPECT_FALSE(game.skipRoutineRunning());
    EXPECT_FALSE(game.popupHintRoutineRunning());
    Run(60.0f);
    EXPECT_FALSE(host.Saw("skip"));
    EXPECT_FALSE(host.Saw("popup"));
    EXPECT_EQ(game.result(), GameManager::Result::Win);
    EXPECT_TRUE(game.IsLevelFinished());
    // With no stars this second call would be a loss if it were decided again, so the single "won"
    // and the absence of "lost" show that the first result stands.
    game.starsCount = 0;
    game.DoLoseOrWin();
    EXPECT_EQ(host.TimesOf("won").size(), 1u);
    EXPECT_FALSE(host.Saw("lost"));
}

TEST_F(GameManagerTimersTest, TheBonusCountdownStartsOnlyOnABonusLevelEnteredAfresh) {
    struct Row {
        const char* name;
        bool bonus;
        bool interruption;
        int lastIndex;
        bool countdown;
    };
    // The host's index is 5 in each row, so a last index of 4 means entered afresh and 5 means
    // restarted. Each of the last three rows takes away one condition of the first.
    const Row rows[] = {{"a bonus level entered afresh", true, true, 4, true},
                        {"a restarted bonus level keeps its countdown off", true, true, 5, false},
                        {"a regular level", false, true, 4, false},
                        {"interruption off", true, false, 4, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host = RecordingHost{};
        host.bonus = row.bonus;
        config->bonusLevelInterruption = row.interruption;
        GameManager::LastLevelIndex = row.lastIndex;
        GameManager& game = StartLevel();
        EXPECT_EQ(game.levelTimer() != nullptr, row.countdown);
        engine::DestroyImmediate(&game.gameObject());
    }
}

TEST_F(GameManagerTimersTest, TheBonusCountdownEndsAfterItsGameTimeAndRemovesItself) {
    host.bonus = true;
    GameManager::LastLevelIndex = 4;
    GameManager& game = StartLevel();
    ASSERT_NE(game.levelTimer(), nullptr);
    Run(10.0f);
    // The countdown lasts 20 s, so after 10 s half of it is left.
    EXPECT_NEAR(game.levelTimer()->TimeLeft(), 10.0f, 1.5f * kDt);
    EXPECT_NEAR(game.levelTimer()->Progress(), 0.5f, 0.01f);
    engine::Time::SetTimeScale(0.0f);
    Run(30.0f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(host.Saw("interruption")) << "a paused game does not advance the countdown";
    // Together with the 10 s before the pause this makes 20.5 s of game time, just past the end of
    // the countdown.
    Run(10.5f);
    ASSERT_EQ(host.TimesOf("interruption").size(), 1u);
    EXPECT_EQ(game.levelTimer(), nullptr) << "the countdown destroys itself at its end";
    Run(5.0f);
    EXPECT_EQ(host.TimesOf("interruption").size(), 1u);

    // Continuing marks the video as watched, which the bonus-finished event then carries.
    ASSERT_TRUE(host.interruptionClosed);
    // Stands for the player closing the interruption after watching the video.
    host.interruptionClosed.Run(true);
    EXPECT_TRUE(host.Saw("continued"));
    game.starsCount = 3;
    game.DoLoseOrWin();
    EXPECT_TRUE(host.Saw("bonus finished rv"));
}

TEST_F(GameManagerTimersTest, TheEndOfTheLevelDestroysARunningCountdown) {
    host.bonus = true;
    GameManager::LastLevelIndex = 4;
    GameManager& game = StartLevel();
    ASSERT_NE(game.levelTimer(), nullptr);
    Run(3.0f);
    // At 3 s the countdown still has 17 s to go, so the 30 s run further down would reach its end
    // if it were still alive.
    game.starsCount = 0;
    game.DoLoseOrWin();
    EXPECT_EQ(game.levelTimer(), nullptr);
    // The manager's pointer is already null before this step; the component is looked up on the
    // object only after it.
    eng->Step();
    EXPECT_EQ(game.gameObject().GetComponent<Brodix::LevelTimer>(), nullptr);
    Run(30.0f);
    EXPECT_FALSE(host.Saw("interruption"));
    EXPECT_TRUE(host.Saw("lost"));
    // A lost bonus level reports its end as well, here without the watched flag because no
    // interruption was answered.
    EXPECT_TRUE(host.Saw("bonus finished"));
}

TEST_F(GameManagerTimersTest, TheLevelChangeRuleAndTheVideoFlag) {
    // Starts as true so that both keeping and clearing the flag can be told apart.
    GameManager::bonusLevelRvWatched = true;
    GameManager::LastLevelIndex = 5;
    host.index = 5;
    GameManager& restart = StartLevel();
    EXPECT_FALSE(restart.levelChanged());
    EXPECT_TRUE(GameManager::bonusLevelRvWatched) << "a restart of the same location keeps the flag";
    engine::DestroyImmediate(&restart.gameObject());
    host.index = 6;
    GameManager& next = StartLevel();
    EXPECT_TRUE(next.levelChanged());
    EXPECT_EQ(GameManager::LastLevelIndex, 6);
    EXPECT_FALSE(GameManager::bonusLevelRvWatched);
}

TEST_F(GameManagerTimersTest, StarsClampToTheAllowedRange) {
    auto& game = engine::SceneObject::Create("Level").AddComponent<GameManager>();
    struct Row {
        int torn;
        bool zeroAllowed;
        int stars;
    };
    // The result is 3 minus the torn parts, held between the lowest allowed count and 3: three
    // torn parts give 0 stars, or 1 when zero is not allowed. 3 - INT_MIN does not fit an int, so
    // the last rows need the input bounded before the subtraction.
    const Row rows[] = {{0, true, 3}, {1, true, 2}, {2, true, 1}, {3, true, 0}, {5, true, 0},
                        {3, false, 1}, {INT_MAX, false, 1}, {INT_MAX, true, 0}, {INT_MIN, true, 3}, {-1, true, 3}};
    for (const Row& row : rows) {
        config->canGet0Stars = row.zeroAllowed;
        game.SetStarsByTornParts(row.torn);
        EXPECT_EQ(game.starsCount, row.stars) << row.torn << " torn, zero allowed " << row.zeroAllowed;
    }
    // Adding one to INT_MAX is undefined behaviour for a signed int, so IncStars has to stop
    // there.
    game.starsCount = INT_MAX;
    game.IncStars();
    EXPECT_EQ(game.starsCount, INT_MAX) << "counting up never overflows";
}

}  // namespace
