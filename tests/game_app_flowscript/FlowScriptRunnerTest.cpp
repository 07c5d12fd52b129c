// The flow script runner on a real window manager and the simulated SDK: expectations that
// wait for their condition, the call log counted from the previous expectation, SDK answers
// held and completed, and a failing step that names what it expected and what it found.
#include "game/App/FlowScript/FlowScriptRunner.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/Object.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "tests/support/WindowsFixture.h"

#include <memory>
#include <string>

namespace {

using Brodix::FlowScript;
using Brodix::FlowScriptRunner;
using Outcome = Brodix::FlowScriptRunner::Outcome;

// The fixture puts one plain window, hidden at first, beside a simulated SDK that answers at once.
// A test passes its script to Run, then moves the world on itself by showing the window, calling
// the SDK and stepping frames, and reads the result from the runner's static functions.
class FlowScriptRunnerTest : public windowstest::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        window = &AddWindow<windowstest::PlainWindow>("Plain");
        CreateManager();
        services::SimulatedSdkSettings settings;
        settings.completionMode = services::CompletionMode::Immediate;
        sdk = std::make_unique<services::SimulatedPublisherSdk>(settings);
        Steps(1);
    }
    // The installed script is static state and was given a raw pointer to sdk, so it is taken out
    // here, while the fixture still owns a live SDK.
    void TearDown() override {
        FlowScriptRunner::Uninstall();
        WindowsTest::TearDown();
    }
    // A failed parse only returns from Run, since ASSERT_TRUE leaves the function it stands in.
    // The test goes on and its later checks fail too.
    void Run(const char* text) {
        FlowScript script;
        std::string error;
        ASSERT_TRUE(FlowScript::Parse(text, script, error)) << error;
        // One runner at a time: the installed script is the run's only one.
        if (runner) engine::DestroyImmediate(runner);
        // Install comes before AddComponent, so the script is in place by the time the component
        // exists. The script is moved in, and sdk stays owned by the fixture.
        FlowScriptRunner::Install(std::move(script), {sdk.get(), {}});
        runner = &engine::SceneObject::Create("Runner");
        runner->AddComponent<FlowScriptRunner>();
    }
    // Frames until the runner is done (at most `n`).
    void StepsUntilDone(int n) {
        // Running out of frames is not reported here: callers must check the outcome afterwards.
        for (int i = 0; i < n && FlowScriptRunner::outcome() == Outcome::Running; ++i) Steps(1);
    }

    windowstest::PlainWindow* window = nullptr;
    // Null until the first Run. A later Run destroys this object and points here to the new one.
    engine::SceneObject* runner = nullptr;
    std::unique_ptr<services::SimulatedPublisherSdk> sdk;
};

TEST_F(FlowScriptRunnerTest, ExpectationsWaitForTheirConditionAndCallsCountFromThePreviousCheck) {
    Run(R"([{"expect": "PlainWindow", "only": true},
            {"expectCalls": ["GameStarted 0"]},
            {"expect": "no window"},
            {"expectCalls": ["GameFinished 0 complete=true", "CustomEvent Bonus_Harder_start"]},
            {"wait": 0.5}])");
    Steps(3);
    EXPECT_EQ(FlowScriptRunner::outcome(), Outcome::Running);  // the window is not shown yet
    window->SetShown(true);
    Steps(3);
    sdk->IsRewardedAvailable();  // a query: not counted
    sdk->GameStarted("0");
    Steps(3);
    // GameFinished is made while the script may still be waiting for the window to go. It counts
    // for the second call check all the same, because that check starts from the first one and not
    // from the window step between them.
    window->SetShown(false);
    sdk->GameFinished(true, 3, "0");
    Steps(2);
    sdk->CustomEvent("Bonus_Harder_start");
    Steps(10);
    EXPECT_EQ(FlowScriptRunner::outcome(), Outcome::Running);  // half a second of game time
    StepsUntilDone(40);
    EXPECT_EQ(FlowScriptRunner::outcome(), Outcome::Passed) << FlowScriptRunner::failure();
    EXPECT_EQ(FlowScriptRunner::ExitCode(), 0);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(FlowScriptRunnerTest, FailingStepsNameWhatTheyExpectedAndFound) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // A limit of 100 cannot run out in the 60 frames given below, so those rows pass only if the
    // wrong call is refused at once. The limits of 0.1 and 0.2 are short enough to expire.
    const Case cases[] = {
        {R"([{"wait": 0}, {"expect": "OtherWindow", "within": 0.2}])",
         "flow: step 2 of 2 failed (expect OtherWindow): expected OtherWindow shown, found PlainWindow"},
        {R"([{"expect": "no window", "within": 0.1}])",
         "flow: step 1 of 1 failed (expect no window): expected no window shown, found PlainWindow"},
        {R"([{"expect": "level playing", "within": 0.1}])",
         "expected the level playing with no window shown, found PlainWindow (level not playing)"},
        // A call out of order fails at once, without waiting for the step's time.
        {R"([{"expectCalls": ["GameFinished", "GameStarted"], "within": 100}])",
         "expected calls [GameFinished, GameStarted], found [GameStarted 0]"},
        {R"([{"expectCalls": ["GameStarted 1"], "within": 100}])", "found [GameStarted 0]"},
        {R"([{"expectCalls": [], "within": 100}])", "expected calls [], found [GameStarted 0]"},
        {R"([{"expectCalls": ["GameStarted", "ShowRewarded"], "within": 0.2}])",
         "expected calls [GameStarted, ShowRewarded], found [GameStarted 0]"},
        {R"([{"screenshot": "x.png"}])", "expected a screenshot writer, found none in this run"},
    };
    for (const Case& c : cases) {
        window->SetShown(true);
        // The log is cleared so that calls from earlier rows do not show up in this row's found
        // list. The one GameStarted made before Run is still seen by the script's first call
        // check.
        sdk->callLog().Clear();
        sdk->GameStarted("0");
        Run(c.script);
        StepsUntilDone(60);
        EXPECT_EQ(FlowScriptRunner::outcome(), Outcome::Failed) << c.script;
        EXPECT_EQ(FlowScriptRunner::ExitCode(), 1);
        // The text is searched for, not compared whole, so a row may leave out the step prefix.
        EXPECT_NE(FlowScriptRunner::failure().find(c.failure), std::string::npos)
            << c.script << "\n gave: " << FlowScriptRunner::failure();
    }
}

TEST_F(FlowScriptRunnerTest, HeldCompletionsWaitForTheCompleteStep) {
    int earned = 0;
    int done = 0;
    Run(R"([{"sdk": {"hold": true, "rewarded": "closed"}},
            {"wait": 0.2},
            {"sdk": {"complete": "all", "hold": false}},
            {"wait": 0.2}])");
    // Two frames let the hold step take effect while the 0.2 wait keeps the script from reaching
    // the complete step.
    Steps(2);
    EXPECT_EQ(sdk->completionMode(), services::CompletionMode::Manual);
    sdk->ShowRewarded(services::SdkCallback<bool>([&](bool e) {
        ++done;
        earned += e ? 1 : 0;
    }), "core_hint_rv");
    EXPECT_EQ(done, 0);
    EXPECT_EQ(sdk->PendingCount(), 1);
    StepsUntilDone(60);
    EXPECT_EQ(FlowScriptRunner::outcome(), Outcome::Passed) << FlowScriptRunner::failure();
    // Completing runs the held callback once. The answer was set to closed, so it gets false and
    // earned stays 0.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(earned, 0);
    EXPECT_EQ(sdk->completionMode(), services::CompletionMode::Immediate);
}

}  // namespace
