#pragma once
// The level's link to the game around it; one on every level object. Before the level's
// first frame it wires the level into the touch input, the screen flow (which sets up the
// in-level buttons) and, from GameConfig.showAdsAfterLevel on, the ads. When the player starts
// the level (OnPlay) it starts the per-level timers: the skip button after
// GameConfig.showSkipLevelAfterSeconds, the pop-up hint offer (first after popupHintStartDelay
// seconds, 10 after a restart of the same level, then every popupHintInterval +
// popupHintDuration seconds until a hint is used) and, on a bonus level entered afresh, the
// bonus countdown (LevelTimer). Every timer runs on game time, so none advances while the game
// is paused, and all of them live on the level object: a replaced level ends them. Below the
// ads level, or once a hint has been used on the level, neither the skip button nor the pop-up
// hint comes.
//
// The sewing rules hand it the stars and, at the end of the end-of-level sequence, ask it to
// decide (DoLoseOrWin): any star wins, none loses; only the first decision counts. The game
// around the level is reached through the host (IGameManagerHost); without one the result is
// only recorded here (result()).
//
// The bonus countdown is held by a Ref: the countdown destroys itself when it runs out and the
// end of the level destroys it, so the manager never touches a countdown that is gone.
#include "platform/engine/Scene/Ref.h"
#include "platform/engine/Scene/Routine.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace render {
class Camera;
}

namespace Brodix {

class IGameManagerHost;
class LevelTimer;

class GameManager : public KestruneTools::ComponentHasInstance<GameManager> {
public:
    enum class Result { None, Win, Lose };

    // --- Values of the level template ---
    engine::Ref<render::Camera> camera;
    int difficulity = 0;  // the level's difficulty grade, shown by DifficultyLabel

    // --- State others read ---
    int starsCount = 0;     // stars of the level's result; 0 means lost
    bool skipUsed = false;  // the level was skipped
    // The location index of the previous level object (-1 before the first).
    static inline int LastLevelIndex = -1;
    // A rewarded video continued the bonus level; cleared whenever a new location begins.
    static inline bool bonusLevelRvWatched = false;

    render::Camera* Camera() const { return camera.get(); }
    bool IsLevelFinished() const { return isLevelFinished_; }
    Result result() const { return result_; }
    bool levelChanged() const { return _levelChanged; }
    int LevelIndex() const;
    float SkipLevelDelay() const;
    LevelTimer* levelTimer() const { return _levelTimer.get(); }
    bool skipRoutineRunning() const { return skipRunning_; }
    bool popupHintRoutineRunning() const { return popupRunning_; }

    // The game's host; none (the default) leaves the level on its own. Not owned.
    static void SetHost(IGameManagerHost* host) { host_ = host; }
    static IGameManagerHost* host() { return host_; }

    // 3 - torn parts, clamped to [0, or 1 when zero stars are not allowed, 3].
    void SetStarsByTornParts(int tornPartsCount);
    void IncStars();
    // The player started the level (the levels controller's Play).
    void OnPlay();
    // Win with any star, lose with none. Only the first call decides.
    void DoLoseOrWin();
    void DoWin();
    void DoLose();

protected:
    void Start() override;

private:
    engine::Routine SkipLevelRoutine();
    engine::Routine PopupHintRoutine();
    void TryStartTimer();
    void OnTimerEnd();
    void StopTimers();

    static inline IGameManagerHost* host_ = nullptr;

    bool isLevelFinished_ = false;
    Result result_ = Result::None;
    bool _levelChanged = false;
    engine::RoutineHandle _skipLevelRoutine;
    engine::RoutineHandle _pupupHintRoutine;
    engine::Ref<LevelTimer> _levelTimer;
    bool skipRunning_ = false;
    bool popupRunning_ = false;

    BOOST_DESCRIBE_CLASS(GameManager, (), (camera, difficulity), (), ())
};

}  // namespace Brodix
