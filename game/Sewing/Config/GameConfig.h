#pragma once
// The game's one balance config: every gameplay, monetisation and test switch as a plain field,
// read through BalanceSettings<GameConfig>::instance() at the moment it is needed. The field
// names are the keys of the config's text export and import.
#include "game/Sewing/Config/UndoType.h"
#include "platform/engine/Scene/Ref.h"
#include "toolkit/core/Balance/BalanceSettings.h"

#include <boost/describe/class.hpp>

namespace Brodix {

// The first half of the config's fields, in declaration order (a described class holds at most
// 52 fields in one list).
struct GameConfigFields {
    float holesHighlightDelay = 0.0f;
    float holesFingerHighlightDelay = 8.0f;
    bool useSmoothLine = false;
    int smoothValue = 5;

    float lineSpeed = 1.0f;
    float tightMult = 1.0f;
    bool tightByPriority = false;
    bool buttonTighting = false;
    // The in-level auto-tighten button, kept enabled exactly while buttonTighting is on.
    engine::Ref<engine::Component> tightButton;
    bool autoTighting = false;
    bool autoTightAtTheEnd = false;
    float autotightingDelay = 1.1f;

    float holeSizeMult = 1.0f;
    bool useHoleActualSize = false;
    float holeMagnetDistance = 1.0f;

    int threadHead = 0;
    float threadHeadSize = 1.0f;

    float holeDestinationToStar = 0.4f;

    bool needleVisible = false;
    bool needleSmoothRotate = false;
    float needleSize = 1.0f;

    float dirtyWinTimer = 3.0f;
    float toyPartMoveThreshold = 2.0f;
    float toyPartRotateThreshold = 2.0f;
    bool showDebugDirtyWin = false;

    bool useCloset = false;
    int closetOpenedFloors = 2;

    bool checkInternet = true;
    int checkInternetLevel = 3;

    int showAdsAfterLevel = 3;
    bool ignoreAds = false;

    bool showMidLevelInterstitials = false;

    Sewing::UndoType undoType = Sewing::UndoType::UNDO_FSeach3Undo;

    BOOST_DESCRIBE_CLASS(GameConfigFields, (), (holesHighlightDelay, holesFingerHighlightDelay, useSmoothLine, smoothValue, lineSpeed, tightMult, tightByPriority, buttonTighting, tightButton, autoTighting, autoTightAtTheEnd, autotightingDelay, holeSizeMult, useHoleActualSize, holeMagnetDistance, threadHead, threadHeadSize, holeDestinationToStar, needleVisible, needleSmoothRotate, needleSize, dirtyWinTimer, toyPartMoveThreshold, toyPartRotateThreshold, showDebugDirtyWin, useCloset, closetOpenedFloors, checkInternet, checkInternetLevel, showAdsAfterLevel, ignoreAds, showMidLevelInterstitials, undoType), (), ())
};

class GameConfig : public KestruneTools::BalanceSettings<GameConfig>, public GameConfigFields {
public:    bool showUndo = true;
    int undoPrice = 50;
    int undoPerLevelCount = 3;
    int undoForRvCount = 5;
    int restartPrice = 0;
    int showSkipLevelAfterSeconds = 30;
    bool fsBeforeWinScreen = false;

    int startHintsCount = 3;
    bool showHints = true;
    int hintPrice = -1;
    bool useHintOnSkip = false;
    bool useCometInHints = true;
    bool popupHints = true;
    int popupHintStartDelay = 10;
    int popupHintInterval = 15;
    int popupHintDuration = 5;

    bool hidestars = true;
    bool twoStarsMode = false;
    bool winStarsByTornParts = true;
    bool canGet0Stars = true;

    bool useOutlinesOnWinLose = false;

    bool offerBonusLevel = true;
    int showSpecialPeriod = 2;
    bool bonusLevelInterruption = true;
    int bonusLevelInterruptionTime = 20;

    bool tutorialMoveFromTouch = false;

    bool useSkinsShop = false;

    bool easierLevelsAB3 = true;

    bool earlyEasyLevelsAb5 = false;

    bool sewChainTighting = true;

    bool showBonusBorders = true;

    bool showSimpleTutorialOnBonusLevels = false;

    float noThanksDelay = 1.0f;

    // The live config, or the defaults when none exists (tests, tools).
    static const GameConfig& Current();

protected:
    // Keeps the auto-tighten button in step with buttonTighting.
    void Update() override;

    BOOST_DESCRIBE_CLASS(GameConfig, (GameConfigFields), (showUndo, undoPrice, undoPerLevelCount, undoForRvCount, restartPrice, showSkipLevelAfterSeconds, fsBeforeWinScreen, startHintsCount, showHints, hintPrice, useHintOnSkip, useCometInHints, popupHints, popupHintStartDelay, popupHintInterval, popupHintDuration, hidestars, twoStarsMode, winStarsByTornParts, canGet0Stars, useOutlinesOnWinLose, offerBonusLevel, showSpecialPeriod, bonusLevelInterruption, bonusLevelInterruptionTime, tutorialMoveFromTouch, useSkinsShop, easierLevelsAB3, earlyEasyLevelsAb5, sewChainTighting, showBonusBorders, showSimpleTutorialOnBonusLevels, noThanksDelay), (), ())
};

}  // namespace Brodix
