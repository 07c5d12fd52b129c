#pragma once
// The monkey: a scene component that plays the game at random for a set number of frames and
// then checks the books. Every frame, with its own generator seeded by the run's seed, it goes
// on with its current gesture or, after a short pause, starts a new one through the same input
// path a finger uses (engine::Input::InjectPointer, touch 0): a tap or a press held a few
// frames, or a drag (Began, Moved..., Ended). Some presses land on the centre of an
// interactable button that is shown, some drags run from the thread head over the level's
// holes, the rest land anywhere; and some levels are handed to the scripted sewing player
// (SewingAutoPlayer), with the monkey's finger lifted meanwhile, so that levels are won and the
// win screens are reached; a level the scripted player has not finished within kHelpFrames is
// taken back from it. The finger is never lifted in the top-left corner whose quick releases
// open the hidden debug panel (a developer's tool behind an access code).
//
// The publisher SDK runs with its completions held back (manual mode): the monkey completes
// the oldest waiting call at random moments, also after the window that asked has closed, and
// draws the answer of each rewarded video (earned, not earned, unavailable) and each purchase
// (complete, failed) at random before the call is made.
//
// The ledger (MonkeyLedger) follows the root's coins and hints controllers. After the last
// frame the monkey saves the world, reads the balances back from the save file, prints one
// summary line ("monkey: ..." with the frames, the windows seen by class name, the presses,
// the credits and costs, the errors logged) and ends the run; ExitCode() is 0 only when no
// error was logged and both balances match the books.
#include "game/App/Monkey/MonkeyLedger.h"
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Ref.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace services {
class SimulatedPublisherSdk;
}

namespace Brodix {

class BrodixLevelView;
class LogErrorCounter;

struct MonkeySettings {
    int frames = 0;
    std::uint64_t seed = 0;
    // Not owned; both must outlive the run. Without an SDK no completion is driven.
    services::SimulatedPublisherSdk* sdk = nullptr;
    const LogErrorCounter* errors = nullptr;
};

class MonkeyPlayer : public engine::Component {
public:
    static constexpr int kHelpFrames = 1200;

    // The settings of the next monkey created (the executable sets them before the scene).
    static void Configure(const MonkeySettings& settings);
    // 0 after a run whose books balanced with no error logged; 1 otherwise, also while no run
    // has finished.
    static int ExitCode();
    static bool finished();
    // The errors the summary line counted.
    static int errorsReported();

    const MonkeyLedger& ledger() const { return ledger_; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Gesture {
        std::vector<glm::vec2> path;  // Began at the first point, Moved along, Ended at the last
        int frame = 0;
        int holdFrames = 0;           // frames at the first point before moving on
    };

    void FollowLedger();
    void RecordScreens();
    void DriveSdk();
    void HelpLevels();
    // Takes the level back from the scripted player (when it still has it).
    void DropHelper();
    bool LevelIsHelped() const;
    void Gesturing();
    void StartGesture();
    void StartButtonPress();
    void StartHoleDrag();
    void StartRandomGesture();
    std::vector<glm::vec2> ButtonCentres() const;
    glm::vec2 ScreenSize() const;
    glm::vec2 RandomPoint();
    void Finish();

    float Chance() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    MonkeySettings settings_;
    std::mt19937_64 random_;
    MonkeyLedger ledger_;
    std::set<std::string> screens_;
    Gesture gesture_;
    bool gesturing_ = false;
    int pause_ = 0;
    int frame_ = 0;
    int presses_ = 0;
    int completions_ = 0;
    bool done_ = false;
    // The level object last seen and whether the scripted sewing player was given to it.
    engine::Ref<BrodixLevelView> level_;
    bool helpLevel_ = false;
    bool helperAdded_ = false;
    int helpedFrames_ = 0;
    engine::Ref<engine::Component> helper_;
};

}  // namespace Brodix
