// The tutorial overlay's components come out of a template with their references and values,
// and publish themselves as the scene's instance.
#include "tests/engine/EngineFixture.h"
#include "platform/engine/Scene/ComponentTypes.h"
#include "platform/engine/Scene/Instantiate.h"
#include "toolkit/ECSGame/Highlighter.h"
#include "toolkit/ECSGame/RegisterTutorialComponents.h"
#include "toolkit/ECSGame/TutorialAssistantView.h"

#include <gtest/gtest.h>

using namespace KestruneTools::ECSGame::Tutorial;

namespace {

class TutorialOverlay : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The overlay's types must be known before a template can name them by string or
        // AddComponent can set them up.
        RegisterTutorialComponents(registry);
        // Labels are not among the canvas UI registrations yet (registering twice changes nothing).
        registry.Enum<ui::FontStyle>("ui.FontStyle");
        registry.Enum<ui::HorizontalWrapMode>("ui.HorizontalWrapMode");
        registry.Enum<ui::VerticalWrapMode>("ui.VerticalWrapMode");
        engine::RegisterComponent<ui::Label>(registry, "ui.Label").Base<ui::Graphic>();
    }
    reflect::Registry registry;
};

TEST_F(TutorialOverlay, TemplateCarriesHighlighterAndAssistant) {
    // References are paths from the template's root, so "Assistant/Text" is the Text child of
    // Assistant. They point to children listed further down, which means they can be resolved only
    // after the whole tree exists. The field's type decides what is taken from the object:
    // "Assistant" serves both parent and anim, the latter as its Animator, while "Close" has no
    // components and is referenced as an object.
    auto tmpl = engine::Template::Parse(R"({
      "name": "Tutorial",
      "components": [{"type": "ui.RectTransform"},
        {"type": "KestruneTools.ECSGame.Tutorial.Highlighter",
         "fields": {"helpText": {"ref": "Help"}, "dimMaskRect": {"ref": "Mask"}, "margin": [12, 8]}},
        {"type": "KestruneTools.ECSGame.Tutorial.TutorialAssistantView",
         "fields": {"textLabel": {"ref": "Assistant/Text"}, "parent": {"ref": "Assistant"},
                    "anim": {"ref": "Assistant"}, "canCloseParent": {"ref": "Assistant/Close"},
                    "letterDelay": 0.05, "tutorialButton": {"ref": "Target"}}}],
      "children": [
        {"name": "Help", "components": [{"type": "ui.RectTransform"}, {"type": "ui.Label", "fields": {"text": "Tap"}}]},
        {"name": "Mask", "components": [{"type": "ui.RectTransform"}]},
        {"name": "Assistant", "components": [{"type": "ui.RectTransform"}, {"type": "render.Animator"}],
         "children": [{"name": "Text", "components": [{"type": "ui.RectTransform"}, {"type": "ui.Label"}]},
                      {"name": "Close"}]},
        {"name": "Target", "components": [{"type": "KestruneTools.ECSGame.Tutorial.TutorialButton",
                                            "fields": {"showTouch": true, "touchShift": [0, -40, 0]}}]}]
    })", "Tutorial");
    ASSERT_TRUE(tmpl);
    engine::LogCapture log;
    engine::SceneObject* root = engine::Instantiate(tmpl);
    // Instantiating must be silent: each message logged since the capture began turns into a
    // failure that carries its text.
    for (const auto& e : log.Entries()) ADD_FAILURE() << e.message;
    ASSERT_NE(root, nullptr);

    // Nothing here sets the instance; coming to life from the template is enough for the component
    // to publish itself.
    Highlighter* h = Highlighter::instance();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(&h->gameObject(), root);
    ASSERT_TRUE(h->helpText);
    EXPECT_EQ(h->helpText->text, "Tap");
    ASSERT_TRUE(h->dimMaskRect);
    EXPECT_EQ(h->dimMaskRect->name(), "Mask");
    // A JSON array fills a vector in order. 12 and 8 are exact as floats, so plain equality works.
    EXPECT_EQ(h->margin, glm::vec2(12.0f, 8.0f));

    TutorialAssistantView* a = TutorialAssistantView::instance();
    ASSERT_NE(a, nullptr);
    // Guards the pointers dereferenced below, so a lost reference ends the test here and not in a
    // crash.
    ASSERT_TRUE(a->textLabel && a->parent && a->anim && a->canCloseParent && a->tutorialButton);
    EXPECT_EQ(a->textLabel->name(), "Text");
    EXPECT_EQ(a->parent->name(), "Assistant");
    EXPECT_EQ(a->canCloseParent->name(), "Close");
    // 0.05 has no exact binary form, hence the tolerant comparison. It also differs from the
    // default of 0.1, so a field that was not read would be noticed.
    EXPECT_FLOAT_EQ(a->letterDelay, 0.05f);
    // Reading the button's values through the reference shows that it leads to the component on
    // Target with its own fields filled in.
    EXPECT_TRUE(a->tutorialButton->showTouch);
    EXPECT_EQ(a->tutorialButton->touchShift, glm::vec3(0.0f, -40.0f, 0.0f));
}

TEST_F(TutorialOverlay, AssistantDefaults) {
    engine::SceneObject& o = engine::SceneObject::Create("Assistant");
    // A bare object with no template behind it: the values seen are the component's own defaults,
    // and references start out empty.
    auto& a = o.AddComponent<TutorialAssistantView>();
    EXPECT_FLOAT_EQ(a.letterDelay, 0.1f);
    EXPECT_FALSE(a.textLabel);
    EXPECT_EQ(TutorialAssistantView::instance(), &a);
}

}  // namespace
