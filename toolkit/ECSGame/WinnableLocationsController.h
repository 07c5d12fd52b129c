#pragma once
// Locations that are played and won or lost: the level state machine on the locations entity
// (in menu, playing, won, lost), the count of played levels, and the win and lose hooks.
#include "toolkit/ECSGame/ILocationSet.h"
#include "toolkit/ECSGame/Level.h"
#include "toolkit/ECSGame/LocationsController.h"
#include "toolkit/ECSGame/LocationsView.h"

#include <utility>

namespace KestruneTools::ECSGame::Locations {

class WinnableLocationsController : public LocationsController, public ILocationSet {
public:
    // Polls CheckWinLose while playing.
    void OnUpdate() override;
    void InitDefault() override;
    // The scene's locations view's count (throws std::logic_error when the scene has none).
    int locationsCount() const override;
    bool canChangePrivate() const override { return false; }

    virtual int winStarsCount() const = 0;
    void OnLocationSet(int /*newLocationInd*/) override {}
    // Back to the menu; leaving a started level raises OnMatchLeft.
    virtual void GoToMenu();
    virtual void OnMatchLeft();
    // (win, lose)
    virtual std::pair<bool, bool> CheckWinLose() = 0;
    virtual void DoWin();
    virtual void OnWin() {}
    virtual void DoLose();
    virtual void OnLose() {}
    virtual int levelWinMoney() const = 0;
    virtual void Play();
    virtual void ContinueAfterLose();

    static LocationsView* view() { return LocationsView::instance(); }
    static Level::State state() { return ECSUtils::GetComponentData<Level>(e()).state; }
    static bool isPlaying() { return state() == Level::State::playing; }
    static int levelsPlayed() { return ECSUtils::GetComponentData<Level>(e()).levelsPlayed; }
    float levelWinX3Chance = 0;
    // Pays multiplier x levelWinMoney through money soaking (Soft, additional multiplier 1).
    // Throws std::logic_error when the root has no money controller.
    void GiveWinMoney(int multiplier);
    void DebugWin() { DoWin(); }
    void DebugLose() { DoLose(); }

private:
    static void SetState(Level::State state, int playedMore);
};

}  // namespace KestruneTools::ECSGame::Locations
