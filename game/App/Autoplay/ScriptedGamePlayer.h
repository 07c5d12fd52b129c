#pragma once
// A scripted player of the whole game: from the main menu it plays `levelsToPlay` regular
// levels through the real screens, pressing every button with a ScriptedFinger (never calling
// a handler) and sewing each level with the level autoplay (Sewing::SewingAutoPlayer; a
// dot-to-dot picture with Sewing::StarChainAutoPlayer). It
// reports one line per level once the level's coins are paid:
//   "level 3: win, 3 stars, +150 coins"
//   "bonus level 1: win, 3 stars, +260 coins (Bonus_SewChain)"   (with the level's kind)
// and ends the run (Application::Quit) when the flow is back at the main menu after the last
// one. A component the executable adds to the game's scene; other scripted players reuse it.
//
// Fixed policy, one press at a time, a few frames apart, on the first screen in this order
// that shows a pressable button:
//   win window       the multiplier bar's claim on every third regular level (its video once;
//                    no thanks when it was not earned), no thanks on the others
//   lose window      restart
//   new-skin window  try; the skins window that follows: close
//   special level    play (free, else its video once; no thanks when it was not earned);
//                    the bonus level it brings is played too.  bonus interruption: no thanks
//   rate-us          close;  store: close;  get coins: no thanks
//   main menu        Play; once, before the second level, the skins button first (the skins
//                    window then closed), a round trip that must not start a level
// Bonus levels do not count towards levelsToPlay.
//
// Checks as it plays: every Play press starts the level exactly once (the flow's StartLevel
// count), the balance does not change while a level plays, and every win credits its reward
// once (times one of the bar's multipliers after the bar). A broken check, a lost level, a
// run that stops moving (no press and no result for stallSeconds) or one that keeps losing
// (more than 3 x levelsToPlay + 3 results) makes the run fail: succeeded() is false and the
// reason is printed.
//
// Owns its finger (a sibling component it adds) and nothing else; it reads the flow, the
// levels controller and the money through their singletons each frame.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Brodix {
class BrodixLevelView;
}

namespace Brodix::Autoplay {

class ScriptedFinger;

class ScriptedGamePlayer : public engine::Component {
public:
    int levelsToPlay = 1;
    float stallSeconds = 120.0f;  // unscaled seconds without a press or a result
    int pressGapFrames = 10;      // frames between two presses
    // Where the report lines go (stdout, flushed, when unset).
    std::function<void(const std::string&)> print;

    bool finished() const { return finished_; }
    // Every level won and every check held (meaningful once finished).
    bool succeeded() const { return finished_ && failure_.empty(); }
    const std::string& failure() const { return failure_; }
    int levelsPlayed() const { return played_; }
    int playPresses() const { return playPresses_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Subscribe();
    void OnResult(bool won);
    void ReportWinWhenPaid();
    void StartSewingWhenPlaying();
    void PressThroughTheScreens();
    void CheckStartCount();
    void Fail(const std::string& reason);
    void Finish();
    void Print(const std::string& line);

    ScriptedFinger* finger_ = nullptr;
    engine::Ref<BrodixLevelView> level_;
    const void* subscribedTo_ = nullptr;
    std::string failure_;
    int played_ = 0;
    int bonusPlayed_ = 0;
    int results_ = 0;  // wins and losses, bonus levels included
    int playPresses_ = 0;
    int pressAfterFrame_ = 0;
    float lastProgress_ = 0.0f;
    bool sewPending_ = false;
    bool finished_ = false;
    bool skinsVisited_ = false;

    // The win waiting for its payout.
    bool winPending_ = false;
    bool winWindowSeen_ = false;
    bool winBonus_ = false;
    std::string winKind_;  // the won level's kind, named on a bonus level's line
    bool barTried_ = false;
    bool specialTried_ = false;  // the bonus offer's video was asked for in this showing
    int winLevel_ = 0;
    int winStars_ = 0;
    std::int64_t coinsAtWin_ = 0;
    std::int64_t rewardAtWin_ = 0;
    std::int64_t coinsAtPlay_ = 0;  // the balance when Play was last pressed
};

}  // namespace Brodix::Autoplay
