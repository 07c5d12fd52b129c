/*
 * Plays an installed script one step at a time from the component's per-frame update. Install
 * fills one static record with the script, its context, the step index and the outcome; Awake
 * claims that record for a single runner, and Update hands the current step to the handler for its
 * kind. A handler answers Done to move on or Waiting to be called again next frame, while Fail
 * ends the run by changing the outcome. The record is static so the outcome can be read without
 * the component; timers, tap counts and the call log mark live in the component.
 */
#include "game/App/FlowScript/FlowScriptRunner.h"

#include "game/App/Autoplay/ScriptedFinger.h"
#include "game/App/BrodixRoot.h"
#include "game/App/Levels/BrodixLevelView.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Money/BrodixMoneyController.h"
#include "game/Sewing/Play/GameManager.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Scene/SceneObject.h"
#include "platform/engine/Time/Time.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/Levels/CoreGameView.h"
#include "toolkit/UI/Windows.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace Brodix {

namespace {

constexpr double kExpectSeconds = 5.0;   // an expectation's time unless the step says
constexpr double kPressSeconds = 5.0;    // time for the button to become pressable
constexpr double kCoinsSeconds = 10.0;   // a payout counts up before it is credited
constexpr double kSewSeconds = 300.0;    // the scripted player's time for one level

// The class name without its namespaces ("BrodixMainMenuWindow").
std::string ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so the pointer frees it with std::free; on a
    // non-zero status the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Cuts after the last "::": in "Brodix::BrodixMainMenuWindow" it is at index 6, so the name
    // starts at index 8. A name without "::" is returned whole.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string Joined(const std::vector<std::string>& names, const char* empty) {
    if (names.empty()) return empty;
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

// Splits on any whitespace, so repeated or leading spaces give no empty words.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The expected entry's words open the call's text.
bool CallMatches(const std::string& expected, const std::string& actual) {
    const auto want = Words(expected);
    const auto have = Words(actual);
    // Whole words are compared: "GameStarted 3" matches "GameStarted 3 x" but not "GameStarted
    // 30". The size test must come before std::equal, which reads want.size() words from `have`.
    // An entry without words matches nothing.
    return !want.empty() && want.size() <= have.size() && std::equal(want.begin(), want.end(), have.begin());
}

BrodixLevelView* ShownLevel() {
    BrodixLevelsView* view = BrodixLevelsView::instance();
    return view ? view->shownLocationView.get() : nullptr;
}

// Looks the manager up from the level shown at the moment of the call, so no pointer is kept to a
// level that may be replaced; null when no level is shown.
GameManager* ShownManager() {
    BrodixLevelView* level = ShownLevel();
    return level ? level->gameObject().GetComponentInChildren<GameManager>(true) : nullptr;
}

}  // namespace

const std::vector<std::string>& FlowScriptRunner::DefaultCountedOperations() {
    static const std::vector<std::string> operations{
        "ShowInterstitial", "ShowRewarded", "StartGameGate", "GameStarted", "GameFinished", "CustomEvent",
        "Purchase", "RestorePurchases", "ShowBanner", "HideBanner", "ShowConsentSettings", "CompletionDropped"};
    return operations;
}

std::vector<std::string> FlowScriptRunner::ShownWindows() {
    std::vector<std::string> out;
    const KestruneTools::UI::Windows* manager = KestruneTools::UI::Windows::instance();
    if (!manager) return out;
    for (const auto& window : manager->windows)
        if (window && window->shown()) out.push_back(ClassName(typeid(*window)));
    return out;
}

std::string FlowScriptRunner::ShownWindowObject(const std::string& className) {
    const KestruneTools::UI::Windows* manager = KestruneTools::UI::Windows::instance();
    // An empty name stays empty, so a press without a window is not narrowed to one.
    if (className.empty() || !manager) return className;
    for (const auto& window : manager->windows)
        if (window && window->shown() && ClassName(typeid(*window)) == className) return window->gameObject().name();
    return className;
}

FlowScriptRunner::Installed& FlowScriptRunner::State() {
    // Built on first use and shared by the static functions and the runner, so ExitCode and
    // ReportUnfinished do not need a live component.
    static Installed state;
    return state;
}

void FlowScriptRunner::Install(FlowScript script, Context context) {
    Installed& s = State();
    // Starting from a fresh record clears the step, outcome, failure line and owner of an earlier
    // run, so the next runner created can claim the script.
    s = Installed{};
    s.installed = true;
    s.script = std::move(script);
    s.context = std::move(context);
    if (s.script.cohort && s.context.sdk) s.context.sdk->SetCohort(*s.script.cohort);
}

void FlowScriptRunner::Uninstall() { State() = Installed{}; }

void FlowScriptRunner::ReportUnfinished() {
    const Installed& s = State();
    // A passed or failed run has already printed its own last line, so only NotRun and Running go
    // on.
    if (!s.installed || s.outcome == Outcome::Passed || s.outcome == Outcome::Failed) return;
    const std::size_t count = s.script.steps.size();
    // The index is 0-based and printed from 1. The other branch is reached only by a script
    // without steps, because finishing the last step and setting Passed happen in the same Update.
    if (s.step < count)
        std::printf("flow: stopped at step %zu of %zu (%s)\n", s.step + 1, count, s.script.steps[s.step].Describe().c_str());
    else
        std::printf("flow: stopped before the first step\n");
    std::fflush(stdout);
}

void FlowScriptRunner::Awake() {
    Installed& s = State();
    if (!s.installed) {
        engine::Log::Error("a flow script runner without a script does nothing");
        return;
    }
    if (s.owner) {
        engine::Log::Error("a second flow script runner does nothing: the script runs once");
        return;
    }
    // The pointer is only compared, never followed. It stays set until Install or Uninstall
    // replaces the record, so a later runner cannot restart a script halfway.
    s.owner = this;
    s.outcome = Outcome::Running;
    s.step = 0;
    // Remembered before any step runs, because an SDK step with "hold" false goes back to this
    // mode. It is kept as an int, which lets the header only forward-declare the SDK.
    if (s.context.sdk) startMode_ = static_cast<int>(s.context.sdk->completionMode());
    BeginStep();
}

// Resets what belongs to one step, and runs in Awake and after each finished step. The call log
// mark and the win and loss counts are left alone because they carry over between steps.
void FlowScriptRunner::BeginStep() {
    stepStartReal_ = engine::Time::unscaledTimeAsDouble();
    stepStartGame_ = engine::Time::timeAsDouble();
    stepFrames_ = 0;
    pressesDone_ = 0;
    sewing_ = false;
}

void FlowScriptRunner::Update() {
    Installed& s = State();
    if (s.owner != this || s.outcome != Outcome::Running) return;
    // Steps that finish at once run on in the same frame; a waiting one holds the frame.
    while (s.step < s.script.steps.size()) {
        const FlowStep& step = s.script.steps[s.step];
        const Progress progress = Run(step);
        // Counted after the handler has run, so a handler sees 0 during its step's first frame;
        // Screenshot relies on this.
        ++stepFrames_;
        // The outcome is tested before the progress, since Fail also answers Waiting and has
        // already ended the run.
        if (s.outcome != Outcome::Running) return;
        if (progress == Progress::Waiting) return;
        engine::Log::Info("flow: step {0} passed ({1})", s.step + 1, step.Describe());
        ++s.step;
        BeginStep();
    }
    // Reached once the index passes the last step; a script with no steps passes on the first
    // Update.
    s.outcome = Outcome::Passed;
    std::printf("flow: %zu steps passed\n", s.script.steps.size());
    std::fflush(stdout);
    engine::Application::Quit();
}

FlowScriptRunner::Progress FlowScriptRunner::Run(const FlowStep& step) {
    switch (step.kind) {
        case FlowStep::Kind::Press: return Press(step);
        case FlowStep::Kind::Wait: {
            // Each clock is compared with its own start time from BeginStep. A wait of 0 seconds
            // is done at once and the next step runs in the same frame.
            const double since = step.realTime ? engine::Time::unscaledTimeAsDouble() - stepStartReal_
                                               : engine::Time::timeAsDouble() - stepStartGame_;
            return since >= step.seconds ? Progress::Done : Progress::Waiting;
        }
        case FlowStep::Kind::Expect: return Expect(step);
        case FlowStep::Kind::ExpectCalls: return ExpectCalls(step);
        case FlowStep::Kind::ExpectCoins: return ExpectCoins(step);
        case FlowStep::Kind::Sdk: return Sdk(step);
        case FlowStep::Kind::Sew: return Sew(step);
        case FlowStep::Kind::Lose:
        case FlowStep::Kind::Win: return End(step);
        case FlowStep::Kind::Screenshot: return Screenshot(step);
    }
    // Only a value outside the enum gets here, as each kind returns from the switch.
    return Fail("a known step", "an unknown one");
}

// Returns Waiting so a handler can write `return Fail(...)`; the changed outcome is what stops
// Update. It reads the current step by index, so it may only be called while a step is running.
FlowScriptRunner::Progress FlowScriptRunner::Fail(const std::string& expected, const std::string& found) {
    Installed& s = State();
    const FlowStep& step = s.script.steps[s.step];
    s.failure = fmt::format("flow: step {} of {} failed ({}): expected {}, found {}", s.step + 1,
                            s.script.steps.size(), step.Describe(), expected, found);
    s.outcome = Outcome::Failed;
    std::printf("%s\n", s.failure.c_str());
    std::fflush(stdout);
    engine::Log::Info("{0}", s.failure);  // printed above; the log file keeps it too
    engine::Application::Quit();
    return Progress::Waiting;
}

bool FlowScriptRunner::TimedOut(const FlowStep& step, double fallback) const {
    // Strictly greater: a step begun at 12.0 with 5 seconds still waits at 17.0 and fails in the
    // first frame after it. The polling handlers test their condition first, so even a limit of 0
    // gets one check.
    return engine::Time::unscaledTimeAsDouble() - stepStartReal_ > step.within.value_or(fallback);
}

FlowScriptRunner::Progress FlowScriptRunner::Press(const FlowStep& step) {
    if (!finger_) finger_ = &gameObject().AddComponent<Autoplay::ScriptedFinger>();
    Autoplay::ScriptedFinger& finger = *finger_;
    // Tested before the tap count, so the step ends only after the last tap has been lifted and
    // the next step finds the finger free.
    if (finger.busy()) return Progress::Waiting;  // the finger is lifted in a later frame
    if (pressesDone_ >= step.times) return Progress::Done;
    if (pressesDone_ > 0) {
        // Another tap where the first one landed, as a finger tapping again: the button may be
        // gone by now, and whatever lies there takes the tap.
        if (finger.Tap(pressAt_)) ++pressesDone_;
        return Progress::Waiting;
    }
    // The finger finds windows by their object's name; the script names their class.
    const std::string window = ShownWindowObject(step.window);
    if (Autoplay::ScriptedFinger::CanPress(step.text, window)) {
        // The point is stored at the first tap because repeats aim at it without looking the
        // button up again.
        if (const ui::Button* button = Autoplay::ScriptedFinger::FindButton(step.text, window))
            pressAt_ = Autoplay::ScriptedFinger::Centre(*button);
        if (finger.Press(step.text, window)) ++pressesDone_;
        return Progress::Waiting;
    }
    // The time limit covers only the wait for the first tap; repeated taps return above.
    if (!TimedOut(step, kPressSeconds)) return Progress::Waiting;
    const std::string where = step.window.empty() ? "" : " in " + step.window;
    const bool there = Autoplay::ScriptedFinger::FindButton(step.text, window) != nullptr;
    return Fail("a button " + step.text + where + " that a finger can press",
                Joined(ShownWindows(), "no window") +
                    (there ? " (the button is there but not interactable or covered)" : " (no such button shown)"));
}

FlowScriptRunner::Progress FlowScriptRunner::Expect(const FlowStep& step) {
    const std::vector<std::string> shown = ShownWindows();
    bool holds = false;
    std::string expected;
    std::string found = Joined(shown, "no window");
    if (step.text == FlowStep::kNoWindow) {
        holds = shown.empty();
        expected = "no window shown";
    } else if (step.text == FlowStep::kLevelPlaying) {
        const bool playing = KestruneTools::ECSGame::CoreGameView::isPlaying();
        holds = playing && shown.empty();
        expected = "the level playing with no window shown";
        found += playing ? " (level playing)" : " (level not playing)";
    } else {
        const bool there = std::find(shown.begin(), shown.end(), step.text) != shown.end();
        // With `only`, the list must hold exactly one window, so a second window of the same class
        // also breaks it.
        holds = there && (!step.only || shown.size() == 1);
        expected = step.text + (step.only ? " shown alone" : " shown");
    }
    if (holds) return Progress::Done;
    if (TimedOut(step, kExpectSeconds)) return Fail(expected, found);
    return Progress::Waiting;
}

FlowScriptRunner::Progress FlowScriptRunner::ExpectCalls(const FlowStep& step) {
    services::SimulatedPublisherSdk* sdk = State().context.sdk;
    if (!sdk) return Fail("the simulated SDK's call log", "no SDK");
    const auto& operations = step.operations.empty() ? DefaultCountedOperations() : step.operations;
    const auto& calls = sdk->callLog().calls();
    std::vector<std::string> actual;
    // The min keeps the start inside the log; a mark beyond its end would give an empty list.
    for (std::size_t i = std::min(callsMark_, calls.size()); i < calls.size(); ++i)
        if (std::find(operations.begin(), operations.end(), calls[i].operation) != operations.end())
            actual.push_back(calls[i].Text());
    // The log only grows: a call that does not match can never be taken back.
    bool prefix = actual.size() <= step.names.size();
    for (std::size_t i = 0; prefix && i < actual.size(); ++i) prefix = CallMatches(step.names[i], actual[i]);
    const std::string expected = "calls [" + Joined(step.names, "") + "]";
    const std::string found = "[" + Joined(actual, "") + "]";
    if (prefix && actual.size() == step.names.size()) {
        // The mark moves past the whole log, including operations this step did not count, so a
        // later step with another "of" list cannot see them. An empty expected list passes at once
        // when nothing was counted.
        callsMark_ = calls.size();
        return Progress::Done;
    }
    if (!prefix || TimedOut(step, kExpectSeconds)) return Fail(expected, found);
    return Progress::Waiting;
}

FlowScriptRunner::Progress FlowScriptRunner::ExpectCoins(const FlowStep& step) {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    BrodixMoneyController* money = root ? root->Get<BrodixMoneyController>() : nullptr;
    if (!money) return Fail(fmt::format("{} coins", step.number), "no coin balance");
    // Needs the exact balance; any other amount, even a higher one, is polled until the time runs
    // out.
    if (money->amount() == step.number) return Progress::Done;
    if (TimedOut(step, kCoinsSeconds)) return Fail(fmt::format("{} coins", step.number), fmt::format("{}", money->amount()));
    return Progress::Waiting;
}

FlowScriptRunner::Progress FlowScriptRunner::Sdk(const FlowStep& step) {
    services::SimulatedPublisherSdk* sdk = State().context.sdk;
    if (!sdk) return Fail("the simulated SDK", "no SDK");
    // The answers are set before completions are delivered at the end, so one step can do both;
    // all of it happens within a single frame.
    if (step.rewarded) {
        const std::string& r = *step.rewarded;
        sdk->SetRewardedOutcome(r == "earned"   ? services::RewardedOutcome::Earned
                                : r == "closed" ? services::RewardedOutcome::NotEarned
                                                : services::RewardedOutcome::Unavailable);
    }
    if (step.interstitial) sdk->SetInterstitialAvailable(*step.interstitial);
    if (step.cohort) sdk->SetCohort(*step.cohort);
    if (step.hold)
        sdk->SetCompletionMode(*step.hold ? services::CompletionMode::Manual
                                          : static_cast<services::CompletionMode>(startMode_));
    if (step.complete) {
        if (*step.complete == "all") sdk->CompleteAll();
        else sdk->CompleteNext();
    }
    return Progress::Done;
}

void FlowScriptRunner::CountResults() {
    BrodixRoot* root = BrodixRoot::instance.get();
    BrodixLevelsController* levels = root ? root->levels : nullptr;
    // Subscribing twice to the same controller would count each result twice, so the last one is
    // remembered.
    if (!levels || levels == countedLevels_) return;
    countedLevels_ = levels;
    // The handlers test this reference before counting, since the controller may still raise
    // events after the runner is gone.
    engine::Ref<FlowScriptRunner> self(this);
    levels->Won.Add(self, [self] {
        if (self) ++self->wins_;
    });
    levels->Lost.Add(self, [self] {
        if (self) ++self->losses_;
    });
}

FlowScriptRunner::Progress FlowScriptRunner::Sew(const FlowStep& step) {
    if (!sewing_) {
        BrodixLevelView* level = ShownLevel();
        // The level takes no drag under a window: the player starts once the level plays.
        if (level && KestruneTools::ECSGame::CoreGameView::isPlaying() && ShownWindows().empty()) {
            // Subscribed and snapshotted before the player is added, so its result cannot be
            // missed. The counts run across steps, so only a rise above the snapshot belongs to
            // this one.
            CountResults();
            winsBefore_ = wins_;
            lossesBefore_ = losses_;
            level->gameObject().AddComponent<Sewing::SewingAutoPlayer>();
            sewing_ = true;
            return Progress::Waiting;
        }
        if (TimedOut(step, kExpectSeconds))
            return Fail("a level playing", Joined(ShownWindows(), "no window") + (level ? "" : " (no level shown)"));
        return Progress::Waiting;
    }
    // The results as the levels controller raises them: the next screen may replace the level
    // in the same frame.
    if (losses_ > lossesBefore_) return Fail("the level won", "it lost");
    if (wins_ > winsBefore_) return Progress::Done;
    // Measured from the step's start, not the player's: with `within` 60 and a level ready after 3
    // seconds, about 57 remain for sewing.
    if (TimedOut(step, kSewSeconds)) return Fail("the level won", "no result yet");
    return Progress::Waiting;
}

FlowScriptRunner::Progress FlowScriptRunner::End(const FlowStep& step) {
    GameManager* game = ShownManager();
    // Requiring no result yet keeps an already decided level from being decided again.
    if (game && game->result() == GameManager::Result::None && KestruneTools::ECSGame::CoreGameView::isPlaying() &&
        ShownWindows().empty()) {
        // The decision the end of a level makes: a win with any star, a loss with none.
        game->starsCount = step.kind == FlowStep::Kind::Win ? step.number : 0;
        game->DoLoseOrWin();
        return Progress::Done;
    }
    if (TimedOut(step, kExpectSeconds))
        return Fail("a level playing", game ? Joined(ShownWindows(), "no window") + " (the level not in play)" : "no level");
    return Progress::Waiting;
}

FlowScriptRunner::Progress FlowScriptRunner::Screenshot(const FlowStep& step) {
    // The frame drawn after the previous step finished: written in the step's second frame.
    if (stepFrames_ == 0) return Progress::Waiting;
    // An unset std::function tests false, which gives the failure below instead of a throw from
    // calling it.
    const auto& write = State().context.screenshot;
    if (!write) return Fail("a screenshot writer", "none in this run");
    if (!write(step.text)) return Fail("\"" + step.text + "\" written", "it could not be written");
    return Progress::Done;
}

}  // namespace Brodix
