// The game's "HC" and "Bonus Levels" tabs on the real root, SDK wrapper and levels view:
// forcing cohorts, the camera index walk, the closet switch's two flows, the switches that
// change nothing when the page is set up, hints, and the bonus-levels list.
#include "GameTabsFixture.h"

#include "game/App/BrodixHalcyraManager.h"
#include "game/App/Debug/BrodixDebugLevelsTab.h"
#include "game/App/Debug/BrodixDebugPanelTab.h"
#include "game/App/Money/BrodixTipsCountController.h"
#include "platform/base/Log.h"
#include "platform/render/RenderQuality.h"
#include "toolkit/HcUtils/Themes/ThemeSet.h"

#include <gtest/gtest.h>

#include <climits>

namespace gametabstest {
namespace {

using Brodix::BrodixDebugLevelsTab;
using Brodix::BrodixDebugPanelTab;
using Brodix::LevelType;

class HcTabTest : public GameTabsTest {
protected:
    BrodixDebugPanelTab& OpenHcTab() {
        OpenPanel({"Brodix.BrodixDebugPanelTab", "KestruneTools.GameRootDebugView", "Brodix.BrodixDebugLevelsTab"});
        EXPECT_EQ(panel->tabView.title(0), "HC") << "the game's tab comes first";
        return Item<BrodixDebugPanelTab>();
    }
    // The SDK wrapper past its first frame with the SDK ready (the cohort applied once).
    Brodix::BrodixHalcyraManager& ReadyWrapper() {
        // The order matters: the wrapper lives through one frame first and the SDK is finished by
        // hand after that, so the ready state reaches a wrapper that is already running.
        auto& w = engine::SceneObject::Create("HalcyraManager").AddComponent<Brodix::BrodixHalcyraManager>();
        Steps(1);
        sdk->FinishInit();
        return w;
    }
    // Gives the selected state of each button in order, so one comparison shows both that the
    // right button is marked and that no other is.
    static std::vector<bool> Marks(const std::vector<KestruneTools::DebugButton*>& buttons) {
        std::vector<bool> marks;
        for (const auto* b : buttons) marks.push_back(b->selected);
        return marks;
    }
};

TEST_F(HcTabTest, ForcingACohortReappliesItsConfigAndMovesTheMark) {
    // The cohorts are set before the wrapper exists, so the first one applied is "Control", which
    // leaves the closet off.
    sdk->SetCohortList({"Control", "LevelMap_Fix", "30_NewBonus"});
    sdk->SetCohort("Control");
    BuildGame(6);
    ReadyWrapper();
    EXPECT_FALSE(config->useCloset);
    BrodixDebugPanelTab& tab = OpenHcTab();
    ASSERT_EQ(tab._abTestButtons.size(), 3u);
    EXPECT_EQ(tab._abTestButtons[0], tab._abTestButton) << "the first cohort button is the template";
    EXPECT_EQ(tab._abTestButtons[1]->text, "LevelMap_Fix");
    EXPECT_EQ(Marks(tab._abTestButtons), (std::vector<bool>{true, false, false}));

    // Capturing starts after the wrapper has applied the first cohort, so the message found below
    // belongs to the press.
    engine::LogCapture log;
    tab._abTestButtons[1]->Press();
    EXPECT_EQ(sdk->PlayerCohort(), "LevelMap_Fix");
    EXPECT_TRUE(config->useCloset) << "the cohort's config values are applied at once";
    EXPECT_EQ(Marks(tab._abTestButtons), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Player cohort is LevelMap_Fix"));

    // LevelMap_Fix had turned the closet on. That it is off again after this press shows that a
    // cohort starts from the baseline values and does not add to those of the cohort before it.
    tab._abTestButtons[2]->Press();
    EXPECT_FALSE(config->useCloset) << "the baseline comes first";
    EXPECT_TRUE(config->bonusLevelInterruption);
    EXPECT_TRUE(config->showSimpleTutorialOnBonusLevels);
    EXPECT_EQ(Marks(tab._abTestButtons), (std::vector<bool>{false, false, true}));

    // "Control" has no values of its own, so choosing it only undoes what the previous cohort had
    // set.
    tab._abTestButtons[0]->Press();
    EXPECT_FALSE(config->bonusLevelInterruption) << "an unknown name is the baseline again";
    EXPECT_EQ(Marks(tab._abTestButtons), (std::vector<bool>{true, false, false}));
}

TEST_F(HcTabTest, EmptyCohortListKeepsTheFirstButtonInert) {
    sdk->SetCohortList({});
    BuildGame(6);
    BrodixDebugPanelTab& tab = OpenHcTab();
    EXPECT_TRUE(tab._abTestButtons.empty());
    EXPECT_EQ(tab._abTestButton->text, "A/B test");
    // The count is taken before the press and compared afterwards, so the test does not depend on
    // how often a cohort was forced during setup.
    const int forced = sdk->callLog().Count("SetPlayerCohort");
    tab._abTestButton->Press();
    EXPECT_EQ(sdk->callLog().Count("SetPlayerCohort"), forced);
}

struct CameraCase {
    int start, step, expected;
};

// Joins the tab helpers with googletest's parameter interface, so each case runs on a freshly
// built game.
class CameraIndexTest : public HcTabTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraIndexTest, WalksAndWraps) {
    const CameraCase& c = GetParam();
    BuildGame(6);
    BrodixDebugPanelTab& tab = OpenHcTab();
    // The index is set after the tab is open, so the label text checked below must come from
    // ChangeCameraIndex and not from the page's setup.
    general->CameraIndex = c.start;
    tab.ChangeCameraIndex(c.step);
    EXPECT_EQ(general->CameraIndex, c.expected);
    EXPECT_EQ(tab.cameraIndex->text, std::to_string(c.expected)) << "without a camera switch the label still follows";
}

// There are five cameras, and the results match bringing the index into 0..4 before moving by one.
// 17 becomes 2 and then 3; -9 with no step becomes 1; INT_MAX becomes 2 and then 3, and INT_MIN
// becomes 2 and then 1, so neither end overflows. The cases are named by their position, from
// case0 on.
INSTANTIATE_TEST_SUITE_P(
    Steps, CameraIndexTest,
    ::testing::Values(CameraCase{4, 1, 0}, CameraCase{0, -1, 4}, CameraCase{2, 0, 2}, CameraCase{1, 1, 2},
                      CameraCase{3, -1, 2},
                      // Only the sign of the step counts.
                      CameraCase{2, 7, 3}, CameraCase{2, -40, 1},
                      // An index out of range (a hand-edited balance file) lands in 0..4.
                      CameraCase{17, 1, 3}, CameraCase{-9, 0, 1}, CameraCase{INT_MAX, 1, 3},
                      CameraCase{INT_MIN, -1, 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(HcTabTest, CameraButtonsStepTheIndex) {
    BuildGame(6);
    BrodixDebugPanelTab& tab = OpenHcTab();
    // Starting at camera 0, one step back wraps to 4, and two steps forward pass through 0 to 1.
    tab.previousCameraButton->Press();
    EXPECT_EQ(general->CameraIndex, 4);
    tab.nextCameraButton->Press();
    tab.nextCameraButton->Press();
    EXPECT_EQ(general->CameraIndex, 1);
}

TEST_F(HcTabTest, ClosetSwitchRunsBothFlows) {
    BuildGame(6);
    config->useCloset = false;
    // A level has to be on screen first, or closing it when the closet is switched on could not be
    // observed.
    ASSERT_NE(view->ShowRegularLocation(false), nullptr);
    BrodixDebugPanelTab& tab = OpenHcTab();
    // The text from the page's setup is kept to show, at the end, that "Enable Closet" appears
    // only after the switch has been used.
    const std::string sceneText = tab.useClosetButton->text;

    tab.useClosetButton->Press();
    EXPECT_TRUE(config->useCloset);
    EXPECT_TRUE(tab.useClosetButton->selected);
    EXPECT_EQ(tab.useClosetButton->text, "Disable Closet");
    EXPECT_EQ(view->_currLocationView(), nullptr) << "the level on screen is closed";
    // The order counts: the window is opened before the closet is told to update. The way back has
    // the same shape, with the main menu in place of the window.
    EXPECT_EQ(links, (std::vector<std::string>{"closet window", "closet update"}));

    links.clear();
    tab.useClosetButton->Press();
    EXPECT_FALSE(config->useCloset);
    EXPECT_FALSE(tab.useClosetButton->selected);
    EXPECT_EQ(tab.useClosetButton->text, "Enable Closet");
    EXPECT_NE(view->_currLocationView(), nullptr) << "the current regular level is shown again";
    EXPECT_EQ(links, (std::vector<std::string>{"main menu", "closet update"}));
    EXPECT_NE(sceneText, "Enable Closet");
}

TEST_F(HcTabTest, UnsetSeamsAreSkippedAndLogged) {
    BuildGame(6);
    // Resetting here removes the recording functions that SetUp installed, so the presses below
    // meet unset links. Each must log what it skipped instead of calling an empty function.
    Brodix::BrodixFlowLinks::Reset();
    Brodix::BrodixHalcyraLinks::Reset();
    BrodixDebugPanelTab& tab = OpenHcTab();
    engine::LogCapture log;
    tab.useClosetButton->Press();
    tab.unlockClosetFloorButton->Press();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ShowClosetWindow skipped: the screen flow is not in the game"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "UpdateState skipped: the toys closet is not in the game"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "UnlockFloor skipped: the toys closet is not in the game"));
}

TEST_F(HcTabTest, OpeningChangesNothingAndSwitchesActOnChange) {
    BuildGame(6);
    config->ignoreAds = true;
    // Four samples is a value the switch itself never writes, since it sets 0 or 1. If setting up
    // the page ran the switch's handler, the 4 would be lost.
    render::RenderQuality::SetAntiAliasing(4);
    sdk->SetLogging(true);
    // Banner calls are compared with this count, because earlier setup may already have hidden
    // one.
    const int hides = sdk->callLog().Count("HideBanner");
    BrodixDebugPanelTab& tab = OpenHcTab();
    EXPECT_TRUE(config->ignoreAds);
    EXPECT_EQ(render::RenderQuality::antiAliasing(), 4) << "showing the switch keeps the sample count";
    EXPECT_TRUE(tab._ignoreAdsToggle->isOn());
    EXPECT_TRUE(tab._antialisingToggle->isOn());
    EXPECT_TRUE(tab._showLogs->isOn());
    EXPECT_FALSE(tab._showFpsToggele->isOn());
    EXPECT_EQ(sdk->callLog().Count("HideBanner"), hides);

    tab._ignoreAdsToggle->SetIsOn(false);
    EXPECT_FALSE(config->ignoreAds);
    EXPECT_EQ(sdk->callLog().Count("HideBanner"), hides) << "switching off shows no banner by itself";
    tab._ignoreAdsToggle->SetIsOn(true);
    EXPECT_TRUE(config->ignoreAds);
    EXPECT_EQ(sdk->callLog().Count("HideBanner"), hides + 1) << "switching on hides the banner at once";

    tab._antialisingToggle->SetIsOn(false);
    EXPECT_EQ(render::RenderQuality::antiAliasing(), 0);
    tab._antialisingToggle->SetIsOn(true);
    // Switching on again gives 1 sample; the earlier 4 is not remembered.
    EXPECT_EQ(render::RenderQuality::antiAliasing(), 1);
    tab._showLogs->SetIsOn(false);
    EXPECT_FALSE(sdk->Logging());
    const int overlays = sdk->callLog().Count("ShowFpsOverlay");
    tab._showFpsToggele->SetIsOn(true);
    EXPECT_EQ(sdk->callLog().Count("ShowFpsOverlay"), overlays + 1);
    // The sample count is shared by the whole process and the fixture does not restore it, so it
    // is set back here.
    render::RenderQuality::SetAntiAliasing(0);
}

TEST_F(HcTabTest, HintButtonsAddAndRemoveThree) {
    BuildGame(6);
    BrodixDebugPanelTab& tab = OpenHcTab();
    const int start = Brodix::BrodixTipsCountController::TipsCount();
    tab.tipsButton->Press();
    EXPECT_EQ(Brodix::BrodixTipsCountController::TipsCount(), start + 3);
    tab.substractTipsButton->Press();
    tab.substractTipsButton->Press();
    // After adding three, two presses take away six, and the count stops at zero. A start of 2
    // goes 5, 2, 0, and a start of 10 goes 13, 10, 7.
    EXPECT_EQ(Brodix::BrodixTipsCountController::TipsCount(), std::max(0, start - 3));
}

TEST_F(HcTabTest, ThemeSetButtonsRaiseTheChangeAndFollowTheActiveSet) {
    BuildGame(6);
    // The active set is chosen before the tab opens, so the first mark shows that the page reads
    // the current set while being set up.
    HcUtils::ThemeSet::SetActiveSet(2);
    BrodixDebugPanelTab& tab = OpenHcTab();
    ASSERT_EQ(tab.skinSetButtons.size(), 5u) << "five sets without a theme set in the scene";
    EXPECT_EQ(Marks(tab.skinSetButtons), (std::vector<bool>{false, false, true, false, false}));
    std::vector<int> raised;
    // The event is static and outlives the test, while the handler refers to a local vector, so
    // the handle is kept to remove it again below.
    auto handle = HcUtils::ThemeSet::ThemeSetChanged().Add([&](int i) { raised.push_back(i); });
    tab.skinSetButtons[4]->Press();
    EXPECT_EQ(raised, (std::vector<int>{4}));
    EXPECT_EQ(Marks(tab.skinSetButtons), (std::vector<bool>{false, false, false, false, true}));
    HcUtils::ThemeSet::ThemeSetChanged().Remove(handle);
    HcUtils::ThemeSet::SetActiveSet(0);
}

TEST_F(HcTabTest, NoneKeepsAForcedLanguage) {
    BuildGame(6);
    BrodixDebugPanelTab& tab = OpenHcTab();
    ASSERT_GE(tab._languageCodes.size(), 2u) << "the SDK offers languages";
    EXPECT_EQ(tab._languageCodes[0], "None");
    const std::string code = tab._languageCodes[1];
    // Entry 0 is "None", so index 1 is the first real language. The SDK object is new for each
    // test, which makes the absolute count of 1 valid.
    tab.languageDropdown[1]->SetIsOn(true);
    EXPECT_EQ(sdk->callLog().Count("ForceLanguage"), 1);
    // The entries exclude each other: choosing "None" switches the language entry off, yet no
    // further call reaches the SDK, so the forced language stays.
    tab.languageDropdown[0]->SetIsOn(true);
    EXPECT_EQ(sdk->callLog().Count("ForceLanguage"), 1) << "None forces nothing";
    EXPECT_TRUE(tab.languageDropdown[0]->isOn());
    EXPECT_FALSE(tab.languageDropdown[1]->isOn());
}

TEST_F(GameTabsTest, BonusLevelsListHeadersAndButtonsByKind) {
    // The list without levels is there to show that its header appears all the same. The four
    // regular levels must not turn up in the rows.
    BuildGame(4, {{LevelType::Bonus_Harder, 3}, {LevelType::Bonus_StarChain, 2}, {LevelType::Bonus_SewChain, 0}});
    OpenPanel({"Brodix.BrodixDebugLevelsTab"});
    auto& tab = Item<BrodixDebugLevelsTab>();
    std::vector<std::string> rows;
    // The templates for headers and buttons stay in the control list but are hidden, so only
    // visible controls are collected. Numbering starts again at 0 under each header, unlike the
    // locations tab, which counts from one.
    for (const auto& c : tab.controls())
        if (c->visible) rows.push_back(c->text);
    EXPECT_EQ(rows, (std::vector<std::string>{"Bonus_Harder", "0. templates/levels/Level1", "1. templates/levels/Level2",
                                              "2. templates/levels/Level3", "Bonus_StarChain",
                                              "0. templates/levels/Level1", "1. templates/levels/Level2",
                                              "Bonus_SewChain"}));
    EXPECT_FALSE(tab.buttonTemplate->visible);
    EXPECT_FALSE(tab._headerTemplate->visible);

    // The second StarChain button shows that template from the menu.
    links.clear();
    // The index counts hidden controls too: two templates and six visible rows come before this
    // button, which puts it at 8. Headers share the list with buttons, so the cast is checked
    // before the press.
    auto* starChain = dynamic_cast<KestruneTools::DebugButton*>(tab.controls()[8].get());
    ASSERT_NE(starChain, nullptr);
    starChain->Press();
    ASSERT_NE(view->_currLocationView(), nullptr);
    EXPECT_EQ(links, (std::vector<std::string>{"main menu"}));
}

TEST_F(GameTabsTest, ShippedSettingsListOnlyKnownItemsWithTheGameTabsFirst) {
    const auto loaded = KestruneTools::DebugPanelSettings::LoadFromResources();
    ASSERT_TRUE(loaded);
    // Each name is checked on its own and without stopping, so one run reports all the items that
    // are not registered.
    for (const std::string& name : loaded->itemViews) EXPECT_NE(engine::ComponentTypes::Find(name), nullptr) << name;
    OpenPanel(loaded->itemViews);
    ASSERT_GE(panel->tabView.count(), 3);
    EXPECT_EQ(panel->tabView.title(0), "HC");
    EXPECT_EQ(panel->tabView.title(1), "ECS");
    // FindTab gives -1 for a missing title. Only the first two tabs have a fixed place here; this
    // one may stand anywhere after them.
    EXPECT_NE(panel->FindTab("Bonus Levels"), -1);
}

}  // namespace
}  // namespace gametabstest
