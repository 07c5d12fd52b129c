// Player cohorts: the result of every live cohort over the baseline, exact names, the
// baseline restoring every field, pacing reaching the SDK only when ads switch on, the level
// views, and the further appliers.
#include "tests/game_app/SdkWrapperFixture.h"

namespace {

using namespace sdkwrappertest;
using Brodix::LevelType;
using Seq = std::vector<LevelType>;
using AdSettings = Brodix::BrodixHalcyraManager::AdSettings;

// One row of the table: a cohort name as input, and the config fields, bonus sequences and ad
// pacing expected once the wrapper is ready.
struct CohortCase {
    const char* cohort;
    bool useCloset, bonusLevelInterruption, showSimpleTutorialOnBonusLevels;
    int showSpecialPeriod;
    bool earlyEasyLevelsAb5;
    std::vector<Seq> sequences;  // as the levels controller receives them
    // The values stand in the order first delay, delay between, maximum games, after rewarded, as
    // the SDK's call text further down shows for 60, 60, 3, 5.
    AdSettings pacing;
};

// The sequence the baseline hands over. Rows that list it first and a second sequence after it
// show that the baseline is applied before the cohort's own changes.
const Seq kHarder{LevelType::Bonus_Harder};
const Seq kNewBonus{LevelType::Bonus_StarChain, LevelType::Bonus_FakeHoles, LevelType::Bonus_SewChain};
const Seq kAll{LevelType::Bonus_Harder, LevelType::Bonus_StarChain, LevelType::Bonus_FakeHoles,
               LevelType::Bonus_SewChain};

class CohortTableTest : public SdkWrapperTest, public ::testing::WithParamInterface<CohortCase> {};

TEST_P(CohortTableTest, ResultOverTheBaseline) {
    const CohortCase& c = GetParam();
    sdk->SetCohort(c.cohort);
    // The cohort name must be set before this call, because the wrapper applies it while getting
    // ready.
    auto& w = ReadyWrapper();
    const Brodix::GameConfig& g = *config;
    EXPECT_EQ(g.useCloset, c.useCloset);
    EXPECT_EQ(g.bonusLevelInterruption, c.bonusLevelInterruption);
    EXPECT_EQ(g.showSimpleTutorialOnBonusLevels, c.showSimpleTutorialOnBonusLevels);
    EXPECT_EQ(g.showSpecialPeriod, c.showSpecialPeriod);
    EXPECT_EQ(g.earlyEasyLevelsAb5, c.earlyEasyLevelsAb5);
    EXPECT_EQ(sequences, c.sequences);
    // A fatal check, since the next line dereferences the optional settings.
    ASSERT_TRUE(w._adSettings);
    EXPECT_EQ(*w._adSettings, c.pacing);
    // Exactly one of the two level views is active, and earlyEasyLevelsAb5 decides which.
    EXPECT_EQ(regularView->gameObject().activeSelf(), !c.earlyEasyLevelsAb5);
    EXPECT_EQ(easierView->gameObject().activeSelf(), c.earlyEasyLevelsAb5);
    // What every cohort shares with the baseline.
    EXPECT_FALSE(g.showMidLevelInterstitials) << "the mid-level interstitial is never requested in play";
    EXPECT_TRUE(g.fsBeforeWinScreen);
    EXPECT_TRUE(g.tightByPriority);
    EXPECT_EQ(g.popupHintStartDelay, 20);
    EXPECT_EQ(g.popupHintInterval, 20);
    EXPECT_EQ(g.popupHintDuration, 7);
    EXPECT_EQ(g.hintPrice, -1);
    // Stays false even for EarlyEasyLevels: that cohort shows the easier view through its own
    // field, not through this one.
    EXPECT_FALSE(g.easierLevelsAB3);
}

// Tests are named by row index because cohort names can be empty or hold a space, which a test
// name may not. Row 3, 60_NewBonus, runs as cohort3, so a row inserted earlier renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(
    Live, CohortTableTest,
    ::testing::Values(CohortCase{"", false, false, false, 5, false, {kHarder}, {30, 30, 3, 5}},
                      CohortCase{"LevelMap_Fix", true, false, false, 5, false, {kHarder, kHarder}, {30, 30, 3, 5}},
                      CohortCase{"30_NewBonus", false, true, true, 5, false, {kHarder, kNewBonus}, {30, 30, 3, 5}},
                      CohortCase{"60_NewBonus", false, true, true, 5, false, {kHarder, kNewBonus}, {60, 60, 3, 5}},
                      CohortCase{"EarlyEasyLevels", false, false, false, 5, true, {kHarder}, {30, 30, 3, 5}},
                      CohortCase{"AllBonusLevels", false, false, true, 4, false, {kHarder, kAll}, {30, 30, 3, 5}},
                      // Exact, case-sensitive names: anything else is the baseline.
                      CohortCase{"levelmap_fix", false, false, false, 5, false, {kHarder}, {30, 30, 3, 5}},
                      CohortCase{"LevelMap_Fix ", false, false, false, 5, false, {kHarder}, {30, 30, 3, 5}},
                      CohortCase{"Needle", false, false, false, 5, false, {kHarder}, {30, 30, 3, 5}}),
    [](const auto& info) { return "cohort" + std::to_string(info.index); });

// The whole config as its balance export, which lists every field by name.
std::string Export(const Brodix::GameConfig& c) { return c.ExportFields().dump(); }

// Compares the whole exported config and not chosen fields, so a field that a cohort sets and the
// baseline forgets to reset shows up here.
TEST_F(SdkWrapperTest, ReapplyingTheBaselineAfterAnyCohortRestoresEveryField) {
    auto& w = ReadyWrapper();
    const std::string baseline = Export(*config);
    // Copied on its own because the pacing lives in the wrapper and is not part of the config
    // export.
    const auto baselinePacing = *w._adSettings;
    for (const char* cohort : {"LevelMap_Fix", "30_NewBonus", "60_NewBonus", "EarlyEasyLevels", "AllBonusLevels"}) {
        sdk->SetPlayerCohort(cohort);  // the debug tab forces a cohort, then re-reads it
        w.OnCohortChanged();
        // Guards the test itself: a cohort that changed nothing would make the restore check below
        // meaningless.
        EXPECT_NE(Export(*config), baseline) << cohort;
        // Drops what the cohort handed over, so the list afterwards holds only the baseline's
        // single sequence.
        sequences.clear();
        sdk->SetPlayerCohort("");
        w.OnCohortChanged();
        EXPECT_EQ(Export(*config), baseline) << "after " << cohort;
        EXPECT_EQ(*w._adSettings, baselinePacing) << "after " << cohort;
        EXPECT_EQ(sequences, std::vector<Seq>{kHarder}) << "after " << cohort;
        EXPECT_TRUE(regularView->gameObject().activeSelf());
        EXPECT_FALSE(easierView->gameObject().activeSelf());
    }
}

TEST_F(SdkWrapperTest, ForcedCohortRaisesNoCohortSetAgain) {
    auto& w = ReadyWrapper();
    int raised = 0;
    // Subscribed after the wrapper is ready, so only events raised by the forced cohort are
    // counted.
    w.onCohortSet.Add([&] { ++raised; });
    sdk->SetPlayerCohort("30_NewBonus");
    w.OnCohortChanged();
    EXPECT_EQ(raised, 0);
    // These four entries come from getting ready. A refresh by the forced cohort would add more to
    // the list.
    EXPECT_EQ(links, (std::vector<std::string>{"fader shown", "windows", "closet", "fader hidden"}))
        << "the closet and the screen flow are not refreshed by a forced cohort";
}

TEST_F(SdkWrapperTest, PacingReachesTheSdkOnlyWhenAdsSwitchOn) {
    sdk->SetCohort("60_NewBonus");
    auto& w = ReadyWrapper();
    EXPECT_EQ(Calls("SetInterstitialConditions"), 0) << "the cohort alone sends no pacing";
    // This is the moment the wrapper's pacing is passed to the SDK. Until then the cohort's 60
    // seconds exist only in _adSettings.
    w.TryActivateAds();
    ASSERT_EQ(Calls("SetInterstitialConditions"), 1);
    EXPECT_EQ(sdk->callLog().Of("SetInterstitialConditions")[0].Text(),
              "SetInterstitialConditions firstDelay=60 between=60 maxGames=3 afterRewarded=5");
    EXPECT_EQ(sdk->pacing().conditions().firstDelay, 60);
    // A cohort forced afterwards changes the wrapper's values, not the SDK's.
    sdk->SetPlayerCohort("30_NewBonus");
    w.OnCohortChanged();
    // From here the two sides differ: the wrapper holds a first delay of 30 while the SDK keeps
    // 60.
    EXPECT_EQ(*w._adSettings, AdSettings(30, 30, 3, 5));
    EXPECT_EQ(Calls("SetInterstitialConditions"), 1);
    EXPECT_EQ(sdk->pacing().conditions().firstDelay, 60);
}

TEST_F(SdkWrapperTest, AdSettingsDefaultsAreNotTheCohortValues) {
    const AdSettings defaults;
    // The last two values differ from the baseline's 3 and 5, so default-built settings cannot
    // stand in for an applied cohort.
    EXPECT_EQ(defaults, AdSettings(30, 30, 30, -1));
    // CreateWrapper stops short of the ready state, so no cohort has been applied yet.
    auto& w = CreateWrapper();
    EXPECT_FALSE(w._adSettings) << "empty until a cohort is applied";
}

// --- Further appliers (not called in play) ---

TEST_F(SdkWrapperTest, FurtherAppliersSetTheirRows) {
    // All appliers below run on one wrapper and one config, so each block starts from what the
    // earlier ones left. Reordering them changes what the checks prove.
    auto& w = ReadyWrapper();
    Brodix::GameConfig& g = *config;

    w.SetABTest1("FS 45/45/3");
    EXPECT_EQ(*w._adSettings, AdSettings(45, 45, 3, 5));
    w.SetABTest1("FS 30/30/3 Mid");
    EXPECT_EQ(*w._adSettings, AdSettings(30, 30, 3, 5));
    EXPECT_TRUE(g.showMidLevelInterstitials);

    w.SetABTest2("Sell Restart");
    // SetABTest1 had just switched this on, so the check shows that SetABTest2 resets it.
    EXPECT_FALSE(g.showMidLevelInterstitials);
    EXPECT_FALSE(g.showUndo);
    EXPECT_EQ(g.restartPrice, 100);
    EXPECT_FALSE(g.offerBonusLevel);
    w.SetABTest2("Sell Undos");
    EXPECT_EQ(g.undoType, Sewing::UndoType::UNDO_3UndoPerLevel);
    EXPECT_TRUE(g.showUndo);

    // A value that no row uses. Needle must replace it with 1.4, and Easier Levels must return to
    // the size the wrapper remembers and not to this 2.0.
    g.holeSizeMult = 2.0f;
    w.SetABTest3("Needle");
    EXPECT_TRUE(g.needleVisible);
    EXPECT_FLOAT_EQ(g.holeSizeMult, 1.4f);
    EXPECT_FLOAT_EQ(g.holeMagnetDistance, 0.55f);
    w.SetABTest3("Easier Levels");
    EXPECT_FLOAT_EQ(g.holeSizeMult, w._startHoleSizeMult);
    EXPECT_TRUE(g.easierLevelsAB3);
    EXPECT_TRUE(easierView->gameObject().activeSelf());
    EXPECT_FALSE(regularView->gameObject().activeSelf());
    w.SetABTest3("Hints For Money");
    EXPECT_EQ(g.hintPrice, 500);
    EXPECT_TRUE(regularView->gameObject().activeSelf());

    // An unknown name gives this applier's base row. The named row after it flips both fields.
    w.SetABTest4("anything");
    EXPECT_TRUE(g.autoTightAtTheEnd);
    EXPECT_FALSE(g.fsBeforeWinScreen);
    w.SetABTest4("FS Before Win Screen");
    EXPECT_TRUE(g.fsBeforeWinScreen);
    EXPECT_FALSE(g.autoTightAtTheEnd);

    sequences.clear();
    w.SetABTest5("New Bonus Every 3");
    EXPECT_EQ(g.showSpecialPeriod, 3);
    EXPECT_TRUE(g.bonusLevelInterruption);
    // One call hands over three sequences. The list was cleared just before, so none of them is
    // left from earlier blocks.
    EXPECT_EQ(sequences, (std::vector<Seq>{kHarder, kHarder, kNewBonus}));
    w.SetABTest5("New Bonus Every 5 FS 60/60/3");
    EXPECT_EQ(*w._adSettings, AdSettings(60, 60, 3, 5));
    EXPECT_EQ(g.showSpecialPeriod, 5);
}

TEST_F(SdkWrapperTest, CohortWithoutAGameConfigStillSetsPacingAndViews) {
    engine::DestroyImmediate(&config->gameObject());
    // The destroyed config's pointer is cleared as well, and this happens before the wrapper
    // exists so that it starts with no config at all.
    config = nullptr;
    sdk->SetCohort("EarlyEasyLevels");
    engine::LogCapture log;
    auto& w = ReadyWrapper();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "without a GameConfig"));
    EXPECT_TRUE(w._adSettings);
    EXPECT_TRUE(easierView->gameObject().activeSelf());
}

}  // namespace
