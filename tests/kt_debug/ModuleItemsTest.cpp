// The build-mode item and the toolkit modules' items of the "common" tab.
#include "DebugPanelFixture.h"

#include "toolkit/DebugTools/Modules/BuildModesDebugView.h"
#include "toolkit/DebugTools/Modules/InternetDebugView.h"
#include "toolkit/DebugTools/Modules/ShareDebugView.h"
#include "toolkit/DebugTools/Modules/TouchesDebugView.h"
#include "toolkit/DebugTools/Modules/WindowsDebugView.h"
#include "toolkit/core/Build/BuildMode.h"
#include "toolkit/core/Settings/KRTSettings.h"

#include <gtest/gtest.h>

namespace debugtest {
namespace {

using KestruneTools::BuildModeType;
using KestruneTools::DebugPanel;

// Each test names its items in settings().itemViews before MakePanel, opens the panel, and then
// works the item's own controls.
class ModuleItemsTest : public DebugPanelTest {
protected:
    // Returns the first item whose dynamic type is T, searching the pages in shownTabs. The tests
    // keep the returned reference while the panel closes and opens again, so they rely on the item
    // outliving a closing.
    template <class T>
    T& Item(DebugPanel& panel) {
        for (const auto& page : panel.shownTabs)
            if (page && page->items)
                for (const auto& item : *page->items)
                    if (auto* t = dynamic_cast<T*>(item.get())) return *t;
        // ADD_FAILURE only records the failure. The throw that follows ends the test, since there
        // is no object a reference could be returned to.
        ADD_FAILURE() << "no such item";
        throw std::runtime_error("no item");
    }
};

TEST_F(ModuleItemsTest, BuildModeSwitchMakesTheNextOpeningAskTheCode) {
    settings().itemViews = {"KestruneTools.BuildModesDebugView"};
    DebugPanel& panel = MakePanel();
    panel.OnOpenPressed();
    EXPECT_FALSE(panel.passwordView->shown());
    auto& modes = Item<KestruneTools::BuildModesDebugView>(panel);
    EXPECT_TRUE(modes.developParent->visible);
    EXPECT_FALSE(modes.testParent->visible);
    // Pressing the button must change three things at once: the mode itself, the marks beside the
    // buttons and the developer shortcuts. The mode also decides whether the next opening asks for
    // the code.
    modes.testButton->Press();
    EXPECT_TRUE(KestruneTools::BuildMode::test());
    EXPECT_FALSE(modes.developParent->visible) << "the marks move at once";
    EXPECT_TRUE(modes.testParent->visible);
    EXPECT_FALSE(engine::Shortcuts::live()) << "developer shortcuts follow the mode";
    EXPECT_TRUE(panel.shown()) << "the open panel stays open";

    panel.OnClosePressed();
    panel.OnOpenPressed();
    EXPECT_TRUE(panel.passwordView->shown()) << "outside Develop the next opening asks";
    Type(panel, "9473");
    // Release is outside Develop as well, so when the next opening does not ask, that can only
    // come from the code typed above, not from the mode.
    modes.releaseButton->Press();
    EXPECT_TRUE(modes.releaseParent->visible);
    panel.OnClosePressed();
    panel.OnOpenPressed();
    EXPECT_FALSE(panel.passwordView->shown()) << "passed in this run";
    modes.developButton->Press();
    EXPECT_TRUE(engine::Shortcuts::live());
}

TEST_F(ModuleItemsTest, CommonTabOrderAndInternetDelay) {
    // The ids are given in another order than the one expected below, so a tab that merely kept
    // the settings' order would fail. The expected names follow byte order, where capitals sort
    // before small letters; ignoring case would put "internet" second.
    settings().itemViews = {"KestruneTools.InternetDebugView", "KestruneTools.BuildModesDebugView",
                            "KestruneTools.WindowsDebugView", "KestruneTools.TouchesDebugView"};
    const float savedDelay = KestruneTools::KRTSettings::instance().simulatedInternetDelay;
    // Set before the panel opens, because the field is expected to show the stored delay as "0.5"
    // on the first opening.
    KestruneTools::KRTSettings::instance().simulatedInternetDelay = 0.5f;
    DebugPanel& panel = MakePanel();
    ASSERT_EQ(panel.tabView.count(), 1);
    std::vector<std::string> names;
    for (const auto& t : panel.page(0)->templates) names.push_back(t->whereToShow().second);
    EXPECT_EQ(names, (std::vector<std::string>{"BUILD_MODES", "TOUCHES", "WINDOWS", "internet"}));

    panel.OnOpenPressed();
    auto& internet = Item<KestruneTools::InternetDebugView>(panel);
    EXPECT_EQ(internet.input->value(), "0.5");
    internet.input->Edit("1");
    EXPECT_EQ(KestruneTools::KRTSettings::instance().simulatedInternetDelay, 1.0f) << "each keystroke stores";
    // A half-typed number on the way from "1" to "1.7". Each Edit stands for the whole text of the
    // field after a keystroke, so such texts reach the item too.
    internet.input->Edit("1.");
    internet.input->Edit("1.7");
    EXPECT_EQ(KestruneTools::KRTSettings::instance().simulatedInternetDelay, 1.7f);
    internet.input->Edit("");
    EXPECT_EQ(KestruneTools::KRTSettings::instance().simulatedInternetDelay, 1.7f) << "clearing keeps the last";
    // Common float parsers accept "nan" as a number, so a successful parse is not enough to store
    // a value. The delay has to stay 1.7.
    internet.input->Edit("nan");
    EXPECT_EQ(KestruneTools::KRTSettings::instance().simulatedInternetDelay, 1.7f);
    // The field still holds "nan" here, so the "1.7" seen after re-opening must have been read
    // back from the setting.
    panel.OnClosePressed();
    panel.OnOpenPressed();
    EXPECT_EQ(internet.input->value(), "1.7") << "re-opening shows the stored delay";

    auto& touches = Item<KestruneTools::TouchesDebugView>(panel);
    EXPECT_TRUE(touches.toggles.empty()) << "no touch-marker view: the switch is unbound";
    touches.debugCursorToggle->SetIsOn(true);  // does nothing, throws nothing
    KestruneTools::KRTSettings::instance().simulatedInternetDelay = savedDelay;
}

TEST_F(ModuleItemsTest, ShareLogsTheAnswer) {
    settings().itemViews = {"KestruneTools.ShareDebugView"};
    std::vector<std::string> shared;
    KestruneTools::ShareDebugView::SetShareService(
        [&](const std::string& text, const std::string& title, std::function<void(bool)> done) {
            shared.push_back(title + "|" + text);
            done(title != "cancel");
        });
    DebugPanel& panel = MakePanel();
    panel.OnOpenPressed();
    auto& share = Item<KestruneTools::ShareDebugView>(panel);
    share.sharedTextInput->Edit("look");
    share.sharedTitleInput->Edit("Toy");
    engine::LogCapture log;
    share.shareButton->Press();
    share.sharedTitleInput->Edit("cancel");
    share.shareButton->Press();
    EXPECT_EQ(shared, (std::vector<std::string>{"Toy|look", "cancel|look"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "'share' called from debug panel, result = True"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "'share' called from debug panel, result = False"));
    // An empty function takes the service away. This drops the reference to the local vector and
    // also sets up the last check, where a press without a service logs an error.
    KestruneTools::ShareDebugView::SetShareService({});
    share.shareButton->Press();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "without a share service"));
}

}  // namespace
}  // namespace debugtest
