// Tab views: which line each tab button goes into, tabs added at run time, tabs set in the
// template, lists that do not match, and clearing.
#include "tests/ui/UiFixture.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/HorizontalLayoutGroup.h"
#include "platform/ui/Core/Label.h"
#include "platform/engine/Scene/Template.h"
#include "platform/reflect/Registry.h"
#include "toolkit/UI/RegisterWidgetComponents.h"
#include "toolkit/UI/TabView.h"

#include <vector>

using KestruneTools::UI::TabView;

namespace {

// Tests how a TabView spreads its buttons over lines and which tab it shows, first as plain
// arithmetic and then on live scene objects. The fixture makes a canvas, a button template and
// views with a chosen number of lines; the tests then fill a view through AddTab or by writing its
// lists directly. The lists tabButtons and tabs run in parallel, so one index names a button and
// its page. A click on a button or a call of SetShownTab picks that index, and the checks read the
// result from active flags, interactable flags and parents.
TEST(TabLines, ButtonsFillTheLinesInOrderCeilPerLine) {
    struct Case {
        int buttons, lines;
        std::vector<int> perLine;
    };
    // A line takes ceil(buttons / lines) before the next one starts. 7 over 3 gives 3 a line, so
    // buttons 0-2, 3-5 and 6; 4 over 3 gives 2 a line, which leaves the third line empty instead
    // of spreading 2, 1, 1.
    const Case cases[] = {
        {7, 3, {3, 3, 1}}, {2, 3, {1, 1, 0}}, {6, 3, {2, 2, 2}}, {4, 3, {2, 2, 0}},
        {1, 3, {1, 0, 0}}, {5, 1, {5}},       {3, 2, {2, 1}},    {0, 2, {0, 0}},
    };
    for (const Case& c : cases) {
        // Starts at zero for each line, so lines that get no button still count in the comparison.
        // With 0 buttons the loop below does not run and LineOf is not called.
        std::vector<int> got(c.lines, 0);
        for (int i = 0; i < c.buttons; ++i) {
            const int line = TabView::LineOf(i, c.buttons, c.lines);
            // The range is asserted before the line is used as an index into got; a failed ASSERT
            // leaves the test, so a bad value can't write outside the vector.
            ASSERT_GE(line, 0);
            ASSERT_LT(line, c.lines) << c.buttons << " over " << c.lines;
            ++got[line];
        }
        EXPECT_EQ(got, c.perLine) << c.buttons << " over " << c.lines;
    }
}

class TabViews : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        KestruneTools::UI::RegisterWidgetComponents(reflect::Registry::Default());  // copies go by description
        canvas = &MakeCanvas();
        // The button template: a Button with a Label on its first child.
        ui::Image& img = MakeImage(*canvas, "TabButtonTemplate", {0, 0}, {100, 50});
        buttonTemplate = &img.gameObject().AddComponent<ui::Button>();
        // AddTab's caption is later read from the first child of the copied button, so the Label
        // has to sit on child 0 here.
        MakeRect(img, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject().AddComponent<ui::Label>();
    }
    // The component exists before its lines are created and listed, so a view made here relies on
    // AddTab reading tabButtonLines when it is called. With 0 lines the list stays empty.
    TabView& MakeView(int lines) {
        ui::RectTransform& r = MakeRect(*canvas, "Tabs", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& view = r.gameObject().AddComponent<TabView>();
        for (int i = 0; i < lines; ++i) {
            ui::RectTransform& line = MakeRect(r, "Line" + std::to_string(i), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 100});
            view.tabButtonLines.emplace_back(&line.gameObject().AddComponent<ui::HorizontalLayoutGroup>());
        }
        return view;
    }
    // Tabs hang under the canvas, not under the view, so they do not add to the child counts that
    // the tests take from the view and its lines.
    engine::SceneObject& MakeTab(const std::string& name) { return engine::SceneObject::Create(name, &canvas->transform()); }
    ui::Canvas* canvas = nullptr;
    ui::Button* buttonTemplate = nullptr;
};

TEST_F(TabViews, AddedTabsGoIntoTheLinesAndShowOnClick) {
    TabView& view = MakeView(3);
    std::vector<engine::SceneObject*> tabs;
    for (int i = 0; i < 7; ++i) {
        tabs.push_back(&MakeTab("tab"));
        view.AddTab("T" + std::to_string(i), *tabs.back(), *buttonTemplate);
    }
    ASSERT_EQ(view.tabButtons.size(), 7u);
    ASSERT_EQ(view.tabs.size(), 7u);
    EXPECT_EQ(view.tabButtonLines[0]->transform().childCount(), 3);
    EXPECT_EQ(view.tabButtonLines[1]->transform().childCount(), 3);
    EXPECT_EQ(view.tabButtonLines[2]->transform().childCount(), 1);
    EXPECT_EQ(&view.tabButtons[6]->transform().parent()->gameObject(), &view.tabButtonLines[2]->gameObject());
    // The caption "T4" names three things: the button object with "TabButton" appended, the tab
    // object, which was created as "tab" and is renamed, and the label text.
    EXPECT_EQ(view.tabButtons[4]->gameObject().name(), "T4TabButton");
    EXPECT_EQ(tabs[4]->name(), "T4");
    ui::Label* label = view.tabButtons[4]->transform().GetChild(0)->gameObject().GetComponent<ui::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "T4");
    EXPECT_EQ(view.tabButtons[4]->transform().localScale(), glm::vec3(1.0f));

    view.tabButtons[5]->onClick.Invoke();
    EXPECT_EQ(view.tabInd, 5);
    for (int i = 0; i < 7; ++i) {
        // Exactly one tab is active, and its button is the one that can't be pressed: for i = 5
        // the tab is on and the button off, for the other six the reverse.
        EXPECT_EQ(tabs[i]->activeSelf(), i == 5) << i;
        EXPECT_EQ(view.tabButtons[i]->interactable, i != 5) << i;
    }
}

TEST_F(TabViews, WithoutLinesButtonsGoUnderTheView) {
    TabView& view = MakeView(0);
    view.AddTab("A", MakeTab("a"), *buttonTemplate);
    view.AddTab("B", MakeTab("b"), *buttonTemplate);
    // Both children are the buttons themselves, since there are no line objects and the tabs live
    // elsewhere.
    EXPECT_EQ(view.transform().childCount(), 2);
    EXPECT_EQ(view.tabButtons[1]->transform().parent(), &view.transform());
    auto* rect = view.tabButtons[1]->gameObject().GetComponent<ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta, glm::vec2(100, 50)) << "the template's rectangle";
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0, 0));
}

TEST_F(TabViews, ButtonTemplateByResource) {
    auto tpl = engine::Template::Parse(R"({"name": "Btn", "components": [{"type": "ui.RectTransform"},
        {"type": "ui.Image"}, {"type": "ui.Button"}],
        "children": [{"name": "Text", "components": [{"type": "ui.RectTransform"}, {"type": "ui.Label"}]}]})");
    ASSERT_TRUE(tpl);
    TabView& view = MakeView(2);
    engine::SceneObject& tab = MakeTab("t");
    // This overload takes a parsed template asset instead of a live Button; naming and showing
    // must come out the same.
    view.AddTab("Config", tab, tpl);
    ASSERT_EQ(view.tabButtons.size(), 1u);
    EXPECT_EQ(view.tabButtons[0]->gameObject().name(), "ConfigTabButton");
    view.SetShownTab(0);
    EXPECT_TRUE(tab.activeSelf());
    EXPECT_FALSE(view.tabButtons[0]->interactable);
}

TEST_F(TabViews, TemplateListsAreBoundAtCreation) {
    ui::RectTransform& r = MakeRect(*canvas, "Tabs", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Switched off before the view is added, so that its creation step waits for SetActive(true),
    // when both lists and startTabInd are filled in.
    r.gameObject().SetActive(false);
    auto& view = r.gameObject().AddComponent<TabView>();
    std::vector<engine::SceneObject*> tabs;
    for (int i = 0; i < 3; ++i) {
        ui::Button& b = engine::SceneObject::Create("B", &r.transform()).AddComponent<ui::Button>();
        tabs.push_back(&MakeTab("tab"));
        view.tabButtons.emplace_back(&b);
        view.tabs.emplace_back(tabs.back());
    }
    view.startTabInd = 1;
    r.gameObject().SetActive(true);
    EXPECT_EQ(view.tabInd, 1);
    EXPECT_FALSE(tabs[0]->activeSelf());
    EXPECT_TRUE(tabs[1]->activeSelf());
    EXPECT_FALSE(view.tabButtons[1]->interactable);
    // AddTab was not used here, so this click works only if activation attached the handlers to
    // the listed buttons.
    view.tabButtons[2]->onClick.Invoke();
    EXPECT_TRUE(tabs[2]->activeSelf());
    EXPECT_FALSE(tabs[1]->activeSelf());
}

TEST_F(TabViews, MoreButtonsThanTabsIsLoggedNotARead) {
    TabView& view = MakeView(0);
    view.AddTab("A", MakeTab("a"), *buttonTemplate);
    view.AddTab("B", MakeTab("b"), *buttonTemplate);
    view.tabs.pop_back();  // a template that lists one tab too few
    engine::LogCapture log;
    view.SetShownTab(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "2 buttons but 1 tabs"));
    // Index 1 has a button but no tab after the pop: tab 0 is still hidden and button 1 still
    // marked as current, while the missing tab is reported.
    EXPECT_FALSE(view.tabs[0]->activeSelf());
    EXPECT_FALSE(view.tabButtons[1]->interactable);
}

TEST_F(TabViews, ClearDestroysTheButtonsAndKeepsOutsideTabs) {
    TabView& view = MakeView(2);
    engine::SceneObject& outside = MakeTab("outside");
    view.AddTab("A", outside, *buttonTemplate);
    view.AddTab("B", MakeTab("b"), *buttonTemplate);
    // Taken before Clear empties the list; the Ref tests false once its object is destroyed, which
    // a raw pointer could not show.
    engine::Ref<engine::SceneObject> buttonA = &view.tabButtons[0]->gameObject();
    view.Clear();
    EXPECT_TRUE(view.tabButtons.empty());
    EXPECT_TRUE(view.tabs.empty());
    Steps(1);  // destroys happen at the end of the frame
    EXPECT_FALSE(buttonA);
    EXPECT_EQ(view.tabButtonLines[0]->transform().childCount(), 0);
    EXPECT_EQ(view.tabButtonLines[1]->transform().childCount(), 0);
    EXPECT_EQ(outside.name(), "A") << "the caller's tab stays";

    // Tabs can be added again after a clear.
    view.AddTab("C", MakeTab("c"), *buttonTemplate);
    // The lists start from zero again, so C is button 0 of 1 and goes into the first line.
    EXPECT_EQ(view.tabButtonLines[0]->transform().childCount(), 1);
}

TEST_F(TabViews, MissingTemplateAddsNothing) {
    TabView& view = MakeView(1);
    engine::LogCapture log;
    // A default-constructed asset holds no template. The log capture is opened before the call so
    // that it sees the error.
    view.AddTab("A", MakeTab("a"), engine::TemplateAsset{});
    EXPECT_TRUE(view.tabButtons.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no tab button template"));
}

}  // namespace
