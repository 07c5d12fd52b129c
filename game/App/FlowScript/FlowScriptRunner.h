#pragma once
// Runs a flow script (FlowScript) through the game's real screens: one component in the main
// scene, created by the executable for `--flow FILE`. Each frame it advances the current step:
// a press goes through the scripted finger (the same pointer input a person's finger makes), a
// wait counts game or unscaled seconds, an expectation polls its condition every frame until it
// holds or its time (unscaled seconds, `within`) runs out, an SDK step changes the simulated
// SDK's answers at once, a sewing step lets the scripted sewing player win the level in play.
//
// The first failing step ends the run: the runner prints
//   flow: step 4 of 9 failed (expect BrodixWinLevelWindow): expected BrodixWinLevelWindow shown, found BrodixMainMenuWindow
// and quits the application; after the last step it prints "flow: N steps passed" and quits.
// ExitCode() then answers 0 for a pass and 1 otherwise (a failure, or a run that ended before
// the last step, which ReportUnfinished prints).
//
// The script's cohort, when it names one, is given to the SDK at Install, before its start-up.
// The script and the run's simulated SDK and screenshot writer are installed before the scene
// is built (Install); the first runner created takes them in its creation (a second one logs an
// error and stays idle). The SDK and the writer are not
// owned and must outlive the run. Calls are counted by ExpectCalls from the SDK's call log
// onwards from where the previous ExpectCalls stopped (the first from the start of the run).
#include "game/App/FlowScript/FlowScript.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace services {
class SimulatedPublisherSdk;
}

namespace Brodix {

namespace Autoplay {
class ScriptedFinger;
}

class FlowScriptRunner : public engine::Component {
public:
    struct Context {
        services::SimulatedPublisherSdk* sdk = nullptr;  // SDK steps and ExpectCalls; null: those steps fail
        // Writes the last drawn frame to the path; false (logged) on failure. Unset: Screenshot fails.
        std::function<bool(const std::string& path)> screenshot;
    };
    enum class Outcome { NotRun, Running, Passed, Failed };

    // The operations ExpectCalls counts unless a step names its own: what the game asks the
    // SDK to do or report (queries, subscriptions and settings are left out).
    static const std::vector<std::string>& DefaultCountedOperations();
    // The class names of the window manager's shown windows, in its list order.
    static std::vector<std::string> ShownWindows();
    // The object name of the shown window of that class; the name itself when none is shown.
    static std::string ShownWindowObject(const std::string& className);

    // The script the next runner created runs, with its context.
    static void Install(FlowScript script, Context context);
    static void Uninstall();
    static bool installed() { return State().installed; }
    static Outcome outcome() { return State().outcome; }
    // 0 after a pass; 1 after a failure or an unfinished run.
    static int ExitCode() { return State().outcome == Outcome::Passed ? 0 : 1; }
    // After the run: prints "flow: stopped at step I of N (...)" when the steps did not all run.
    static void ReportUnfinished();
    // The failure line printed (empty unless the run failed).
    static const std::string& failure() { return State().failure; }

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Progress { Waiting, Done };
    struct Installed {
        bool installed = false;
        FlowScript script;
        Context context;
        Outcome outcome = Outcome::NotRun;
        std::size_t step = 0;
        std::string failure;
        const FlowScriptRunner* owner = nullptr;  // the runner that took the script (one per run)
    };
    static Installed& State();

    // Runs the current step for this frame.
    Progress Run(const FlowStep& step);
    Progress Press(const FlowStep& step);
    Progress Expect(const FlowStep& step);
    Progress ExpectCalls(const FlowStep& step);
    Progress ExpectCoins(const FlowStep& step);
    Progress Sdk(const FlowStep& step);
    Progress Sew(const FlowStep& step);
    // Lose and Win: the level in play ends through its manager's decision.
    Progress End(const FlowStep& step);
    Progress Screenshot(const FlowStep& step);

    // Fails the current step: prints the line and quits.
    Progress Fail(const std::string& expected, const std::string& found);
    // The step's time ran out (unscaled seconds since it began beyond `within` or `fallback`).
    bool TimedOut(const FlowStep& step, double fallback) const;
    void BeginStep();
    // Subscribes the win and loss counts to the levels controller (once per controller).
    void CountResults();

    engine::Ref<Autoplay::ScriptedFinger> finger_;
    double stepStartReal_ = 0.0;
    double stepStartGame_ = 0.0;
    int stepFrames_ = 0;      // frames this step has run
    int pressesDone_ = 0;     // Press: taps made
    glm::vec2 pressAt_{0.0f}; // Press: where the first tap landed (screen pixels)
    bool sewing_ = false;     // Sew: the scripted player is on the level
    int winsBefore_ = 0;      // Sew: the counts when the player started
    int lossesBefore_ = 0;
    const void* countedLevels_ = nullptr;  // the levels controller the counts listen to
    int wins_ = 0;            // levels won and lost while this runner listened
    int losses_ = 0;
    std::size_t callsMark_ = 0;  // the call log's length when the previous ExpectCalls passed
    int startMode_ = 0;          // the SDK's completion mode when the run began
};

}  // namespace Brodix
