/*
 * Plays the game with random input for a set number of frames, then checks the saved balances
 * against the ledger. Each update keeps one order: follow the controllers, note the windows, drive
 * the SDK, hand levels to the scripted player, then move the finger, so a gesture sees the helper
 * state of the same frame. The random choices share one generator, so adding or removing a draw
 * shifts all the later ones for a given seed. The outcome is left in file-level variables, which
 * the static getters read without needing the component.
 */
#include "game/App/Monkey/MonkeyPlayer.h"

#include "game/App/BrodixRoot.h"
#include "game/App/Levels/BrodixLevelView.h"
#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Levels/BrodixLevelsView.h"
#include "game/App/Monkey/LogErrorCounter.h"
#include "game/App/Monkey/SavedBalances.h"
#include "game/Sewing/SewingAutoPlayer.h"
#include "game/Sewing/Play/SewingHole.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Input/Input.h"
#include "platform/engine/Scene/Object.h"
#include "platform/engine/Scene/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/services/SimulatedPublisherSdk.h"
#include "platform/ui/Core/RectTransform.h"
#include "platform/ui/Widgets/Button.h"
#include "toolkit/DebugTools/Panel/DebugPanel.h"
#include "toolkit/ECSGame/SaveFront.h"
#include "toolkit/UI/Windows.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Brodix {

namespace {
MonkeySettings nextSettings;
int exitCode = 1;
bool runFinished = false;
int reportedErrors = 0;

constexpr int kPointer = 0;  // a touch, as a finger gives

// The class name of a window without its namespaces ("BrodixWinLevelWindow").
std::string ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence free as the deleter; when it fails, the raw
    // type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto colon = name.rfind("::");
    // The offset of 2 skips both colons, so "Brodix::X" becomes "X".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string Money(double value) { return fmt::format("{:g}", value); }

// The top-left corner whose quick releases open the hidden debug panel (with a margin), in
// pointer coordinates (y up). The panel is a developer's tool behind an access code: the
// monkey plays the game, so its finger is never lifted there.
bool InDebugCorner(glm::vec2 p, glm::vec2 screen) { return p.x < 0.17f * screen.x && p.y > 0.83f * screen.y; }
glm::vec2 OutOfDebugCorner(glm::vec2 p, glm::vec2 screen) {
    // Moves the point right just as far as the corner's edge, where the strict comparison no
    // longer holds; on a screen 1000 wide, x = 50 becomes 170.
    if (InDebugCorner(p, screen)) p.x = 0.17f * screen.x;
    return p;
}
}  // namespace

void MonkeyPlayer::Configure(const MonkeySettings& settings) { nextSettings = settings; }
int MonkeyPlayer::ExitCode() { return exitCode; }
bool MonkeyPlayer::finished() { return runFinished; }
int MonkeyPlayer::errorsReported() { return reportedErrors; }

void MonkeyPlayer::Awake() {
    settings_ = nextSettings;
    random_.seed(settings_.seed);
    exitCode = 1;
    runFinished = false;
}

void MonkeyPlayer::Update() {
    // An update that still comes after Finish does nothing, so the summary is printed and Quit is
    // called once.
    if (done_) return;
    // Should the panel open all the same (it may start shown), it is closed again: the monkey
    // has no access code to type.
    if (auto* panel = KestruneTools::DebugPanel::instance(); panel && panel->shown()) panel->SetShown(false);
    FollowLedger();
    RecordScreens();
    DriveSdk();
    HelpLevels();
    Gesturing();
    // The count is checked after the work, so even a setting of 0 frames plays one full update
    // before finishing.
    if (++frame_ >= settings_.frames) Finish();
}

void MonkeyPlayer::FollowLedger() {
    BrodixRoot* root = BrodixRoot::instance.get();
    // Called on each update because the root may appear late or bring new controllers; Follow
    // skips the ones it already follows.
    if (root) ledger_.Follow(engine::Ref<MonkeyPlayer>(this), root->money, root->tipsCount);
}

void MonkeyPlayer::RecordScreens() {
    auto* windows = KestruneTools::UI::Windows::instance();
    if (!windows) return;
    for (const auto& window : windows->windows) {
        // The set keeps each name once, however many frames the window stays shown.
        if (window && window->shown()) screens_.insert(ClassName(typeid(*window.get())));
    }
}

void MonkeyPlayer::DriveSdk() {
    services::SimulatedPublisherSdk* sdk = settings_.sdk;
    if (!sdk) return;
    // The answers of the next calls, drawn now and then.
    if (Chance() < 0.05f) {
        // About one frame in twenty redraws both answers. The rewarded one splits 50, 30 and 20
        // percent between its three outcomes, and a purchase completes in 70 percent of draws.
        const float r = Chance();
        sdk->SetRewardedOutcome(r < 0.5f   ? services::RewardedOutcome::Earned
                                : r < 0.8f ? services::RewardedOutcome::NotEarned
                                           : services::RewardedOutcome::Unavailable);
        sdk->SetPurchaseOutcome(Chance() < 0.7f ? services::PurchaseOutcome::Complete : services::PurchaseOutcome::Fail);
    }
    // A waiting call completes after about half a second on average; the window that made it
    // may have closed meanwhile.
    if (sdk->PendingCount() > 0 && Chance() < 0.035f) {
        sdk->CompleteNext();
        ++completions_;
    }
}

// True while the helper exists on a level whose sewing is not finished. Once it is finished the
// finger may move again, even though helper_ is still set.
bool MonkeyPlayer::LevelIsHelped() const {
    return helper_ && level_ && Sewing::SewingManager::instance() && !Sewing::SewingManager::instance()->isFinished;
}

void MonkeyPlayer::DropHelper() {
    if (!helper_) return;
    engine::Destroy(helper_.get());
    helper_ = nullptr;
    // The scripted player holds the mouse button while it drags.
    engine::Input::InjectPointer(-1, engine::TouchPhase::Ended, engine::Input::mousePosition());
}

// Decides once per shown level object, by an even draw, whether the scripted player gets it.
// helperAdded_ stays true after DropHelper, so a level that was taken back is not handed over a
// second time.
void MonkeyPlayer::HelpLevels() {
    BrodixLevelsView* view = BrodixLevelsView::instance();
    BrodixLevelView* shown = view ? view->shownLocationView.get() : nullptr;
    // This also covers a level that disappears: shown is then null, the helper is dropped, and
    // helpLevel_ becomes false without a draw.
    if (shown != level_.get()) {
        DropHelper();
        level_ = shown;
        helpLevel_ = shown && Chance() < 0.5f;
        helperAdded_ = false;
        helpedFrames_ = 0;
    }
    // A level the scripted player cannot finish goes back to the monkey.
    if (helper_ && ++helpedFrames_ > kHelpFrames) DropHelper();
    // A gesture under way has to end first, or the finger and the helper would both act on the
    // level.
    if (!helpLevel_ || helperAdded_ || !level_ || gesturing_) return;
    // The scripted player takes the thread once the level plays with no window over it.
    if (!BrodixLevelsController::isPlaying() || KestruneTools::UI::Windows::anyShown()) return;
    helper_ = &level_->gameObject().AddComponent<Sewing::SewingAutoPlayer>();
    helperAdded_ = true;
}

// Advances the gesture by one frame, or counts down the pause before the next. Began was already
// sent by StartGesture. With 5 points and a hold of 2, updates 1 and 2 send nothing, 3 to 5 send
// Moved for points 1 to 3, and update 6 sends Ended at point 4. A tap of two equal points with no
// hold therefore ends on the next update.
void MonkeyPlayer::Gesturing() {
    if (gesturing_) {
        Gesture& g = gesture_;
        const int moves = static_cast<int>(g.path.size()) - 1;
        ++g.frame;
        if (g.frame <= g.holdFrames) return;
        const int step = g.frame - g.holdFrames;
        if (step < moves) {
            engine::Input::InjectPointer(kPointer, engine::TouchPhase::Moved, g.path[step]);
        } else {
            engine::Input::InjectPointer(kPointer, engine::TouchPhase::Ended, g.path.back());
            gesturing_ = false;
            pause_ = Between(1, 12);
        }
        return;
    }
    if (pause_ > 0) {
        --pause_;
        return;
    }
    // While the scripted player sews, the monkey keeps its finger off the level.
    if (LevelIsHelped() && !KestruneTools::UI::Windows::anyShown()) return;
    StartGesture();
}

// Half the draws try a button press, a quarter a hole drag, and the rest a random gesture. The
// first two leave the path empty when they find no target; the random gesture then takes over, and
// it gives at least two points, so front() below has one to return.
void MonkeyPlayer::StartGesture() {
    const float r = Chance();
    gesture_ = Gesture{};
    if (r < 0.5f) StartButtonPress();
    else if (r < 0.75f) StartHoleDrag();
    else StartRandomGesture();
    if (gesture_.path.empty()) StartRandomGesture();
    const glm::vec2 size = ScreenSize();
    // The release comes at the last point of the path, so shifting the points here covers all
    // three kinds of gesture.
    for (glm::vec2& p : gesture_.path) p = OutOfDebugCorner(p, size);
    engine::Input::InjectPointer(kPointer, engine::TouchPhase::Began, gesture_.path.front());
    gesturing_ = true;
    ++presses_;
}

std::vector<glm::vec2> MonkeyPlayer::ButtonCentres() const {
    std::vector<glm::vec2> out;
    const glm::vec2 size = ScreenSize();
    for (ui::Button* button : engine::FindObjectsOfType<ui::Button>()) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
        auto* rect = button->gameObject().GetComponent<ui::RectTransform>();
        if (!rect) continue;
        const auto corners = rect->GetWorldCorners();
        const glm::vec2 centre((corners[0] + corners[2]) * 0.5f);
        if (centre.x < 0 || centre.y < 0 || centre.x > size.x || centre.y > size.y) continue;
        // StartGesture would shift such a press sideways, possibly off its button, so the button
        // is not offered as a target.
        if (InDebugCorner(centre, size)) continue;
        out.push_back(centre);
    }
    return out;
}

void MonkeyPlayer::StartButtonPress() {
    const std::vector<glm::vec2> centres = ButtonCentres();
    if (centres.empty()) return;
    const glm::vec2 at = centres[static_cast<std::size_t>(Between(0, static_cast<int>(centres.size()) - 1))];
    // Two equal points make a gesture without Moved: Began, the hold, then Ended in the same
    // place.
    gesture_.path = {at, at};
    gesture_.holdFrames = Chance() < 0.2f ? Between(5, 40) : Between(0, 3);
}

void MonkeyPlayer::StartHoleDrag() {
    Sewing::SewingManager* manager = Sewing::SewingManager::instance();
    Sewing::SewingNeedle1* needle = manager ? manager->sewingNeedle1Instance.get() : nullptr;
    // Returning here leaves the path empty, which StartGesture answers with a random gesture.
    if (!manager || !manager->camera || manager->holes.empty()) return;
    const render::Camera& camera = *manager->camera;
    auto toScreen = [&camera](glm::vec3 world) { return glm::vec2(camera.WorldToScreenPoint(glm::vec3(world.x, world.y, 0.0f))); };
    // From the thread head when it is there, else from a hole; then over one to four holes.
    std::vector<glm::vec2> stops;
    if (needle && needle->points().size() >= 2) stops.push_back(toScreen(glm::vec3(needle->points()[1], 0.0f)));
    const int count = Between(1, 4);
    for (int i = 0; i < count; ++i) {
        const auto& hole = manager->holes[static_cast<std::size_t>(Between(0, static_cast<int>(manager->holes.size()) - 1))];
        if (hole) stops.push_back(toScreen(hole->transform().position()));
    }
    // A drag needs two stops. Holes are drawn independently and may repeat, in which case the
    // finger rests in place for that leg.
    if (stops.size() < 2) return;
    const glm::vec2 size = ScreenSize();
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const int steps = Between(4, 15);
        for (int k = 0; k < steps; ++k) {
            // k stays below steps because the next leg starts at the stop itself; 4 steps give 0,
            // 0.25, 0.5 and 0.75 of the way. The very last stop is appended after the loop.
            const glm::vec2 p = stops[i] + (stops[i + 1] - stops[i]) * (static_cast<float>(k) / static_cast<float>(steps));
            gesture_.path.push_back(glm::clamp(p, glm::vec2(0.0f), size));
        }
    }
    gesture_.path.push_back(glm::clamp(stops.back(), glm::vec2(0.0f), size));
    gesture_.holdFrames = Between(0, 2);
}

void MonkeyPlayer::StartRandomGesture() {
    gesture_ = Gesture{};
    const glm::vec2 from = RandomPoint();
    const float kind = Chance();
    if (kind < 0.5f) {  // a tap
        gesture_.path = {from, from};
        gesture_.holdFrames = Between(0, 3);
        return;
    }
    if (kind < 0.65f) {  // a long press
        gesture_.path = {from, from};
        gesture_.holdFrames = Between(20, 90);
        return;
    }
    const glm::vec2 to = RandomPoint();  // a drag
    const int steps = Between(3, 30);
    // Here k does reach steps, so the path has steps + 1 points and ends exactly at the target.
    for (int k = 0; k <= steps; ++k)
        gesture_.path.push_back(from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps)));
    gesture_.holdFrames = Between(0, 3);
}

glm::vec2 MonkeyPlayer::ScreenSize() const {
    const engine::ScreenInfo screen = engine::Application::screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

glm::vec2 MonkeyPlayer::RandomPoint() {
    const glm::vec2 size = ScreenSize();
    return {Chance() * size.x, Chance() * size.y};
}

void MonkeyPlayer::Finish() {
    done_ = true;
    // A finger still down is released at the path's end, a point that StartGesture has already
    // moved out of the debug corner.
    if (gesturing_) engine::Input::InjectPointer(kPointer, engine::TouchPhase::Ended, gesture_.path.back());
    gesturing_ = false;

    std::string problem;
    const bool saved = KestruneTools::ECSGame::SaveFront::SaveWorld();
    std::string readError;
    // The file is read only after a successful save; otherwise balances from an earlier save could
    // be compared with the current books.
    const std::optional<SavedBalances> balances =
        saved ? SavedBalances::Read(KestruneTools::ECSGame::SaveFront::path(), readError) : std::nullopt;
    // The first problem found is the one reported. The balance checks below fill it only while it
    // is empty, so a failed save is not described as differing coins.
    if (!saved) problem = "the world could not be saved";
    else if (!balances) problem = readError;
    else if (!ledger_.started()) problem = "the coins and hints controllers never appeared";

    const MonkeyLedger::Account& coins = ledger_.coins();
    const MonkeyLedger::Account& hints = ledger_.hints();
    const bool coinsOk = balances && ledger_.CoinsBalanced(balances->coins);
    const bool hintsOk = balances && ledger_.HintsBalanced(balances->hints);
    if (problem.empty() && !coinsOk) problem = "the saved coins differ from the books";
    if (problem.empty() && !hintsOk) problem = "the saved hints differ from the books";
    const int errors = settings_.errors ? settings_.errors->count() : 0;

    std::string seen;
    for (const std::string& s : screens_) seen += (seen.empty() ? "" : " ") + s;
    const std::string line = fmt::format(
        "monkey: {} frames, {} presses, {} SDK completions; screens: {}; coins {} +{} ({} credits) -{} ({} costs) = {}, "
        "saved {}; hints {} +{} -{} = {}, saved {}; {} errors logged",
        frame_, presses_, completions_, seen.empty() ? "none" : seen, Money(coins.start), Money(coins.credits),
        coins.creditCount, Money(coins.costs), coins.costCount, Money(coins.expected()),
        balances ? Money(balances->coins) : std::string("?"), hints.start, hints.credits, hints.costs,
        hints.expected(), balances ? std::to_string(balances->hints) : std::string("?"), errors);
    std::printf("%s\n", line.c_str());
    if (settings_.errors) {
        for (const std::string& e : settings_.errors->first()) std::printf("monkey: error logged: %s\n", e.c_str());
    }
    if (!problem.empty()) std::printf("monkey: %s\n", problem.c_str());
    std::fflush(stdout);
    // A logged error fails the run even when the books balance; without a counter in the settings,
    // errors is 0 and the books alone decide.
    exitCode = problem.empty() && errors == 0 ? 0 : 1;
    reportedErrors = errors;
    // The results are all stored before Quit, so they can be read as soon as the run winds down.
    runFinished = true;
    engine::Application::Quit();
}

}  // namespace Brodix
