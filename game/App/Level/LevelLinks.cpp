#include "game/App/Level/LevelLinks.h"

#include "platform/base/Log.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/LocationsController.h"

namespace Brodix {

void LevelLinks::Reset() {
    levelIndex = {};
    isBonusLevel = {};
    isChainBonusLevel = {};
    bonusLevelName = {};
    hintsCount = {};
    tipUsedOnThisLevel = {};
    setTipUsedOnThisLevel = {};
    useTip = {};
    hintUsedStep = {};
    restartLevel = {};
    openStore = {};
    openSettings = {};
    bonusInterruption = {};
    screenFlowReady = {};
    showSwipeTutorial = {};
    rewardedShow = {};
    interstitialShow = {};
    onLevelSetUp = {};
    bonusFinished = {};
    bonusRewardedVideo = {};
    showHomeButton = {};
    levelCompletedInCloset = {};
}

void LevelLinks::LogUnset(const char* what) { engine::Log::Info("{0}: not connected in this build", what); }

int LevelLinks::LevelIndex() {
    if (levelIndex) return levelIndex();
    using KestruneTools::ECSGame::GameRoot;
    using KestruneTools::ECSGame::Locations::LocationsController;
    GameRoot* root = GameRoot::instance.get();
    if (root && root->Get<LocationsController>()) return LocationsController::currLocationInd();
    return 0;
}

bool LevelLinks::IsBonusLevel() { return isBonusLevel && isBonusLevel(); }
bool LevelLinks::IsChainBonusLevel() { return isChainBonusLevel && isChainBonusLevel(); }
int LevelLinks::HintsCount() { return hintsCount ? hintsCount() : 0; }
bool LevelLinks::TipUsedOnThisLevel() { return tipUsedOnThisLevel && tipUsedOnThisLevel(); }

void LevelLinks::Rewarded(services::SdkCallback<bool> onComplete, AdPlacement placement) {
    if (rewardedShow) {
        rewardedShow(std::move(onComplete), placement);
        return;
    }
    engine::Log::Error("a rewarded video was asked for without the SDK wrapper: nothing is granted");
    onComplete.Run(false);
}

void LevelLinks::Interstitial(services::SdkCallback<> onComplete, AdPlacement placement) {
    if (interstitialShow) {
        interstitialShow(std::move(onComplete), placement);
        return;
    }
    onComplete.Run();
}

}  // namespace Brodix
