// The flow script's parser: every action with its options read into a step, and every kind of
// bad script refused with one line that names the step and the fault.
#include "game/App/FlowScript/FlowScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Brodix::FlowScript;
using Brodix::FlowStep;

// The object form of a script, with one step or more of each kind. The steps are checked by index
// below, so a step added in the middle of the text shifts the checks after it.
TEST(FlowScriptTest, ReadsEveryActionWithItsOptions) {
    const char* text = R"({"note": "all kinds", "steps": [
        {"press": "Play", "window": "BrodixMainMenuWindow", "times": 2, "within": 3, "note": "twice"},
        {"wait": 1.5},
        {"wait": 0.25, "clock": "real"},
        {"expect": "BrodixWinLevelWindow", "only": true, "within": 12},
        {"expect": "level playing"},
        {"expectCalls": ["StartGameGate", "GameStarted 3"], "of": ["GameStarted", "StartGameGate"]},
        {"expectCalls": []},
        {"expectCoins": 65},
        {"sdk": {"rewarded": "closed", "interstitial": false, "cohort": "", "hold": true, "complete": "all"}},
        {"sew": "win"}, {"sew": true}, {"lose": true},
        {"screenshot": "docs/menu.png"},
        {"win": 2}
    ], "cohort": "30_NewBonus"})";
    // The script-wide cohort stands after the steps in the text, so the order of the top keys does
    // not matter. It is separate from the cohort inside the sdk step.
    FlowScript script;
    std::string error;
    ASSERT_TRUE(FlowScript::Parse(text, script, error)) << error;
    // This must stop the test on failure, because the checks below index up to s[13].
    ASSERT_EQ(script.steps.size(), 14u);
    EXPECT_EQ(script.cohort, "30_NewBonus");
    const auto& s = script.steps;

    EXPECT_EQ(s[0].kind, FlowStep::Kind::Press);
    EXPECT_EQ(s[0].text, "Play");
    EXPECT_EQ(s[0].window, "BrodixMainMenuWindow");
    EXPECT_EQ(s[0].times, 2);
    EXPECT_EQ(s[0].within, 3.0);
    EXPECT_EQ(s[0].Describe(), "press Play in BrodixMainMenuWindow x2");
    // The first step stands on the second line of the text, yet its line is 1. The field follows
    // the step numbers used in messages, which count from 1, and not the lines of the text.
    EXPECT_EQ(s[0].line, 1);

    EXPECT_EQ(s[1].kind, FlowStep::Kind::Wait);
    EXPECT_DOUBLE_EQ(s[1].seconds, 1.5);
    EXPECT_FALSE(s[1].realTime);
    EXPECT_TRUE(s[2].realTime);
    EXPECT_EQ(s[2].Describe(), "wait 0.25 s of real time");

    EXPECT_EQ(s[3].kind, FlowStep::Kind::Expect);
    EXPECT_TRUE(s[3].only);
    EXPECT_EQ(s[3].within, 12.0);
    EXPECT_EQ(s[4].text, FlowStep::kLevelPlaying);
    // A missing limit stays empty and is not filled in by the parser, so it can be told apart from
    // one that was given.
    EXPECT_FALSE(s[4].within.has_value());

    EXPECT_EQ(s[5].kind, FlowStep::Kind::ExpectCalls);
    EXPECT_EQ(s[5].names, (std::vector<std::string>{"StartGameGate", "GameStarted 3"}));
    // The "of" list is kept apart from the expected calls, and both keep the order of the text.
    EXPECT_EQ(s[5].operations, (std::vector<std::string>{"GameStarted", "StartGameGate"}));
    // An empty list is valid and is not the same as a missing one: it expects that no call was
    // made.
    EXPECT_TRUE(s[6].names.empty());

    EXPECT_EQ(s[7].kind, FlowStep::Kind::ExpectCoins);
    EXPECT_EQ(s[7].number, 65);

    EXPECT_EQ(s[8].kind, FlowStep::Kind::Sdk);
    EXPECT_EQ(s[8].rewarded, "closed");
    EXPECT_EQ(s[8].interstitial, false);
    EXPECT_EQ(s[8].cohort, "");
    EXPECT_EQ(s[8].hold, true);
    EXPECT_EQ(s[8].complete, "all");

    EXPECT_EQ(s[9].kind, FlowStep::Kind::Sew);
    // The word "win" and a plain true give the same kind of step.
    EXPECT_EQ(s[10].kind, FlowStep::Kind::Sew);
    EXPECT_EQ(s[11].kind, FlowStep::Kind::Lose);
    EXPECT_EQ(s[12].kind, FlowStep::Kind::Screenshot);
    EXPECT_EQ(s[12].text, "docs/menu.png");
    EXPECT_EQ(s[13].kind, FlowStep::Kind::Win);
    // The number of a win step is its stars, as Describe shows below.
    EXPECT_EQ(s[13].number, 2);
    EXPECT_EQ(s[13].Describe(), "win the level with 2 stars");
}

// A list at the top is read as the steps themselves. This form has no place for a cohort, so that
// stays without a value.
TEST(FlowScriptTest, TakesABareListOfSteps) {
    FlowScript script;
    std::string error;
    ASSERT_TRUE(FlowScript::Parse(R"([{"expect": "no window"}])", script, error)) << error;
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].text, FlowStep::kNoWindow);
    EXPECT_FALSE(script.cohort.has_value());
}

TEST(FlowScriptTest, RefusesBadScriptsNamingTheStep) {
    struct Case {
        const char* text;
        const char* error;  // a part of the message
    };
    // The first rows break the JSON or the outer shape, and the rest break a single step. Numbers
    // in messages count from 1, so the bare "wait" in second place is step 2. A note is not an
    // action, which is why a step holding only a note is refused.
    const Case cases[] = {
        {"", "not valid JSON"},
        {R"({"steps": [{"press": "Play"})", "not valid JSON"},
        {"42", "a list of steps"},
        {R"({"step": []})", "not \"step\""},
        {R"({"note": "x"})", "has \"steps\""},
        {"[]", "at least one step"},
        {R"([{"press": "Play"}, "wait"])", "step 2: a step is an object"},
        {R"([{"note": "nothing"}])", "step 1: no action"},
        {R"([{"press": "Play", "wait": 1}])", "step 1: one action per step"},
        {R"([{"press": "Play", "clock": "real"}])", "\"press\" takes no \"clock\""},
        {R"([{"press": ""}])", "not empty"},
        {R"([{"press": 3}])", "\"press\" needs a text"},
        {R"([{"press": "Play", "times": 0}])", "from 1 to 10"},
        {R"([{"press": "Play", "times": 1.5}])", "whole number"},
        {R"([{"wait": -1}])", "from 0 to 86400"},
        {R"([{"wait": "1"}])", "needs seconds"},
        {R"([{"wait": 1, "clock": "wall"}])", "\"game\" or \"real\""},
        {R"([{"expect": "X", "only": 1}])", "true or false"},
        {R"([{"expect": "X", "within": 1e300}])", "from 0 to 86400"},
        {R"([{"expectCalls": "GameStarted"}])", "list of texts"},
        {R"([{"expectCalls": ["GameStarted", 2]}])", "needs a text"},
        {R"([{"expectCoins": -5}])", "from 0 to"},
        {R"([{"sdk": {}}])", "object of answers"},
        {R"([{"sdk": {"rewarded": "maybe"}}])", "earned, closed or unavailable"},
        {R"([{"sdk": {"complete": "some"}}])", "next or all"},
        {R"([{"sdk": {"premium": true}}])", "no answer \"premium\""},
        {R"([{"sew": "lose"}])", "\"sew\" takes"},
        {R"([{"lose": false}])", "\"lose\" takes true"},
        {R"([{"win": 4}])", "from 1 to 3"},
        {R"({"cohort": 5, "steps": [{"win": 1}]})", "\"cohort\" needs a text"},
        {R"([{"expect": "X"}, {"screenshot": ""}])", "step 2:"},
    };
    for (const Case& c : cases) {
        // A new script for each row, so the check for empty steps sees the work of this Parse
        // alone.
        FlowScript script;
        std::string error;
        EXPECT_FALSE(FlowScript::Parse(c.text, script, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
        // A refused script leaves no steps behind, even when some were good. In the last row step
        // 1 is valid and only step 2 is bad, and still nothing is kept.
        EXPECT_TRUE(script.steps.empty()) << c.text;
    }
}

TEST(FlowScriptTest, LoadNamesTheFileInItsErrors) {
    const auto dir = std::filesystem::temp_directory_path() / "flowscript-load-test";
    std::filesystem::create_directories(dir);
    const auto good = (dir / "good.json").string();
    const auto bad = (dir / "bad.json").string();
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Load reads it.
    std::ofstream(good) << R"([{"wait": 1}])";
    // An unknown key such as "jump" is reported as a step with no action.
    std::ofstream(bad) << R"([{"wait": 1}, {"jump": 2}])";
    FlowScript script;
    std::string error;
    EXPECT_TRUE(FlowScript::Load(good, script, error)) << error;
    EXPECT_EQ(script.steps.size(), 1u);
    EXPECT_FALSE(FlowScript::Load(bad, script, error));
    // Load puts the path in front of the same message Parse gives, so step numbers read alike from
    // both.
    EXPECT_NE(error.find(bad + ": step 2: no action"), std::string::npos) << error;
    EXPECT_FALSE(FlowScript::Load((dir / "missing.json").string(), script, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    // The checks above are EXPECTs, which do not leave the test, so the folder is removed even
    // after one of them fails.
    std::filesystem::remove_all(dir);
}

}  // namespace
