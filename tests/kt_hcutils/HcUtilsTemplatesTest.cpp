// The casual-game utilities and the input components as template content: a scene piece in
// JSON carries them by name with their fields and references, and works when built; a copy of
// the live piece points into the copy.
#include "tests/ui/UiFixture.h"
#include "platform/base/Random.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Template.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/Rig/CameraBrain.h"
#include "platform/render/Rig/VirtualCamera.h"
#include "toolkit/HcUtils/Cameras/CameraSwitch.h"
#include "toolkit/HcUtils/ObjectSelector.h"
#include "toolkit/HcUtils/RegisterHcUtilsComponents.h"
#include "toolkit/HcUtils/Themes/CameraThemeSetter.h"
#include "toolkit/HcUtils/Themes/ThemeSet.h"
#include "toolkit/HcUtils/TweenJiggle.h"
#include "toolkit/Input/Joystick.h"

namespace {

// Builds a whole level from a JSON text and checks that the components named there run with the
// fields and references it gives. The text is parsed into a template, instantiated and stepped,
// and then the children are looked up by path and their components inspected. The fixture
// registers the component types first, since the text knows them only by name. References are
// written as paths from the piece's root, such as Canvas/Stick/Knob, and a copy of the live piece
// must resolve them inside itself.
const char* kPiece = R"({
  "name": "Level",
  "components": [{"type": "HcUtils.ThemeSet", "fields": {"startSet": 2, "setsCount": 3}}],
  "children": [
    {"name": "Main Camera",
     "components": [{"type": "render.Camera"}, {"type": "render.CameraBrain", "fields": {"blendTime": 0}},
                    {"type": "HcUtils.CameraThemeSetter",
                     "fields": {"colors": [{"r": 1, "g": 0, "b": 0, "a": 1}, {"r": 0, "g": 1, "b": 0, "a": 1},
                                           {"r": 0, "g": 0, "b": 1, "a": 1}]}},
                    {"type": "HcUtils.FogDisabler"}]},
    {"name": "Cameras", "components": [{"type": "HcUtils.CameraSwitch"}],
     "children": [
       {"name": "Wide", "components": [{"type": "render.VirtualCamera", "fields": {"priority": 10}}]},
       {"name": "Closeup", "active": false,
        "components": [{"type": "render.VirtualCamera", "fields": {"priority": 10, "followOffset": [0, 1, -5]}}]}
     ]},
    {"name": "Decor", "components": [{"type": "HcUtils.ObjectSelector",
                                      "fields": {"index": 4, "objects": [{"ref": "Decor/A"}, {"ref": "Decor/B"}, {"ref": "Decor/C"}]}}],
     "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]},
    {"name": "Coin", "components": [{"type": "HcUtils.TweenJiggle",
                                     "fields": {"target": {"ref": "Coin"}, "jiggle": [0, 1, 0], "duration": 0.5}}]},
    {"name": "Canvas", "components": [{"type": "ui.Canvas"}],
     "children": [
       {"name": "Stick",
        "components": [{"type": "ui.RectTransform", "fields": {"sizeDelta": [400, 400]}}, {"type": "ui.Image"},
                       {"type": "KestruneTools.Joystick",
                        "fields": {"maxDistance": 80, "isFixed": true, "originView": {"ref": "Canvas/Stick/Base"},
                                   "pointerView": {"ref": "Canvas/Stick/Knob"}}}],
        "children": [{"name": "Base", "components": [{"type": "ui.RectTransform"}]},
                     {"name": "Knob", "components": [{"type": "ui.RectTransform"}]}]}
     ]},
    {"name": "Input", "components": [{"type": "HcUtils.InputProcessor", "fields": {"minDistance": 15}},
                                     {"type": "KestruneTools.TouchMovedRecently"},
                                     {"type": "KestruneTools.UIUnderPos"}]}
  ]
})";

class HcUtilsTemplates : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        HcUtils::RegisterHcUtilsComponents(reflect::Registry::Default());
        HcUtils::RegisterHcUtilsComponents(reflect::Registry::Default());  // again: no change, no error
        // The active theme is static, so it is set to 0 here; the 2 found later can then come only
        // from the piece's startSet.
        HcUtils::ThemeSet::SetActiveSet(0);
    }
};

TEST_F(HcUtilsTemplates, PieceBuiltFromJsonWorks) {
    auto tpl = engine::Template::Parse(kPiece, "test piece");
    ASSERT_TRUE(tpl);
    // Opened after parsing and read before the first step, so it covers what is logged while the
    // piece is built; each entry turns into a failure with its own text.
    engine::LogCapture log;
    engine::SceneObject* level = engine::Instantiate(*tpl);
    ASSERT_NE(level, nullptr);
    for (const auto& e : log.Entries()) ADD_FAILURE() << e.message;
    Steps(2);

    EXPECT_EQ(HcUtils::ThemeSet::activeSet(), 2);
    auto* cam = level->transform().Find("Main Camera")->gameObject().GetComponent<render::Camera>();
    ASSERT_NE(cam, nullptr);
    // Blue is the third of the setter's colours, index 2, so the theme chosen at the root has
    // reached the camera.
    EXPECT_EQ(cam->backgroundColor, render::Color(0, 0, 1, 1));

    auto* sw = level->transform().Find("Cameras")->gameObject().GetComponent<HcUtils::CameraSwitch>();
    ASSERT_NE(sw, nullptr);
    // The text gives the switch no fields: it has found its two cameras itself, the inactive
    // Closeup included, and the brain on a different child of the level.
    ASSERT_EQ(sw->cameras.size(), 2u);
    EXPECT_EQ(sw->brain.get(), cam->GetComponent<render::CameraBrain>());
    EXPECT_EQ(sw->cameras[1]->followOffset, glm::vec3(0, 1, -5));
    // Swaps the states written in the text, where Wide is active and Closeup is not.
    sw->ActivateCamera(std::string("Closeup"));
    EXPECT_FALSE(sw->cameras[0]->gameObject().activeSelf());
    EXPECT_TRUE(sw->cameras[1]->gameObject().activeSelf());

    engine::Transform* decor = level->transform().Find("Decor");
    // All three start active in the text, so it is the selector that switched A and C off.
    EXPECT_FALSE(decor->Find("A")->gameObject().activeSelf());
    EXPECT_TRUE(decor->Find("B")->gameObject().activeSelf());  // 4 modulo 3
    EXPECT_FALSE(decor->Find("C")->gameObject().activeSelf());

    auto* stick = level->transform().Find("Canvas/Stick")->gameObject().GetComponent<KestruneTools::Joystick>();
    ASSERT_NE(stick, nullptr);
    EXPECT_FLOAT_EQ(stick->maxDistance, 80.0f);
    ASSERT_TRUE(stick->pointerView);
    EXPECT_EQ(&stick->pointerView->gameObject(), &level->transform().Find("Canvas/Stick/Knob")->gameObject());
    // Called directly, with no pointer involved: a drag of 160 along x is cut to the maxDistance
    // of 80, and the knob is placed there.
    stick->ApplyDragDir({160, 0});
    EXPECT_NEAR(stick->pointerView->anchoredPosition.x, 80.0f, 1e-4f);

    auto* jiggle = level->transform().Find("Coin")->gameObject().GetComponent<HcUtils::TweenJiggle>();
    ASSERT_NE(jiggle, nullptr);
    // The reference names the very object that holds the component, written as a path from the
    // root like the others.
    EXPECT_EQ(&jiggle->target->gameObject(), &level->transform().Find("Coin")->gameObject());

    // A copy of the live piece refers into the copy.
    engine::SceneObject& copy = engine::Instantiate(*level);
    auto* copiedStick = copy.transform().Find("Canvas/Stick")->gameObject().GetComponent<KestruneTools::Joystick>();
    ASSERT_NE(copiedStick, nullptr);
    EXPECT_EQ(&copiedStick->originView->gameObject(), &copy.transform().Find("Canvas/Stick/Base")->gameObject());
}

}  // namespace
