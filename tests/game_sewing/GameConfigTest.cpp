// The game config: a fresh config holds exactly the designed defaults, in the designed field
// order (the keys of its text export), and keeps the auto-tighten button in step.
#include "SewingTestScene.h"

#include "game/Sewing/GameConfig.h"
#include "toolkit/core/BalanceJson.h"

namespace {

using sewingtest::Json;

class GameConfigTest : public sewingtest::SewingScene {};

class Button : public engine::Component {};

TEST_F(GameConfigTest, FreshConfigHoldsTheDefaultsInOrder) {
    auto& config = engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
    EXPECT_EQ(Brodix::GameConfig::instance(), &config);
    const Json expected = Json::parse(R"({
        "holesHighlightDelay": 0, "holesFingerHighlightDelay": 8, "useSmoothLine": false, "smoothValue": 5,
        "lineSpeed": 1, "tightMult": 1, "tightByPriority": false, "buttonTighting": false, "tightButton": null,
        "autoTighting": false, "autoTightAtTheEnd": false, "autotightingDelay": 1.1,
        "holeSizeMult": 1, "useHoleActualSize": false, "holeMagnetDistance": 1,
        "threadHead": 0, "threadHeadSize": 1, "holeDestinationToStar": 0.4,
        "needleVisible": false, "needleSmoothRotate": false, "needleSize": 1,
        "dirtyWinTimer": 3, "toyPartMoveThreshold": 2, "toyPartRotateThreshold": 2, "showDebugDirtyWin": false,
        "useCloset": false, "closetOpenedFloors": 2, "checkInternet": true, "checkInternetLevel": 3,
        "showAdsAfterLevel": 3, "ignoreAds": false, "showMidLevelInterstitials": false,
        "undoType": 0, "showUndo": true, "undoPrice": 50, "undoPerLevelCount": 3, "undoForRvCount": 5,
        "restartPrice": 0, "showSkipLevelAfterSeconds": 30, "fsBeforeWinScreen": false,
        "startHintsCount": 3, "showHints": true, "hintPrice": -1, "useHintOnSkip": false, "useCometInHints": true,
        "popupHints": true, "popupHintStartDelay": 10, "popupHintInterval": 15, "popupHintDuration": 5,
        "hidestars": true, "twoStarsMode": false, "winStarsByTornParts": true, "canGet0Stars": true,
        "useOutlinesOnWinLose": false, "offerBonusLevel": true, "showSpecialPeriod": 2,
        "bonusLevelInterruption": true, "bonusLevelInterruptionTime": 20, "tutorialMoveFromTouch": false,
        "useSkinsShop": false, "easierLevelsAB3": true, "earlyEasyLevelsAb5": false, "sewChainTighting": true,
        "showBonusBorders": true, "showSimpleTutorialOnBonusLevels": false, "noThanksDelay": 1})");
    const Json actual = KestruneTools::BalanceJson::WriteFields(config);
    ASSERT_EQ(actual.size(), expected.size());
    auto e = expected.begin();
    for (auto a = actual.begin(); a != actual.end(); ++a, ++e) {
        EXPECT_EQ(a.key(), e.key());
        if (e->is_number()) {
            EXPECT_NEAR(a->get<double>(), e->get<double>(), 1e-6) << e.key();
        } else {
            EXPECT_EQ(*a, *e) << e.key();
        }
    }
}

TEST_F(GameConfigTest, AutoTightenButtonFollowsTheSwitchEachFrame) {
    auto& config = engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
    auto& marker = engine::SceneObject::Create("TightButton").AddComponent<Button>();
    marker.SetEnabled(false);
    config.tightButton = engine::Ref<engine::Component>(&marker);
    config.buttonTighting = true;
    Steps(2);
    EXPECT_TRUE(marker.enabled());
    config.buttonTighting = false;
    Steps(1);
    EXPECT_FALSE(marker.enabled());
    config.tightButton = {};  // no button in the scene: nothing happens
    config.buttonTighting = true;
    Steps(1);
}

}  // namespace
