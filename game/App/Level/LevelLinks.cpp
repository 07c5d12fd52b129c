/*
 * Answers questions about the level and the hints, and forwards ad requests, through replaceable
 * static entries. The level and hint calls try their entry first, then a controller of the game
 * root, then a fixed fallback, so the buttons can run in a scene that has neither. The entries are
 * shared by the whole program and stay until overwritten or cleared by Reset.
 */
#include "game/App/Level/LevelLinks.h"

#include "game/App/Levels/BrodixLevelsController.h"
#include "game/App/Money/BrodixTipsCountController.h"
#include "platform/base/Log.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/LocationsController.h"

namespace Brodix {

// A new entry in the class has to be added here too, or it would survive the reset along with
// whatever it captured.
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
    showGetCoinsWindow = {};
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

namespace {
// Looked up on every call and not cached, so a root created or replaced later is picked up.
template <class T>
T* Controller() {
    KestruneTools::ECSGame::GameRoot* root = KestruneTools::ECSGame::GameRoot::instance.get();
    return root ? root->Get<T>() : nullptr;
}
}  // namespace

int LevelLinks::LevelIndex() {
    if (levelIndex) return levelIndex();
    using KestruneTools::ECSGame::Locations::LocationsController;
    // The controller is fetched only to learn that it exists; the index itself is static.
    if (Controller<LocationsController>()) return LocationsController::currLocationInd();
    return 0;
}

bool LevelLinks::IsBonusLevel() {
    if (isBonusLevel) return isBonusLevel();
    const auto* levels = Controller<BrodixLevelsController>();
    return levels && levels->isBonusLevel;
}

bool LevelLinks::IsChainBonusLevel() {
    if (isChainBonusLevel) return isChainBonusLevel();
    const auto* levels = Controller<BrodixLevelsController>();
    // The type alone is not enough: a chain type left in currLevelType does not count while
    // isBonusLevel is off.
    return levels && levels->isBonusLevel &&
           (levels->currLevelType == LevelType::Bonus_StarChain || levels->currLevelType == LevelType::Bonus_SewChain);
}

int LevelLinks::HintsCount() {
    if (hintsCount) return hintsCount();
    return Controller<BrodixTipsCountController>() ? BrodixTipsCountController::TipsCount() : 0;
}

bool LevelLinks::TipUsedOnThisLevel() {
    if (tipUsedOnThisLevel) return tipUsedOnThisLevel();
    const auto* tips = Controller<BrodixTipsCountController>();
    return tips && tips->TipUsedOnThisLevel;
}

void LevelLinks::SetTipUsedOnThisLevel() {
    if (setTipUsedOnThisLevel) {
        setTipUsedOnThisLevel();
    } else if (auto* tips = Controller<BrodixTipsCountController>()) {
        // Only marks the level; the balance is left alone, unlike in UseTip.
        tips->TipUsedOnThisLevel = true;
    } else {
        LogUnset("the hints count");
    }
}

void LevelLinks::UseTip(bool force) {
    if (useTip) {
        useTip(force);
    } else if (auto* tips = Controller<BrodixTipsCountController>()) {
        tips->UseTip(force);
    } else {
        LogUnset("the hints count");
    }
}

void LevelLinks::Rewarded(services::SdkCallback<bool> onComplete, AdPlacement placement) {
    if (rewardedShow) {
        rewardedShow(std::move(onComplete), placement);
        // onComplete has been moved from by now, so falling through would run an empty callback.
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
    // Completes rather than fails, because callers put their next step in the completion, as the
    // undo button does with ExecuteAction.
    onComplete.Run();
}

}  // namespace Brodix
