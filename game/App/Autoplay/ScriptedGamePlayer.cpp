/*
 * Drives the game from Update as a small state machine: it checks for a stall, subscribes to
 * results, reports a paid win, looks for the end of the run, notices a new level, presses one
 * button and starts the sewing. Results arrive separately through the controller's Won and Lost
 * events. OnResult stores a snapshot of a win, and ReportWinWhenPaid compares it with the balance
 * once the win window has come and gone. Presses and results both refresh `lastProgress_`, which
 * holds off the stall check.
 */
#include "game/App/Autoplay/ScriptedGamePlayer.h"

#include "game/App/Autoplay/ScriptedFinger.h"
#include "game/App/BrodixRoot.h"
#include "game/App/Flow/BrodixMainMenuWindow.h"
#include "game/App/Flow/BrodixWindows.h"
#include "game/App/Levels/BrodixLevelView.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Money/BrodixMoneyController.h"
#include "game/App/Windows/BrodixWinLevelWindow.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/StarChain/StarChainAutoPlayer.h"
#include "game/Sewing/StarChain/StarChainManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <cstdio>

namespace Brodix::Autoplay {

namespace {

// Looked up afresh on each call and null while there is no root, so callers must check the result.
BrodixLevelsController* Levels() {
    BrodixRoot* root = BrodixRoot::instance.get();
    return root ? root->levels : nullptr;
}

// Reads 0 when the root or its money controller is absent.
std::int64_t Coins() {
    BrodixRoot* root = BrodixRoot::instance.get();
    return root && root->money ? root->money->amount() : 0;
}

bool MenuShown() { return UI::BrodixWindows::IsWindowShown<UI::BrodixMainMenuWindow>(); }

bool WinWindowShown() { return UI::BrodixWindows::IsWindowShown<BrodixWinLevelWindow>(); }

}  // namespace

void ScriptedGamePlayer::Awake() {
    finger_ = gameObject().GetComponent<ScriptedFinger>();
    if (!finger_) finger_ = &gameObject().AddComponent<ScriptedFinger>();
    // Starts the stall clock at creation; otherwise time that passed before this component existed
    // would count as standing still.
    lastProgress_ = engine::Time::unscaledTime();
}

void ScriptedGamePlayer::Print(const std::string& line) {
    if (print) {
        print(line);
        return;
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Keeps only the first reason, since later failures often follow from it. It does not stop the
// run: that takes Finish.
void ScriptedGamePlayer::Fail(const std::string& reason) {
    if (!failure_.empty()) return;
    failure_ = reason;
    engine::Log::Error("scripted game player: {0}", reason);
}

void ScriptedGamePlayer::Finish() {
    // Set before Print and Quit, so succeeded() is already meaningful there and further Update
    // calls do nothing.
    finished_ = true;
    if (!failure_.empty()) Print("failed: " + failure_);
    engine::Application::Quit();
}

void ScriptedGamePlayer::Update() {
    if (finished_) return;
    const float now = engine::Time::unscaledTime();
    if (now - lastProgress_ > stallSeconds) {
        Fail(fmt::format("nothing moved for {0} seconds after {1} of {2} levels", stallSeconds, played_, levelsToPlay));
        Finish();
        return;
    }
    Subscribe();
    // Must come before the end check below, because it is what clears `winPending_` and raises
    // `played_` for the last level.
    ReportWinWhenPaid();
    // The finger must be lifted as well, so the run does not quit in the middle of a press.
    if (played_ >= levelsToPlay && !winPending_ && MenuShown() && !finger_->busy()) {
        Finish();
        return;
    }
    BrodixLevelsView* view = BrodixLevelsView::instance();
    BrodixLevelView* shown = view ? view->shownLocationView.get() : nullptr;
    // A different view means a new level, which arms the sewing exactly once for it.
    if (shown && shown != level_.get()) {
        level_ = shown;
        sewPending_ = true;
    }
    PressThroughTheScreens();
    StartSewingWhenPlaying();
}

// Results are taken as the levels controller raises them, while the level still lives.
void ScriptedGamePlayer::Subscribe() {
    BrodixLevelsController* levels = Levels();
    // Remembering the controller's address avoids a second subscription, which would count each
    // result twice; a replaced controller is subscribed to anew.
    if (!levels || levels == subscribedTo_) return;
    subscribedTo_ = levels;
    // The callbacks hold a reference that they test first, so an event raised after this component
    // is gone does nothing.
    engine::Ref<ScriptedGamePlayer> self(this);
    levels->Won.Add(self, [self] {
        if (self) self->OnResult(true);
    });
    levels->Lost.Add(self, [self] {
        if (self) self->OnResult(false);
    });
}

void ScriptedGamePlayer::OnResult(bool won) {
    lastProgress_ = engine::Time::unscaledTime();
    const BrodixLevelsController* levels = Levels();
    const bool bonus = levels && levels->isBonusLevel;
    // The location index counts from 0, the reported level number from 1.
    const int number = BrodixLevelsController::currLocationInd() + 1;
    const Brodix::GameManager* game =
        level_ ? level_->gameObject().GetComponentInChildren<Brodix::GameManager>(true) : nullptr;
    const int stars = game ? game->starsCount : 0;
    CheckStartCount();
    // A level the sewing never wins comes back after each loss: the run gives up in the end.
    if (++results_ > 3 * levelsToPlay + 3) {
        // With `levelsToPlay` at 2 the limit is 9 results, so the tenth ends the run.
        Fail(fmt::format("{0} results without {1} regular levels played", results_, levelsToPlay));
        Finish();
        return;
    }
    if (winPending_) Fail(fmt::format("a result of level {0} arrived before the last win was paid", number));
    if (!won) {
        // A lost bonus level is only reported. A lost regular level fails the run but still counts
        // as played, so the run can reach its end.
        if (bonus) {
            Print(fmt::format("bonus level {0}: lose, {1} stars, +0 coins", bonusPlayed_ + 1, stars));
            ++bonusPlayed_;
            return;
        }
        Print(fmt::format("level {0}: lose, {1} stars, +0 coins", number, stars));
        Fail(fmt::format("level {0} was lost", number));
        ++played_;
        return;
    }
    // The win is only recorded here; its line waits for the payout. The window may not be open
    // yet, so "seen" starts as false.
    winPending_ = true;
    winWindowSeen_ = false;
    winBonus_ = bonus;
    const BrodixLevelsController* played = Levels();
    winKind_ = played ? std::string(boost::describe::enum_to_string(played->currLevelType, "?")) : std::string("?");
    barTried_ = false;
    specialTried_ = false;
    winLevel_ = number;
    winStars_ = stars;
    // Taken before the window pays, as this balance is what the credited coins are measured from.
    coinsAtWin_ = Coins();
    rewardAtWin_ = BrodixWinLevelWindow::LevelWinMoney();
    if (coinsAtWin_ != coinsAtPlay_)
        Fail(fmt::format("the balance changed from {0} to {1} while level {2} played", coinsAtPlay_, coinsAtWin_, number));
}

// A win is reported once its window has paid and closed: the coins it credited are the
// balance's change since the win, which must be the reward times one of the bar's
// multipliers (1 for no thanks).
void ScriptedGamePlayer::ReportWinWhenPaid() {
    if (!winPending_) return;
    if (WinWindowShown()) {
        winWindowSeen_ = true;
        return;
    }
    // A window that is not showing may simply not have opened yet; it counts as closed only after
    // it was seen open.
    if (!winWindowSeen_) return;
    winPending_ = false;
    lastProgress_ = engine::Time::unscaledTime();
    const std::int64_t credited = Coins() - coinsAtWin_;
    bool matches = credited == rewardAtWin_;
    // For a reward of 50, a credit of 50 always matches, while 100, 150, 200 and 250 match only
    // after the bar's claim was pressed.
    for (int multiplier = 2; multiplier <= 5 && barTried_; ++multiplier)
        if (credited == rewardAtWin_ * multiplier) matches = true;
    if (!matches)
        Fail(fmt::format("the win of level {0} credited {1} coins for a reward of {2}", winLevel_, credited, rewardAtWin_));
    const std::string line = winBonus_ ? fmt::format("bonus level {0}: win, {1} stars, +{2} coins ({3})", bonusPlayed_ + 1,
                                                     winStars_, credited, winKind_)
                                       : fmt::format("level {0}: win, {1} stars, +{2} coins", winLevel_, winStars_, credited);
    Print(line);
    // The counters move after the line is built, which is why a bonus level is printed as
    // `bonusPlayed_ + 1`.
    if (winBonus_) {
        ++bonusPlayed_;
    } else {
        ++played_;
    }
}

void ScriptedGamePlayer::CheckStartCount() {
    const UI::BrodixWindows* flow = UI::BrodixWindows::instance();
    if (!flow) return;
    // Comparing the totals catches a press that started nothing as well as one that started two
    // levels. It runs at each result, so a mismatch shows up there and not at the press.
    if (flow->startLevelCount() != playPresses_)
        Fail(fmt::format("{0} Play presses started {1} levels", playPresses_, flow->startLevelCount()));
}

// The level autoplay takes the thread once the level plays and the finger is lifted: the
// level takes no drag while a screen is over it.
void ScriptedGamePlayer::StartSewingWhenPlaying() {
    // The flag stays set while any condition fails, so the attempt is repeated every frame until
    // the level is ready.
    if (!sewPending_ || finger_->busy() || !level_) return;
    if (!BrodixLevelsController::isPlaying() || MenuShown()) return;
    // A dot-to-dot picture is joined by its own scripted player; every other kind is sewn.
    if (dynamic_cast<const Sewing::StarChainManager*>(Sewing::SewingManager::instance())) {
        level_->gameObject().AddComponent<Sewing::StarChainAutoPlayer>();
    } else {
        level_->gameObject().AddComponent<Sewing::SewingAutoPlayer>();
    }
    sewPending_ = false;
}

void ScriptedGamePlayer::PressThroughTheScreens() {
    // With a gap of 10, a press made in frame 100 allows the next one from frame 110.
    if (finger_->busy() || engine::Time::frameCount() < pressAfterFrame_) return;
    struct Choice {
        const char* window;
        const char* button;
    };
    // The win window's choice: the bar's claim once on every third regular level.
    const bool useBar = winPending_ && !winBonus_ && winLevel_ % 3 == 0 && !barTried_;
    // The claim is chosen on levels 3, 6, 9 and so on. Once it was pressed `barTried_` switches
    // the choice to "NoThanks", so a window that stays open can still be left.
    const Choice win = useBar ? Choice{"BrodixWinLevelWindow", "Claim"} : Choice{"BrodixWinLevelWindow", "NoThanks"};
    // The order is the priority. The special level window appears twice so that a free play is
    // tried before the video or the refusal.
    const Choice choices[] = {
        win,
        {"BrodixLoseLevelWindow", "Restart"},
        {"NewSkinWindow", "Try"},
        {"SkinsWindow", "Close"},
        {"BrodixSpecialLevelWindow", "PlayFree"},
        {"BrodixSpecialLevelWindow", specialTried_ ? "NoThanks" : "Play"},
        {"BrodixBonusInterruptionWindow", "NoThanks"},
        {"BrodixRateAppWindow", "CloseButton"},
        {"StoreWindow", "Close"},
        {"GetCoinsWindow", "NoThanks"},
        // One round trip through the skins window from the menu, before the second level.
        {"BrodixMainMenuWindow", !skinsVisited_ && BrodixLevelsController::currLocationInd() == 1 ? "Skins" : "Play"},
    };
    for (const Choice& choice : choices) {
        const std::string_view button = choice.button;
        const std::string_view window = choice.window;
        // The menu is the last entry, so any other window is still dealt with after the final
        // level; only a new start is held back.
        if (window == "BrodixMainMenuWindow" && played_ >= levelsToPlay) return;  // the run is over
        // Press refuses a button that is absent, disabled or covered, and the loop then moves on
        // to the next screen.
        if (!finger_->Press(button, window)) continue;
        pressAfterFrame_ = engine::Time::frameCount() + pressGapFrames;
        lastProgress_ = engine::Time::unscaledTime();
        if (button == "Skins") {
            // Opening the skins is not counted as a Play press, because CheckStartCount expects
            // one started level for each of those.
            skinsVisited_ = true;
        } else if (window == "BrodixMainMenuWindow") {
            ++playPresses_;
            // OnResult compares the balance at a win with this value to see that nothing was paid
            // or spent during play.
            coinsAtPlay_ = Coins();
        }
        if (button == "Claim") barTried_ = true;
        // Only "Play" sets the flag. "PlayFree" and "NoThanks" clear it, so the next offer starts
        // with "Play" again.
        if (window == "BrodixSpecialLevelWindow") specialTried_ = button == "Play";
        return;
    }
}

}  // namespace Brodix::Autoplay
