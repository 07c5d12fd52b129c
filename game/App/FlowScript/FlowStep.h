#pragma once
// One step of a flow script (FlowScript): what it does, with the values its kind reads; the
// other fields keep their defaults. Plain data: the parser fills it, the runner reads it.
//   FlowStep step;  step.kind = FlowStep::Kind::Press;  step.text = "Play";
#include <optional>
#include <string>
#include <vector>

namespace Brodix {

struct FlowStep {
    enum class Kind {
        Press,        // a finger taps the button named `text` (in window `window` when set), `times` times
        Wait,         // `seconds` pass on the game clock (`realTime`: on the unscaled clock)
        Expect,       // `text` is shown (`only`: and nothing else), or "no window", or "level playing"
        ExpectCalls,  // the SDK calls since the previous ExpectCalls are exactly `names`, in order
        ExpectCoins,  // the player's balance reads `number`
        Sdk,          // sets the simulated SDK's answers (the optional fields below)
        Sew,          // the scripted sewing player wins the level in play
        Lose,         // the level in play ends with no star: its manager decides a loss
        Win,          // the level in play ends with `number` stars: its manager decides a win
        Screenshot,   // the last drawn frame is written to `text`
    };

    // What Expect's `text` may name besides a window class.
    static constexpr const char* kNoWindow = "no window";
    static constexpr const char* kLevelPlaying = "level playing";

    Kind kind = Kind::Wait;
    int line = 0;  // 1-based position in the script's list, for messages

    std::string text;        // button, window class, file name
    std::string window;      // Press: the window class whose button is meant; empty: any shown one
    int times = 1;           // Press: taps in a row, one per two frames
    double seconds = 0.0;    // Wait
    bool realTime = false;   // Wait: the unscaled clock
    bool only = false;       // Expect: no other window shown
    int number = 0;          // ExpectCoins: the balance; Win: the stars (1 to 3)
    // ExpectCalls: each entry is an operation optionally followed by the call's name
    // ("ShowInterstitial winLevel_next_fs"); it matches a call whose text starts with its words.
    std::vector<std::string> names;
    std::vector<std::string> operations;  // ExpectCalls: the operations counted; empty: the default set
    // How long (unscaled seconds) an expectation, a press or a sewing may wait for its condition;
    // unset: the kind's default.
    std::optional<double> within;

    // Sdk: each set field changes that answer, applied in this order.
    std::optional<std::string> rewarded;      // "earned", "closed" or "unavailable"
    std::optional<bool> interstitial;         // an interstitial is available
    std::optional<std::string> cohort;        // the player's cohort ("" for none)
    std::optional<bool> hold;                 // true: completions wait for "complete"; false: as the run began
    std::optional<std::string> complete;      // "next" or "all": deliver waiting completions now

    // "press Play", "expect BrodixWinLevelWindow", ... (for messages).
    std::string Describe() const;
};

}  // namespace Brodix
