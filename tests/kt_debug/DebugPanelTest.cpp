// The debug panel's model driven without drawing: the opening gesture, the access code, the
// pause, the tabs and their pages.
#include "DebugPanelFixture.h"

#include "platform/engine/Time/Time.h"
#include "toolkit/DebugTools/Panel/DebugPanelItemHeader.h"
#include "toolkit/DebugTools/Panel/LanscapeDebugPanelView.h"
#include "toolkit/DebugTools/Panel/PlayPauseView.h"

#include <gtest/gtest.h>

namespace debugtest {
namespace {

using KestruneTools::BuildModeType;
using KestruneTools::DebugPanel;
using KestruneTools::GameTime;

// Calls OnPointerReleased directly with chosen times, so the window is tested to its exact end
// without running frames. The default settings ask for 3 releases within 2 seconds.
TEST_F(DebugPanelTest, CornerGestureTimingTable) {
    // The edge positions in the table are computed from this size, so it must match the screen the
    // panel measures. The corner reaches to x 162 and starts at y 1632, and the point (10, 1900)
    // lies well inside.
    const float w = 1080, h = 1920;
    const glm::vec2 corner{10, 1900};
    struct Release {
        float time;
        glm::vec2 at;
        // The state expected right after this release, so a toggle that comes too early fails as
        // well as one that comes too late.
        bool shownAfter;
    };
    // At 2.0 the release from 0.0 is exactly 2 seconds old and has dropped out; 1.0, 2.0 and 2.5
    // then toggle. The edges are strict: x = 162 or y = 1632 is outside the corner. Releases
    // elsewhere neither count nor reset, so 0.0, 0.4 and 0.8 make three. In the last case 0.1, 0.2
    // and 0.3 would close the panel again had the toggle at 0.2 not emptied the list.
    const struct {
        const char* what;
        std::vector<Release> releases;
    } cases[] = {
        {"three within the window toggle", {{0.0f, corner, false}, {1.0f, corner, false}, {1.9f, corner, true}}},
        {"the third at the window's end does not",
         {{0.0f, corner, false}, {1.0f, corner, false}, {2.0f, corner, false}, {2.5f, corner, true}}},
        {"on the corner's edges nothing counts",
         {{0.0f, {0.15f * w, 1900}, false}, {0.1f, {10, 0.85f * h}, false}, {0.2f, corner, false},
          {0.3f, corner, false}, {0.4f, corner, true}}},
        {"releases elsewhere leave the count",
         {{0.0f, corner, false}, {0.2f, {540, 960}, false}, {0.4f, corner, false}, {0.6f, {540, 10}, false},
          {0.8f, corner, true}}},
        {"the same gesture closes",
         {{0.0f, corner, false}, {0.1f, corner, false}, {0.2f, corner, true}, {1.0f, corner, true},
          {1.1f, corner, true}, {1.2f, corner, false}}},
        {"a toggle empties the list",
         {{0.0f, corner, false}, {0.1f, corner, false}, {0.2f, corner, true}, {0.3f, corner, true}}},
    };
    for (const auto& c : cases) {
        DebugPanel& panel = MakePanel();
        for (std::size_t i = 0; i < c.releases.size(); ++i) {
            const Release& r = c.releases[i];
            panel.OnPointerReleased(r.at, r.time);
            EXPECT_EQ(panel.shown(), r.shownAfter) << c.what << ", release " << i;
        }
        // No frame runs in this loop, so the panel is destroyed at once and the next case begins
        // with an empty list of releases and a hidden panel.
        engine::DestroyImmediate(&panel.gameObject());
    }
}

// The same gesture sent through the input system and real frames, which also covers the panel's
// reading of releases.
TEST_F(DebugPanelTest, CornerTapsThroughInputOpenTheView) {
    DebugPanel& panel = MakePanel(true);
    CornerTaps();
    EXPECT_TRUE(panel.shown());
    EXPECT_TRUE(GameTime::paused());
    // A tap in the middle of the screen is no corner release.
    auto script = std::make_shared<engine::InputScript>();
    // Taps start at frames 0, 4 and 8, quick enough to toggle the panel if the position were
    // ignored; x 540 is far outside the corner.
    for (int i = 0; i < 3; ++i) script->Tap(i * 4, {540, 960});
    engine::Input::RunScript(script);
    // Runs past the last frame of the script, so the final release has been handled before the
    // check.
    Steps(script->lastFrame() + 2);
    EXPECT_TRUE(panel.shown());
    CornerTaps();
    EXPECT_FALSE(panel.shown());
    EXPECT_FALSE(GameTime::paused());
}

// Follows one panel through a wrong code, a right code and a reopening, so the order of the steps
// matters: each relies on what the one before left behind.
TEST_F(DebugPanelTest, TestModeAsksTheCodeOncePerRun) {
    SetMode(BuildModeType::Test);
    DebugPanel& panel = MakePanel();
    panel.OnOpenPressed();
    ASSERT_TRUE(panel.shown());
    EXPECT_TRUE(panel.passwordView->shown());
    EXPECT_TRUE(GameTime::paused()) << "time is paused while the code is typed";

    // A fourth digit that completes another code closes the panel and resumes time.
    Type(panel, "947");
    EXPECT_TRUE(panel.passwordView->shown());
    Type(panel, "2");
    EXPECT_FALSE(panel.shown());
    EXPECT_FALSE(panel.passwordView->shown());
    EXPECT_FALSE(GameTime::paused());
    EXPECT_FALSE(panel.passwordPassed);

    // No limit on attempts: the next opening asks again and the right code opens.
    panel.OnOpenPressed();
    EXPECT_TRUE(panel.passwordView->shown());
    // The digits of the failed attempt are gone; left in place, they would spoil the next code.
    EXPECT_EQ(panel.passwordView->enteredPassword, "");
    Type(panel, "9473");
    EXPECT_TRUE(panel.shown());
    EXPECT_FALSE(panel.passwordView->shown());
    EXPECT_TRUE(panel.passwordPassed);

    // The pass is remembered by the panel and survives closing, so the second opening skips the
    // keypad.
    panel.OnClosePressed();
    panel.OnOpenPressed();
    EXPECT_TRUE(panel.shown());
    EXPECT_FALSE(panel.passwordView->shown()) << "passed once, not asked again";
}

TEST_F(DebugPanelTest, CodeIsTheSettingNotAConstant) {
    SetMode(BuildModeType::Test);
    // Two digits are enough here, which shows that the length of the code follows the setting too.
    // It is set before the panel is made.
    settings().password = 12;
    DebugPanel& panel = MakePanel();
    panel.OnOpenPressed();
    Type(panel, "12");
    EXPECT_TRUE(panel.shown());
    EXPECT_TRUE(panel.passwordPassed);
}

// Three panels, one for each build mode. The first two are destroyed before the next is made, so
// none of them inherits a passed code or an open state.
TEST_F(DebugPanelTest, DevelopAsksNoCodeAndReleaseAlwaysDoes) {
    {
        DebugPanel& panel = MakePanel();
        panel.OnOpenPressed();
        EXPECT_TRUE(panel.shown());
        EXPECT_FALSE(panel.passwordView->shown());
        engine::DestroyImmediate(&panel.gameObject());
    }
    // Stays off for the rest of the test: it lets Test mode in without the code, while Release has
    // to ask in spite of it.
    settings().passwordIfNotDevelop = false;
    SetMode(BuildModeType::Test);
    {
        DebugPanel& panel = MakePanel();
        panel.OnOpenPressed();
        EXPECT_FALSE(panel.passwordView->shown()) << "Test follows the setting";
        engine::DestroyImmediate(&panel.gameObject());
    }
    SetMode(BuildModeType::Release);
    DebugPanel& panel = MakePanel();
    panel.OnOpenPressed();
    EXPECT_TRUE(panel.passwordView->shown()) << "Release is reachable only through the code";
}

TEST_F(DebugPanelTest, CloseButtonAndCloseWhileTheKeypadIsUp) {
    SetMode(BuildModeType::Release);
    DebugPanel& panel = MakePanel();
    panel.OnOpenPressed();
    ASSERT_TRUE(panel.passwordView->shown());
    // Presses the control itself, without the view, so the keypad does not cover it as it does for
    // a tap. Closing must take the keypad down along with the panel.
    panel.closeButton.Press();
    EXPECT_FALSE(panel.shown());
    EXPECT_FALSE(panel.passwordView->shown());
    EXPECT_FALSE(GameTime::paused());
}

// The panel may lift only a pause it took itself. One panel goes through all the cases, and each
// case leaves time running for the next.
TEST_F(DebugPanelTest, PauseKeptOrRestored) {
    DebugPanel& panel = MakePanel();
    // Running: opening pauses, closing resumes.
    panel.OnOpenPressed();
    EXPECT_TRUE(GameTime::paused());
    panel.OnClosePressed();
    EXPECT_FALSE(GameTime::paused());

    // Paused before: stays paused.
    GameTime::Pause();
    panel.OnOpenPressed();
    panel.OnClosePressed();
    EXPECT_TRUE(GameTime::paused());
    GameTime::Unpause();

    // A pause lifted while open is not touched.
    panel.OnOpenPressed();
    // Someone else has resumed time while the panel is open; closing must accept that and not
    // pause again.
    GameTime::Unpause();
    panel.OnClosePressed();
    EXPECT_FALSE(GameTime::paused());

    // A soft change running: neither pauses nor resumes.
    GameTime::IsChangingSoft = true;
    panel.OnOpenPressed();
    EXPECT_FALSE(GameTime::paused());
    GameTime::IsChangingSoft = false;
    // This pause was set after the panel opened without taking one, so closing leaves it in force.
    GameTime::Pause();
    GameTime::IsChangingSoft = true;
    panel.OnClosePressed();
    EXPECT_TRUE(GameTime::paused());
    GameTime::IsChangingSoft = false;
    GameTime::Unpause();

    // Opening an open panel keeps the pause it took, so closing still resumes.
    panel.OnOpenPressed();
    // The second call finds time paused by the panel's own first call. Were that taken for a pause
    // of the game, closing would leave time stopped.
    panel.OnOpenPressed();
    panel.OnClosePressed();
    EXPECT_FALSE(GameTime::paused());
    // Closing a closed panel lifts no pause set since.
    GameTime::Pause();
    panel.OnClosePressed();
    EXPECT_TRUE(GameTime::paused());
}

// The pause is static state and not part of the panel, so quitting with the panel open has to
// release it. The check comes after a frame, without any call to the closing method.
TEST_F(DebugPanelTest, QuitWhileShownResumes) {
    DebugPanel& panel = MakePanel();
    panel.OnOpenPressed();
    ASSERT_TRUE(GameTime::paused());
    engine::Application::Quit();
    Steps(1);
    EXPECT_FALSE(GameTime::paused());
}

TEST_F(DebugPanelTest, StartsShownOpensAtCreationWithThePauseAndTheKeypad) {
    // Read when the panel is created, so it is set before MakePanel. Nothing here calls
    // OnOpenPressed, yet the pause and the keypad must come as with a normal opening.
    settings().startsShown = true;
    SetMode(BuildModeType::Test);
    DebugPanel& panel = MakePanel();
    EXPECT_TRUE(panel.shown());
    EXPECT_TRUE(GameTime::paused());
    EXPECT_TRUE(panel.passwordView->shown());
}

TEST_F(DebugPanelTest, ShownRecentlyLastsASmallTimeAfterClosing) {
    DebugPanel& panel = MakePanel();
    EXPECT_TRUE(panel.shownRecently()) << "creation runs the closing path";
    // Seven frames are about 0.117 s; six would land right on 0.1 s, where rounding could decide
    // the result.
    Steps(7);  // > 0.1 s at 60 frames a second
    EXPECT_FALSE(panel.shownRecently());
    panel.OnOpenPressed();
    EXPECT_TRUE(panel.shownRecently());
    panel.OnClosePressed();
    // No frame has run since the panel closed, so the short time starts from the closing and not
    // from the opening.
    EXPECT_TRUE(panel.shownRecently());
    Steps(7);
    EXPECT_FALSE(panel.shownRecently());
}

// Six items make five tabs, because items 2 and 4 share ECS. HC and ECS come first although common
// is listed ahead of them; common, Logs and Bonus Levels follow in the order they first appear.
// The priorities do not move tabs: common has -1 and still stands behind ECS.
TEST_F(DebugPanelTest, TabOrderToolkitGameThenFirstAppearance) {
    // Listed order: a common item, a game item, a framework item, a whole-tab module, another
    // common item and a second game tab at priority 0.
    TestItem<0>::tab = "common";
    TestItem<0>::priority = -1;
    TestItem<1>::tab = "HC";
    TestItem<1>::priority = 0;
    TestItem<2>::tab = "ECS";
    TestItem<2>::priority = -0.5f;
    TestItem<3>::tab = "Logs";
    TestItem<3>::priority = -1;
    TestItem<3>::whole = true;
    TestItem<4>::tab = "ECS";
    TestItem<4>::priority = 5;
    TestItem<5>::tab = "Bonus Levels";
    TestItem<5>::priority = -1;
    // The order of this list is the input under test, so sorting or regrouping it changes the
    // expected titles.
    for (int n : {0, 1, 2, 3, 4, 5}) settings().itemViews.push_back(TestItemName(n));
    DebugPanel& panel = MakePanel();
    std::vector<std::string> titles;
    for (int i = 0; i < panel.tabView.count(); ++i) titles.push_back(panel.tabView.title(i));
    EXPECT_EQ(titles, (std::vector<std::string>{"HC", "ECS", "common", "Logs", "Bonus Levels"}));
    EXPECT_EQ(panel.tabView.shownTab(), 0);
    EXPECT_EQ(panel.shownTabs.size(), 5u);
}

// Of five entries only items 0 and 2 survive. The disabled one is matched by its item name,
// "GONE", and not by the registered type name, and its awake hook is not called either.
TEST_F(DebugPanelTest, TemplatesSkipEmptyUnknownAndDisabled) {
    TestItem<1>::itemName = "GONE";
    settings().itemViews = {"", TestItemName(0), "debugtest.NoSuchItem", TestItemName(1), TestItemName(2)};
    settings().disabledModules = {"GONE"};
    // Listens before the panel is made, because the unknown name is reported during creation.
    engine::LogCapture log;
    DebugPanel& panel = MakePanel();
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"item0.OnDebugPanelAwake", "item2.OnDebugPanelAwake"}));
    ASSERT_EQ(panel.tabView.count(), 1);
    EXPECT_EQ(panel.page(0)->templates.size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "debugtest.NoSuchItem"));
}

// Compares the hook calls step by step. The list is cleared after each step, so every comparison
// holds just the calls that step caused.
TEST_F(DebugPanelTest, PageBuiltOnceWithItsHooks) {
    TestItem<1>::tab = "Other";
    settings().itemViews = {TestItemName(0), TestItemName(1), TestItemName(2)};
    DebugPanel& panel = MakePanel();
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"item0.OnDebugPanelAwake", "item1.OnDebugPanelAwake",
                                                 "item2.OnDebugPanelAwake"}));
    // Creation has called a hook on all three templates, but the items themselves wait until their
    // page is first shown.
    EXPECT_FALSE(panel.page(0)->items) << "nothing is built before the page is shown";
    Hooks().clear();

    panel.OnOpenPressed();
    // Each item is woken and enabled before the next one is touched. Item 1 is missing because its
    // tab, Other, has not been shown.
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"item0.AwakePlaying", "item0.OnEnablePlaying", "item2.AwakePlaying",
                                                 "item2.OnEnablePlaying"}));
    ASSERT_TRUE(panel.page(0)->items);
    EXPECT_EQ(panel.page(0)->items->size(), 2u);
    // Headers before their items, in order.
    std::vector<std::string> order;
    // Headers and items are siblings under one parent, so the order of the children is the order
    // on the page.
    for (engine::Transform* child : panel.page(0)->multipleItemsParentTransform->children()) {
        if (auto* h = child->gameObject().GetComponent<KestruneTools::DebugPanelItemHeader>())
            order.push_back("header " + h->header);
        if (child->gameObject().GetComponent<KestruneTools::DebugPanelItemView>()) order.push_back("item");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"header item0", "item", "header item2", "item"}));
    Hooks().clear();

    const int other = panel.FindTab("Other");
    panel.tabView.SetShownTab(other);
    // Going back to tab 0 enables its two items again without waking them, since they were kept;
    // item 1 is woken because its page is new.
    panel.tabView.SetShownTab(0);
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"item1.AwakePlaying", "item1.OnEnablePlaying", "item0.OnEnablePlaying",
                                                 "item2.OnEnablePlaying"}));
    Hooks().clear();
    panel.OnClosePressed();
    panel.OnOpenPressed();
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"item0.OnEnablePlaying", "item2.OnEnablePlaying"}))
        << "a second showing creates nothing";
    EXPECT_EQ(panel.page(0)->items->size(), 2u);
}

// Items 1 and 2 have equal priority and keep their listed order, while item 0 with priority 1
// moves from first to last. On the other tab the whole-tab item comes first, so it takes the page
// and the two items behind it are left out.
TEST_F(DebugPanelTest, ItemsSortByPriorityStablyAndWholeTabPagesHoldOne) {
    TestItem<0>::priority = 1;
    TestItem<1>::priority = 0;
    TestItem<2>::priority = 0;
    TestItem<3>::tab = "Whole";
    TestItem<3>::whole = true;
    TestItem<4>::tab = "Whole";
    TestItem<5>::tab = "Whole";
    settings().itemViews = {TestItemName(0), TestItemName(1), TestItemName(2), TestItemName(3), TestItemName(4),
                            TestItemName(5)};
    DebugPanel& panel = MakePanel();
    const auto& t = panel.page(0)->templates;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->whereToShow().second, "item1");
    EXPECT_EQ(t[1]->whereToShow().second, "item2");
    EXPECT_EQ(t[2]->whereToShow().second, "item0");

    // Starts after the panel is made, so the error it catches comes from showing the page and not
    // from creation.
    engine::LogCapture log;
    panel.OnOpenPressed();
    panel.tabView.SetShownTab(panel.FindTab("Whole"));
    KestruneTools::DebugPanelTabView& whole = *panel.page(panel.FindTab("Whole"));
    ASSERT_TRUE(whole.items);
    EXPECT_EQ(whole.items->size(), 1u);
    // A page has one parent for a single whole-tab item and another for a list of items; just the
    // one in use may be active.
    EXPECT_TRUE(whole.singleItemParent->gameObject().activeSelf());
    EXPECT_FALSE(whole.multipleItemsParentSceneObject->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Debug panel tab Whole should have only one tab, but has Item3, Item4, Item5"));
}

// Here the whole-tab item stands second, behind an ordinary one, so the page stays a list and
// shows both. What counts is the item at the head of the page.
TEST_F(DebugPanelTest, AWholeTabItemLowerInAListIsShownWithItsHeader) {
    TestItem<1>::whole = true;
    settings().itemViews = {TestItemName(0), TestItemName(1)};
    DebugPanel& panel = MakePanel();
    panel.OnOpenPressed();
    EXPECT_FALSE(panel.page(0)->wholePage());
    EXPECT_EQ(panel.page(0)->items->size(), 2u);
}

TEST_F(DebugPanelTest, LandscapeTurnsOnceWhenFirstEnabled) {
    SetScreen(1920, 1080);
    DebugPanel& panel = MakePanel();
    auto* turn = panel.debugMenuParent->GetComponent<KestruneTools::LanscapeDebugPanelView>();
    ASSERT_NE(turn, nullptr);
    // The turn happens when the component is enabled, so a panel that has not been opened is still
    // upright.
    EXPECT_FALSE(turn->rotated) << "the hidden panel was never enabled";
    panel.OnOpenPressed();
    EXPECT_TRUE(turn->rotated);
    EXPECT_EQ(turn->rotationDegrees, 90.0f);
    // The offsets are half the page either way from the centre: a page of 1080 by 1920 gives 540
    // and 960.
    EXPECT_EQ(turn->offsetMax, glm::vec2(540, 960));
    EXPECT_EQ(turn->offsetMin, glm::vec2(-540, -960));
    EXPECT_EQ(turn->pageSize(), glm::vec2(1080, 1920));
    // The page's top-left corner lies at the screen's bottom-left, its top edge along the left.
    EXPECT_EQ(turn->Turn({0, 0}), glm::vec2(0, 1080));
    // Page x runs down the screen: going 1080 to the right on the page moves from screen y 1080 to
    // 0.
    EXPECT_EQ(turn->Turn({1080, 0}), glm::vec2(0, 0));
    // Unturn must undo Turn exactly, because taps go from screen to page and drawing goes from
    // page to screen.
    EXPECT_EQ(turn->Unturn(turn->Turn({123, 456})), glm::vec2(123, 456));
    panel.OnClosePressed();
    // Zeroed as a marker: a second turn would write (540, 960) back, so finding zero after the
    // next opening proves that none happened.
    turn->offsetMax = {};
    SetScreen(1080, 1920);
    panel.OnOpenPressed();
    EXPECT_TRUE(turn->rotated) << "turning the screen back does not undo it";
    EXPECT_EQ(turn->offsetMax, glm::vec2(0, 0)) << "and it is not turned again";
}

TEST_F(DebugPanelTest, SettingsAreCheckedWhenLoaded) {
    KestruneTools::DebugPanelSettings s;
    s.password = -5;
    s.openPanelPresses = 0;
    // NaN compares false with everything, so a plain test for a value of zero or less would let it
    // through.
    s.openPanelPressDuration = std::numeric_limits<float>::quiet_NaN();
    engine::LogCapture log;
    // Validate repairs the object in place as well as reporting: three bad fields give three
    // errors, a false result and the default values.
    EXPECT_FALSE(s.Validate());
    EXPECT_EQ(s.password, 9473);
    EXPECT_EQ(s.openPanelPresses, 3);
    EXPECT_EQ(s.openPanelPressDuration, 2.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    // Untouched defaults pass, so a false result means that some value was replaced.
    KestruneTools::DebugPanelSettings fine;
    EXPECT_TRUE(fine.Validate());
    EXPECT_EQ(fine.password, 9473) << "the default access code";
}

TEST_F(DebugPanelTest, ShippedSettingsListTheToolkitItems) {
    // Reads the settings resource itself, so a toolkit item renamed in code but not in the
    // resource fails here; in the panel it would be skipped with an error in the log.
    const auto loaded = KestruneTools::DebugPanelSettings::LoadFromResources();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->password, 9473);
    EXPECT_TRUE(loaded->Validate());
    // The toolkit's own items are known here; the game's ("Brodix.") are checked with the game.
    for (const std::string& name : loaded->itemViews)
        if (name.rfind("KestruneTools.", 0) == 0) {
            EXPECT_NE(engine::ComponentTypes::Find(name), nullptr) << name;
        }
}

TEST_F(DebugPanelTest, PlayPauseViewHiddenInRelease) {
    // Checked first, so that a false result in the loop can come from the build mode alone.
    ASSERT_TRUE(KestruneTools::PlayPauseView::ShownInDebug()) << "shown by default";
    for (BuildModeType mode : {BuildModeType::Develop, BuildModeType::Test, BuildModeType::Release}) {
        SetMode(mode);
        EXPECT_EQ(KestruneTools::PlayPauseView::shouldBeShown(), mode != BuildModeType::Release);
    }
}

}  // namespace
}  // namespace debugtest
