/*
 * Turns a step into the short phrase that the runner puts in its log, failure and stop lines,
 * picking the fields to show by the step's kind.
 */
#include "game/App/FlowScript/FlowStep.h"

#include <fmt/format.h>

namespace Brodix {

namespace {
std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}
}  // namespace

std::string FlowStep::Describe() const {
    switch (kind) {
        case Kind::Press: {
            std::string out = "press " + text;
            if (!window.empty()) out += " in " + window;
            // The count is shown only for repeats: three taps on Play read "press Play x3", a
            // single one just "press Play".
            if (times > 1) out += fmt::format(" x{}", times);
            return out;
        }
        case Kind::Wait: return fmt::format("wait {} s of {} time", seconds, realTime ? "real" : "game");
        case Kind::Expect: return "expect " + text + (only ? " only" : "");
        case Kind::ExpectCalls: return "expect calls [" + Joined(names) + "]";
        case Kind::ExpectCoins: return fmt::format("expect {} coins", number);
        case Kind::Sdk: {
            // Only the fields that are set add a part, in the order the runner applies them:
            // "earned" with hold true gives "sdk rewarded earned, hold completions".
            std::vector<std::string> parts;
            if (rewarded) parts.push_back("rewarded " + *rewarded);
            if (interstitial) parts.push_back(*interstitial ? "interstitial available" : "no interstitial");
            if (cohort) parts.push_back("cohort \"" + *cohort + "\"");
            if (hold) parts.push_back(*hold ? "hold completions" : "release completions");
            if (complete) parts.push_back("complete " + *complete);
            return "sdk " + Joined(parts);
        }
        case Kind::Sew: return "sew the level";
        case Kind::Lose: return "lose the level";
        case Kind::Win: return fmt::format("win the level with {} stars", number);
        case Kind::Screenshot: return "screenshot " + text;
    }
    // Reached only by a value outside the enum, so a message can still be built.
    return "?";
}

}  // namespace Brodix
