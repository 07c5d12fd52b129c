#pragma once
// What the level's game manager asks of the game around the level: the levels controller, the
// hints, the screen flow and its buttons, the SDK wrapper, the coin counter and the analytics.
// The sewing code knows these only through this interface; the game installs its host
// (game/App/Level) with GameManager::SetHost. Without a host a level still plays and ends: its
// result is only recorded on the manager.
#include "platform/services/SdkCallback.h"

namespace render {
class Camera;
}

namespace Brodix {

class GameManager;

class IGameManagerHost {
public:
    virtual ~IGameManagerHost() = default;

    // --- The level in play ---
    virtual int LevelIndex() const = 0;         // the levels controller's location index
    virtual bool IsBonusLevel() const = 0;
    virtual bool IsChainBonusLevel() const = 0; // an ordered-holes or dot-to-dot bonus level
    virtual bool TipUsedOnThisLevel() const = 0;

    // --- Set-up, before the level's first frame ---
    virtual void SetWorldCamera(render::Camera* camera) = 0;  // the touch manager's
    // The screen flow sets up the in-level buttons for this level.
    virtual void LevelManagerReady(GameManager& manager) = 0;
    // From the ads level on: ads switch on once the SDK is ready; `manager` owns the wait.
    virtual void ActivateAdsWhenReady(GameManager& manager) = 0;
    virtual void ShowSwipeTutorial(bool show) = 0;  // at once

    // --- Play ---
    virtual void ShowLevelName() = 0;
    virtual void HideLevelName() = 0;
    virtual void ShowHomeOrSettings() = 0;
    virtual void ShowMoneyCounter(bool show) = 0;
    virtual void HideCoreGameView() = 0;  // the win sequence began
    virtual void ShowSkipButton() = 0;
    virtual void OfferPopupHint() = 0;
    // The bonus countdown ran out: the bonus-interruption window. `closed` answers whether
    // the player continued (watched the video).
    virtual void ShowBonusInterruption(services::SdkCallback<bool> closed) = 0;
    // The player continued a bonus level: the restart button comes on, analytics are told.
    virtual void BonusContinued() = 0;

    // --- End of the level ---
    virtual void BonusFinished(bool rewardedVideoWatched) = 0;
    virtual void HideBonusBorders() = 0;
    virtual void Won(GameManager& manager) = 0;   // the levels controller's DoWin, the closet
    virtual void Lost(GameManager& manager) = 0;  // the levels controller's DoLose
};

}  // namespace Brodix
