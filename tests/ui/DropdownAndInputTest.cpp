// Dropdowns opened, picked from and closed by the blocker; input fields focused by a tap,
// typed into through engine::Input, held to their content rules, muting the developer
// shortcuts while they have focus.
#include "tests/ui/UiFixture.h"
#include "platform/engine/Input/Shortcuts.h"
#include "platform/ui/Widgets/Dropdown.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Widgets/InputField.h"
#include "platform/ui/Widgets/Toggle.h"
#include "platform/ui/Core/LayoutElement.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/Core/VerticalLayoutGroup.h"

using engine::InputScript;
using uitest::UiTest;

namespace {

// Drives dropdowns and input fields the way a player would, with scripted taps, injected text and
// keys, and checks widget state, label text and the callbacks received. SetUp makes the event
// system that routes the taps and one canvas to build on. Injected input takes effect when an
// engine step runs, so a step comes between injecting and checking. Positions are screen pixels
// with the canvas centre at (540, 960).
class Widgets : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui::RegisterUiComponents(registry);  // the list is a copy of its template
        system = &engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        canvas = &MakeCanvas();
    }
    void Tap(glm::vec2 at) {
        auto s = std::make_shared<InputScript>();
        s->Tap(0, at, 0);
        Play(s);
    }
    ui::Label& AddLabel(engine::Component& parent, const std::string& name) {
        // Anchors at opposite corners with a zero size stretch the label over its whole parent.
        ui::RectTransform& r = MakeRect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& l = r.gameObject().AddComponent<ui::Label>();
        // The label covers its parent, so it must not be a raycast target or it would take the
        // taps meant for the widget beneath.
        l.raycastTarget = false;
        return l;
    }
    reflect::Registry registry;
    ui::EventSystem* system = nullptr;
    ui::Canvas* canvas = nullptr;
};

TEST_F(Widgets, DropdownsOpenPickAndClose) {
    // A 400 x 100 dropdown at the centre; its list template hangs below it: 3 items of 100.
    ui::Image& box = MakeImage(*canvas, "Difficulty", {0, 0}, {400, 100});
    auto& dropdown = box.gameObject().AddComponent<ui::Dropdown>();
    dropdown.captionText = &AddLabel(box, "Caption");
    // Anchored to the bottom edge of the box with its pivot at its own top, the template hangs
    // down 300 units from there and takes the box's width.
    ui::RectTransform& tpl = MakeRect(box, "Template", {0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 300});
    tpl.gameObject().AddComponent<ui::Image>();
    auto& column = tpl.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    // Without forced expansion each row keeps its preferred height of 100. The three rows then
    // span 910 to 810, 810 to 710 and 710 to 610, which puts y 660 in the middle of "Hard".
    column.childForceExpandHeight = false;
    ui::Image& itemBack = MakeImage(tpl, "Item", {0, 0}, {400, 100});
    itemBack.gameObject().AddComponent<ui::Toggle>();
    itemBack.gameObject().AddComponent<ui::LayoutElement>().preferredHeight = 100;
    dropdown.itemText = &AddLabel(itemBack, "ItemLabel");
    // The template is only a pattern to copy, so it stays inactive and its own item is never on
    // screen.
    tpl.gameObject().SetActive(false);
    dropdown.listTemplate = &tpl;
    dropdown.options = {{"Easy"}, {"Normal"}, {"Hard"}};
    std::vector<int> changes;
    dropdown.onValueChanged.Add([&](int v) { changes.push_back(v); });
    Steps(1);
    EXPECT_EQ(dropdown.captionText->text, "Easy");

    Tap({540, 960});
    ASSERT_TRUE(dropdown.isExpanded());
    engine::SceneObject* list = dropdown.list();
    EXPECT_EQ(list->transform().parent(), &canvas->transform());  // over the rest of the UI
    std::vector<std::string> shown;
    for (ui::Label* l : list->GetComponentsInChildren<ui::Label>()) shown.push_back(l->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"Easy", "Normal", "Hard"}));
    // The list hangs from the dropdown's bottom edge (910) down to 610; "Hard" is its third row.
    Tap({540, 660});
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(dropdown.value, 2);
    EXPECT_EQ(dropdown.captionText->text, "Hard");
    EXPECT_EQ(changes, (std::vector<int>{2}));

    // A tap beside the list closes it without a change.
    Tap({540, 960});
    ASSERT_TRUE(dropdown.isExpanded());
    Tap({100, 200});
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(changes.size(), 1u);
    // The blocker and the list get one more step to disappear before the canvas is searched for
    // them.
    Steps(1);
    EXPECT_EQ(canvas->transform().Find("Blocker"), nullptr);
    EXPECT_EQ(canvas->transform().Find("Dropdown List"), nullptr);

    // 7 clamps to 2, the value already set, so no change is reported. -3 clamps to 0, which is a
    // change, hence {2, 0} below.
    dropdown.SetValue(7);  // clamped
    EXPECT_EQ(dropdown.value, 2);
    dropdown.SetValue(-3);
    EXPECT_EQ(dropdown.value, 0);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

TEST_F(Widgets, InputFieldsTakeTextAndMuteShortcuts) {
    ui::Image& box = MakeImage(*canvas, "Name", {0, 0}, {600, 100});
    auto& field = box.gameObject().AddComponent<ui::InputField>();
    ui::Label& shown = AddLabel(box, "Text");
    ui::Label& hint = AddLabel(box, "Placeholder");
    hint.text = "Your name";
    field.textComponent = &shown;
    field.placeholder = &hint;
    field.characterLimit = 6;
    std::vector<std::string> edits;
    field.onEndEdit.Add([&](const std::string& t) { edits.push_back(t); });
    // Live shortcuts are shared static state, so the test switches them off again at its end.
    engine::Shortcuts::SetLive(true);
    Steps(1);
    EXPECT_TRUE(hint.enabled());

    Tap({540, 960});
    ASSERT_TRUE(field.isFocused());
    EXPECT_TRUE(engine::Input::textInputFocused());
    EXPECT_FALSE(hint.enabled());
    // Six letters but seven bytes, since "é" takes two in UTF-8. The limit counts characters, so
    // this text fits whole and the next one is dropped.
    engine::Input::InjectText("Kestré");
    engine::Input::InjectText("lle");  // beyond the limit of 6
    engine::Input::InjectKey(SDLK_F1, true);
    Steps(1);
    EXPECT_EQ(field.text, "Kestré");
    EXPECT_FALSE(engine::Shortcuts::Pressed(SDLK_F1));  // muted while typing
    engine::Input::InjectKey(SDLK_BACKSPACE, true);
    Steps(1);
    EXPECT_EQ(field.text, "Kestr");  // the two-byte letter went whole
    // While the field has focus only the start of the shown text is checked; the exact text is
    // compared once the edit has ended.
    EXPECT_EQ(shown.text.rfind("Kestr", 0), 0u);
    engine::Input::InjectKey(SDLK_BACKSPACE, false);
    engine::Input::InjectKey(SDLK_RETURN, true);
    Steps(1);
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(engine::Input::textInputFocused());
    EXPECT_EQ(edits, (std::vector<std::string>{"Kestr"}));
    EXPECT_EQ(shown.text, "Kestr");
    // F1 has been down since the typing. It is released and a step runs before it goes down again,
    // so that the shortcut sees a new press.
    engine::Input::InjectKey(SDLK_F1, false);
    engine::Input::InjectKey(SDLK_RETURN, false);
    Steps(1);
    engine::Input::InjectKey(SDLK_F1, true);
    Steps(1);
    EXPECT_TRUE(engine::Shortcuts::Pressed(SDLK_F1));  // live again

    // A tap elsewhere also ends the edit.
    Tap({540, 960});
    ASSERT_TRUE(field.isFocused());
    Tap({100, 100});
    EXPECT_FALSE(field.isFocused());
    // The second edit typed nothing, yet its end is still reported.
    EXPECT_EQ(edits.size(), 2u);
    engine::Shortcuts::SetLive(false);
}

TEST_F(Widgets, InputFieldContentRules) {
    struct Case {
        ui::ContentType type;
        const char* typed;
        const char* kept;
    };
    // A minus sign counts only at the front and a decimal point only once. Alphanumeric drops
    // spaces and punctuation, and Standard drops the tab and the 0x7f control character. That
    // literal is split because "c" is a hex digit and would otherwise be read as part of the
    // escape.
    const Case cases[] = {
        {ui::ContentType::IntegerNumber, "-12a3-4", "-1234"},
        {ui::ContentType::DecimalNumber, "3.1.4x", "3.14"},
        {ui::ContentType::Alphanumeric, "ab c_9!", "abc9"},
        {ui::ContentType::Standard, "a\tb\x7f" "c", "abc"},
    };
    ui::Image& box = MakeImage(*canvas, "Field", {0, 0}, {600, 100});
    auto& field = box.gameObject().AddComponent<ui::InputField>();
    for (const Case& c : cases) {
        field.contentType = c.type;
        // Clearing first gives each case an empty field, so no text from the case before mixes in.
        field.SetTextWithoutNotify("");
        field.SetText(c.typed);
        EXPECT_EQ(field.text, c.kept) << c.typed;
    }
}

}  // namespace
