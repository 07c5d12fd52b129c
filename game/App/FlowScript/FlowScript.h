#pragma once
// A flow script: the steps that `sewing --flow FILE` runs through the game's real screens
// (FlowScriptRunner). The file is JSON, a list of steps or an object whose "steps" is that list
// (and, optionally, "cohort": the player's cohort the simulated SDK reports from its start-up);
// each step is an object with one action key and that action's options ("note" is allowed on
// any step and ignored):
//   {"press": "Play", "window": "BrodixMainMenuWindow", "times": 1, "within": 5}
//   {"wait": 1.5, "clock": "game" | "real"}
//   {"expect": "BrodixWinLevelWindow" | "no window" | "level playing", "only": true, "within": 5}
//   {"expectCalls": ["StartGameGate", "GameStarted 3"], "of": ["GameStarted"], "within": 5}
//   {"expectCoins": 65, "within": 5}
//   {"sdk": {"rewarded": "earned" | "closed" | "unavailable", "interstitial": false,
//            "cohort": "30_NewBonus", "hold": true, "complete": "next" | "all"}}
//   {"sew": "win"}   {"lose": true}   {"win": 2}   {"screenshot": "docs/menu.png"}
// "sew" lets the scripted sewing player win the level in play; "lose" and "win" end it at once
// through the level manager's own decision, with no star or with that many.
// Parse never throws: a script that is not valid JSON, an unknown key or action, a value of the
// wrong kind or out of range gives false with one line naming the step and the fault.
#include "game/App/FlowScript/FlowStep.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brodix {

struct FlowScript {
    std::vector<FlowStep> steps;
    std::optional<std::string> cohort;  // the cohort from the start; unset: the SDK's own

    // Fills `out` from the script's text; false with the reason in `error` ("step 3: ...").
    static bool Parse(std::string_view text, FlowScript& out, std::string& error);
    // Parse of the file's contents; false with the reason when it cannot be read or parsed.
    static bool Load(const std::string& path, FlowScript& out, std::string& error);
};

}  // namespace Brodix
