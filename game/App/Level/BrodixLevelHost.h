#pragma once
// The game's side of every level's game manager (IGameManagerHost): one scene component of the
// main scene, installed as the managers' host while it lives. It answers from the levels
// controller and the hints (LevelLinks), sets up the in-level buttons when a level's manager
// is ready, starts the live level's timers when the levels controller plays it, and passes the
// results to the framework's levels controller.
//
// Button set-up for a level: the skip button hidden; the hint button only with hints shown and
// pop-up hints off, from location index 1 on and not on an ordered-holes or dot-to-dot bonus
// level; the undo button under the same index and kind rule with GameConfig.showUndo; the
// pop-up hint in its used face when a hint was used on the level, hidden otherwise; the
// restart button not pressable until the first capture.
#include "game/Sewing/Host/IGameManagerHost.h"
#include "toolkit/core/Scene/ComponentHasInstance.h"

#include <boost/describe/class.hpp>

namespace Brodix {

class BrodixLevelHost : public KestruneTools::ComponentHasInstance<BrodixLevelHost>, public IGameManagerHost {
public:
    // Sets up the buttons of the HUD for the level in play (see above).
    static void SetUpButtons();

    int LevelIndex() const override;
    bool IsBonusLevel() const override;
    bool IsChainBonusLevel() const override;
    bool TipUsedOnThisLevel() const override;
    void SetWorldCamera(render::Camera* camera) override;
    void LevelManagerReady(GameManager& manager) override;
    void ActivateAdsWhenReady(GameManager& manager) override;
    void ShowSwipeTutorial(bool show) override;
    void ShowLevelName() override;
    void HideLevelName() override;
    void ShowHomeOrSettings() override;
    void ShowMoneyCounter(bool show) override;
    void HideCoreGameView() override;
    void ShowSkipButton() override;
    void OfferPopupHint() override;
    void ShowBonusInterruption(services::SdkCallback<bool> closed) override;
    void BonusContinued() override;
    void BonusFinished(bool rewardedVideoWatched) override;
    void HideBonusBorders() override;
    void Won(GameManager& manager) override;
    void Lost(GameManager& manager) override;

protected:
    void Awake() override;
    void OnEnable() override;
    // Until it has found the levels controller: subscribes the live level's OnPlay to its Play.
    void Update() override;
    void OnDestroy() override;

private:
    const void* subscribedTo_ = nullptr;

    BOOST_DESCRIBE_CLASS(BrodixLevelHost, (), (), (), ())
};

}  // namespace Brodix
