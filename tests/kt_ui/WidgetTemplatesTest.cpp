// The widgets as template content: a window described in JSON carries them with their fields
// and references, works when built, and a copy of the live window points into the copy.
#include "tests/ui/UiFixture.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Template.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Widgets/Toggle.h"
#include "tests/support/RecordingVibration.h"
#include "toolkit/UI/DisablableLayoutElement.h"
#include "toolkit/UI/KRTButton.h"
#include "toolkit/UI/MultiplierButtonView.h"
#include "toolkit/UI/RadioButtons.h"
#include "toolkit/UI/RegisterWidgetComponents.h"
#include "toolkit/UI/TabView.h"

using namespace KestruneTools::UI;

namespace {

// Describes one window as JSON and checks that its widgets work once built and that a copy of it
// stands alone. Both tests parse this same text, instantiate it and drive the result through
// clicks, a pointer tap or direct calls. References are written as object names or as paths from
// the root, such as Multiplier/Text, and become links between the built objects. The widget types
// are looked up by their registered names, so the fixture registers them before a window is built.
// The order of the children matters: Vibrating comes last and so lies on top for the tap.
const char* kWindow = R"({
  "name": "Window",
  "components": [
    {"type": "ui.Canvas"},
    {"type": "KestruneTools.UI.TabView",
     "fields": {"tabButtons": [{"ref": "TabA"}, {"ref": "TabB"}], "tabs": [{"ref": "PageA"}, {"ref": "PageB"}],
                "startTabInd": 1}},
    {"type": "KestruneTools.UI.RadioButtons",
     "fields": {"toggles": [{"ref": "R0"}, {"ref": "R1"}], "startInd": 0}}
  ],
  "children": [
    {"name": "TabA", "components": [{"type": "ui.RectTransform"}, {"type": "ui.Image"}, {"type": "ui.Button"}]},
    {"name": "TabB", "components": [{"type": "ui.RectTransform"}, {"type": "ui.Image"}, {"type": "ui.Button"}]},
    {"name": "PageA"},
    {"name": "PageB"},
    {"name": "R0", "components": [{"type": "ui.RectTransform"}, {"type": "ui.Toggle"}]},
    {"name": "R1", "components": [{"type": "ui.RectTransform"}, {"type": "ui.Toggle"}]},
    {"name": "Multiplier",
     "components": [{"type": "ui.RectTransform"}, {"type": "render.Animator",
                     "fields": {"clips": [{"name": "activate", "length": 0.2}, {"name": "deactivate", "length": 0.5}]}},
                    {"type": "KestruneTools.UI.MultiplierButtonView",
                     "fields": {"animator": {"ref": "Multiplier"}, "deactivationClip": "deactivate",
                                "multiplier": {"ref": "Multiplier/Text"}}}],
     "children": [{"name": "Text", "components": [{"type": "ui.RectTransform"}, {"type": "ui.Label"}]}]},
    {"name": "Slot", "components": [{"type": "ui.RectTransform"},
                                     {"type": "KestruneTools.UI.DisablableLayoutElement",
                                      "fields": {"shownParent": {"ref": "Slot/Look"}}}],
     "children": [{"name": "Look"}]},
    {"name": "Fill", "components": [{"type": "ui.RectTransform", "fields": {"sizeDelta": [10, 10]}},
                                     {"type": "KestruneTools.UI.FillParentRect"}]},
    {"name": "Vibrating",
     "components": [{"type": "ui.RectTransform", "fields": {"sizeDelta": [300, 150]}}, {"type": "ui.Image"},
                    {"type": "ui.Button"}, {"type": "KestruneTools.UI.KRTButton", "fields": {"haptic": true}}]}
  ]
})";

class WidgetTemplates : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterWidgetComponents(reflect::Registry::Default());
        RegisterWidgetComponents(reflect::Registry::Default());  // again: no change, no error
        // The pointer tap in the first test goes through the event system, so one has to exist in
        // the scene.
        engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    }
};

TEST_F(WidgetTemplates, WindowBuiltFromJsonWorks) {
    auto tpl = engine::Template::Parse(kWindow, "test window");
    ASSERT_TRUE(tpl);
    // Opened before the window is built, so a message logged while types, fields or references are
    // resolved is caught. The loop below turns each entry into a failure with its own text; later
    // messages are not checked.
    engine::LogCapture log;
    engine::SceneObject* window = engine::Instantiate(*tpl);
    ASSERT_NE(window, nullptr);
    for (const auto& e : log.Entries()) ADD_FAILURE() << e.message;

    auto* tabs = window->GetComponent<TabView>();
    ASSERT_NE(tabs, nullptr);
    // Comes from startTabInd in the JSON. PageA being hidden shows that the start tab was really
    // applied, not just stored.
    EXPECT_EQ(tabs->tabInd, 1);
    EXPECT_FALSE(window->transform().Find("PageA")->gameObject().activeSelf());
    tabs->tabButtons[0]->onClick.Invoke();
    EXPECT_TRUE(window->transform().Find("PageA")->gameObject().activeSelf());

    auto* radio = window->GetComponent<RadioButtons>();
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->onToggleInd(), 0);
    EXPECT_TRUE(radio->toggles[0]->isOn);

    // A press on the vibrating button (drawn last, so on top) through the pointer.
    Steps(1);
    // Created right before the tap, so the count covers this one press.
    testsupport::RecordingVibration vibration;
    auto script = std::make_shared<engine::InputScript>();
    // The point has to fall inside the 300 x 150 rectangle of the Vibrating button.
    script->Tap(0, {540, 960});
    Play(script);
    EXPECT_EQ(vibration.count(), 1);

    auto* multiplier = window->transform().Find("Multiplier")->gameObject().GetComponent<MultiplierButtonView>();
    ASSERT_NE(multiplier, nullptr);
    // The length is that of the clip named by deactivationClip: 0.5 from deactivate, not 0.2 from
    // activate.
    EXPECT_FLOAT_EQ(multiplier->deactivationDuraton(), 0.5f);
    // The factor 3.0 is written without decimals, as x3, into the label that the JSON reference
    // points to.
    multiplier->UpdateView(true, 3.0, 0.0f, 1.0f);
    EXPECT_EQ(multiplier->multiplier->text, "x3");

    auto* slot = window->transform().Find("Slot")->gameObject().GetComponent<DisablableLayoutElement>();
    ASSERT_NE(slot, nullptr);
    // Acts on the object given as shownParent, here the child Look.
    slot->SetShown(false);
    EXPECT_FALSE(window->transform().Find("Slot/Look")->gameObject().activeSelf());

    auto* fill = window->transform().Find("Fill")->gameObject().GetComponent<ui::RectTransform>();
    // Fill was described as 10 x 10. The test calls nothing on it, so its FillParentRect component
    // must have stretched it: with the upper anchor at 1 and no size difference, the old size is
    // gone.
    EXPECT_EQ(fill->anchorMax, glm::vec2(1.0f));
    EXPECT_EQ(fill->sizeDelta, glm::vec2(0.0f));
}

TEST_F(WidgetTemplates, CopyOfALiveWindowPointsIntoTheCopy) {
    auto tpl = engine::Template::Parse(kWindow, "test window");
    ASSERT_TRUE(tpl);
    engine::SceneObject* window = engine::Instantiate(*tpl);
    ASSERT_NE(window, nullptr);
    // This overload copies a live object, not a parsed template. The original stays in the scene,
    // so that the checks below can tell the two apart.
    engine::SceneObject& copy = engine::Instantiate(*window);
    auto* tabs = copy.GetComponent<TabView>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->tabs.size(), 2u);
    // A reference carried over unchanged would still lead to the original's page, which is not
    // under the copy.
    EXPECT_TRUE(tabs->tabs[0]->transform().IsChildOf(copy.transform()));
    EXPECT_TRUE(tabs->tabButtons[1]->transform().IsChildOf(copy.transform()));
    tabs->tabButtons[0]->onClick.Invoke();  // bound to the copy's own view
    EXPECT_EQ(tabs->tabInd, 0);
    // Both views started at 1. The click moved the copy to 0; had its button still been tied to
    // the original view, this index would have changed instead.
    EXPECT_EQ(window->GetComponent<TabView>()->tabInd, 1);
}

}  // namespace
