// The game config: a fresh config holds exactly the designed defaults, in the designed field
// order (the keys of its text export), and keeps the auto-tighten button in step; the config
// the game ships shows the thread-head ball, which a frame of a level in play draws on the
// thread's moving end.
#include "SewingTestScene.h"

#include "tests/game_sewing/PixelProbe.h"

#include "game/Sewing/Config/GameConfig.h"
#include "game/Sewing/Host/ITightButton.h"
#include "game/Sewing/SewingLevelLoader.h"
#include "game/Sewing/Play/SewingManager.h"
#include "game/Sewing/Play/SewingNeedle1.h"
#include "platform/engine/Scene/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SpriteRenderer.h"
#include "toolkit/core/Balance/BalanceJson.h"

#include <glm/geometric.hpp>

#include <filesystem>

namespace {

using sewingtest::Json;

class GameConfigTest : public sewingtest::SewingScene {};

// A stand-in auto-tighten button: the config switches it through its Enable and Disable.
class Button : public engine::Component, public Brodix::ITightButton {
public:
    bool IsEnabled() const override { return on; }
    void Enable() override { on = true, ++calls; }
    void Disable() override { on = false, ++calls; }
    bool on = false;
    // Counts calls rather than changes of state, so a config that called Enable in every frame
    // would push it past 1.
    int calls = 0;
};

// Exports a config on which no frame has run and walks it in step with the expected object,
// comparing key and value at each position, so a new, renamed or moved field must be changed here
// as well.
TEST_F(GameConfigTest, FreshConfigHoldsTheDefaultsInOrder) {
    auto& config = engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
    // The component becomes the instance while it is being added; no frame is needed.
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
    // Has to be an ASSERT: the loop below tests only the end of actual, so a shorter expected
    // object would be read past its end.
    ASSERT_EQ(actual.size(), expected.size());
    auto e = expected.begin();
    for (auto a = actual.begin(); a != actual.end(); ++a, ++e) {
        EXPECT_EQ(a.key(), e.key());
        if (e->is_number()) {
            // A float does not hold 1.1 exactly: widened to double it is about 2.4e-8 too high,
            // which the tolerance of 1e-6 absorbs. The else branch takes the booleans and the null
            // button, which must match exactly.
            EXPECT_NEAR(a->get<double>(), e->get<double>(), 1e-6) << e.key();
        } else {
            EXPECT_EQ(*a, *e) << e.key();
        }
    }
}

TEST_F(GameConfigTest, AutoTightenButtonFollowsTheSwitchEachFrame) {
    auto& config = engine::SceneObject::Create("GameConfig").AddComponent<Brodix::GameConfig>();
    auto& marker = engine::SceneObject::Create("TightButton").AddComponent<Button>();
    config.tightButton = engine::Ref<engine::Component>(&marker);
    config.buttonTighting = true;
    Steps(2);
    EXPECT_TRUE(marker.on);
    EXPECT_EQ(marker.calls, 1);  // once, on the first frame the switch is on
    config.buttonTighting = false;
    Steps(2);
    EXPECT_FALSE(marker.on);
    // The count goes from 1 to 2 over two frames, so switching off also makes a single call.
    EXPECT_EQ(marker.calls, 2);
    config.tightButton = {};  // no button in the scene: nothing happens
    config.buttonTighting = true;
    // Passes if the frame runs through with the switch on and an empty reference.
    Steps(1);
}

TEST_F(GameConfigTest, ShippedConfigShowsTheThreadHeadBallOnTheThreadsMovingEnd) {
    render::RenderTargetOptions options;
    options.headless = true;
    auto target = render::RenderTarget::Create(options);
    ASSERT_TRUE(target);
    render::RenderSystem system(*eng, *target);
    // Rules out a config left over from before, so the one found after Build comes from building
    // the level.
    ASSERT_EQ(Brodix::GameConfig::instance(), nullptr);
    engine::SceneObject* root = Sewing::SewingLevelLoader::Build(1);
    ASSERT_NE(root, nullptr);
    const Brodix::GameConfig* config = Brodix::GameConfig::instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->threadHead, 1);  // the ball, the first of the head's models
    Steps(2);

    const Sewing::SewingNeedle1* needle = Sewing::SewingManager::instance()->sewingNeedle1Instance.get();
    ASSERT_NE(needle, nullptr);
    ASSERT_FALSE(needle->models.empty());
    // threadHead counts the models from one and the list from zero, so the value 1 selects
    // models[0].
    const engine::SceneObject* ball = needle->models[0].get();
    ASSERT_TRUE(ball && ball->activeInHierarchy());
    const auto* sprite = ball->GetComponent<render::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // Drawn where the thread ends, in the level's head colour (white), over the cloth.
    system.RenderFrame();
    const auto px = target->ReadPixels();
    const glm::vec3 at = Sewing::SewingManager::instance()->camera->WorldToScreenPoint(ball->transform().position());
    // The cast to vec2 drops z, so only the position in the plane has to agree with the thread's
    // end.
    EXPECT_NEAR(glm::distance(glm::vec2(ball->transform().position()), needle->GetThreadPoint()), 0.0f, 1e-4f);
    const sewingtest::Rgb rgb = sewingtest::PixelAt(px, target->width(), target->height(), glm::vec2(at));
    // The bound of 200 accepts a near-white pixel, while a colour with even one channel at 200 or
    // below fails.
    EXPECT_TRUE(rgb[0] > 200 && rgb[1] > 200 && rgb[2] > 200) << rgb[0] << "," << rgb[1] << "," << rgb[2];
}

TEST_F(GameConfigTest, AMissingShippedConfigFallsBackToTheDefaults) {
    // Has to exist before the loader runs, so that it catches the error counted at the end.
    engine::LogCapture log;
    const auto root = std::filesystem::temp_directory_path() / "sew_no_config";
    std::filesystem::create_directories(root);
    engine::Resources::SetContentRoot(root);
    // Cleared after the switch of root, because a config cached by an earlier test could otherwise
    // still be served and the empty directory would go unnoticed.
    engine::Resources::ClearCache();
    Sewing::SewingLevelLoader::CreateShippedConfig();
    // Put back before the checks: a failing ASSERT leaves the test at once and would otherwise
    // keep the empty root for the tests that follow.
    engine::Resources::SetContentRoot({});
    engine::Resources::ClearCache();
    std::filesystem::remove_all(root);
    ASSERT_NE(Brodix::GameConfig::instance(), nullptr);
    // The shipped config has 1 here and a fresh one 0, so this value tells the fallback from a
    // successful load.
    EXPECT_EQ(Brodix::GameConfig::instance()->threadHead, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
