// The animation-state player driving UI fields from clips: a button's animation triggers,
// named triggers through transitions, and curves over transforms, colours, alpha and rects.
#include "tests/ui/UiFixture.h"
#include "platform/render/Animator.h"
#include "platform/ui/Widgets/Button.h"
#include "platform/ui/Core/CanvasGroup.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/RegisterUiComponents.h"

using engine::InputScript;
using engine::TouchPhase;
using render::AnimationBinding;
using render::AnimationClip;
using uitest::UiTest;

namespace {

class UiAnimation : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Clips name their targets by text, such as ui.Image and color.a, so the UI types are
        // registered before a test builds any clip.
        ui::RegisterUiComponents(registry);
    }
    reflect::Registry registry;
};

// An empty path means the animator's own object and a name such as "Glow" a child of it. An empty
// component goes with the transform's properties, such as localScale.x. Each key is a time in
// seconds and a value.
AnimationBinding Curve(std::string path, std::string component, std::string property, std::vector<render::Keyframe> keys) {
    return AnimationBinding{std::move(path), std::move(component), std::move(property), std::move(keys)};
}

TEST_F(UiAnimation, ButtonTriggersPlayTheirStates) {
    engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& img = MakeImage(canvas, "Multiplier", {0, 0}, {300, 300});
    // Kept inactive while the animator and button are set up, so that when it is switched on both
    // find the clips and the transition mode in place.
    img.gameObject().SetActive(false);
    auto& anim = img.gameObject().AddComponent<render::Animator>();
    auto& button = img.gameObject().AddComponent<ui::Button>();
    button.transition = ui::Transition::Animation;
    anim.clips = {
        AnimationClip("Normal", 0.0f, false, {Curve("", "", "localScale.x", {{0, 1}}), Curve("", "", "localScale.y", {{0, 1}})}),
        AnimationClip("Pressed", 0.1f, false,
                      {Curve("", "", "localScale.x", {{0, 1}, {0.1f, 1.2f}}), Curve("", "", "localScale.y", {{0, 1}, {0.1f, 1.2f}})}),
        AnimationClip("Highlighted", 0.0f),
        AnimationClip("Selected", 0.0f),
        AnimationClip("Disabled", 0.0f, false, {Curve("", "ui.Image", "color.a", {{0, 0.5f}})}),
    };
    img.gameObject().SetActive(true);
    Steps(2);
    ASSERT_TRUE(anim.currentClip());
    EXPECT_EQ(anim.currentClip()->name, "Normal");
    auto press = std::make_shared<InputScript>();
    press->Pointer(0, 0, TouchPhase::Began, {540, 960});
    engine::Input::RunScript(press);
    // The script has no release, so the button stays pressed. Ten frames outlast the 0.1 second
    // clip, and the scale then rests on its last key, 1.2.
    Steps(10);
    EXPECT_EQ(anim.currentClip()->name, "Pressed");
    EXPECT_NEAR(img.transform().localScale().x, 1.2f, 1e-4);
    auto release = std::make_shared<InputScript>();
    release->Pointer(0, 0, TouchPhase::Ended, {540, 960});
    engine::Input::RunScript(release);
    Steps(2);
    // After a tap the button remains the selected object, so it goes to Selected and not back to
    // Normal.
    EXPECT_EQ(anim.currentClip()->name, "Selected");
    // A plain field write; the button picks it up during the following frames and fires the
    // Disabled trigger.
    button.interactable = false;
    Steps(2);
    EXPECT_EQ(anim.currentClip()->name, "Disabled");
    EXPECT_NEAR(img.color.a, 0.5f, 1e-5);
}

TEST_F(UiAnimation, NamedTriggersAndCurvesOverReflectedFields) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& img = MakeImage(canvas, "Badge", {0, 0}, {100, 100});
    ui::Image& glow = MakeImage(img, "Glow", {0, 0}, {50, 50});
    auto& group = img.gameObject().AddComponent<ui::CanvasGroup>();
    auto& anim = img.gameObject().AddComponent<render::Animator>();
    // Two curves of "Shown" have no target: one names a child that doesn't exist, the other a
    // field that doesn't. They must be passed over without stopping the curves beside them.
    anim.clips = {
        AnimationClip("Hidden", 0.0f, false, {Curve("", "ui.CanvasGroup", "alpha", {{0, 0}})}),
        AnimationClip("Shown", 1.0f, false,
                      {Curve("", "ui.CanvasGroup", "alpha", {{0, 0}, {1, 1}}),
                       Curve("Glow", "ui.Image", "color.g", {{0, 1}, {1, 0}}),
                       Curve("Glow", "ui.RectTransform", "anchoredPosition.x", {{0, 0}, {1, 40}}),
                       Curve("", "", "localEulerAngles.z", {{0, 0}, {1, 90}}),
                       Curve("Missing", "ui.Image", "color.a", {{0, 0}}),
                       Curve("", "ui.Image", "noSuchField", {{0, 0}})}),
    };
    // Each entry leads from a trigger name to the clip it starts. The trigger names differ from
    // the clip names here, unlike the button's, which match their clips directly.
    anim.transitions = {{"activate", "Shown", 0.0f}, {"deactivate", "Hidden", 0.0f}};
    Steps(1);
    anim.SetTrigger("activate");
    anim.Advance(0.0f);  // taken at once
    EXPECT_EQ(anim.currentClip()->name, "Shown");
    // No time has passed, yet the clip's first key is already applied.
    EXPECT_NEAR(group.alpha, 0.0f, 1e-6);
    // Half way through the one second clip each curve is half way between its keys: green falls
    // from 1 to 0.5, x reaches 20 of 40 and the angle 45 of 90 degrees.
    anim.Advance(0.5f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-5);
    EXPECT_NEAR(glow.color.g, 0.5f, 1e-5);
    EXPECT_NEAR(glow.rectTransform()->anchoredPosition.x, 20.0f, 1e-4);
    EXPECT_NEAR(img.transform().localEulerAngles().z, 45.0f, 1e-3);
    anim.Advance(5.0f);  // held at the end of a clip that does not loop
    EXPECT_NEAR(group.alpha, 1.0f, 1e-6);
    anim.SetTrigger("deactivate");
    anim.Advance(0.0f);
    EXPECT_EQ(anim.currentClip()->name, "Hidden");
    EXPECT_NEAR(group.alpha, 0.0f, 1e-6);
    // A trigger that leads nowhere changes nothing.
    anim.SetTrigger("nothing");
    anim.Advance(0.0f);
    EXPECT_EQ(anim.currentClip()->name, "Hidden");
    // The unmatched trigger is used up and not kept, so it can't fire later by surprise.
    EXPECT_FALSE(anim.IsTriggerSet("nothing"));
}

TEST_F(UiAnimation, LoopingClipsWrapTheirTime) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& img = MakeImage(canvas, "Spinner", {0, 0}, {100, 100});
    auto& anim = img.gameObject().AddComponent<render::Animator>();
    anim.clips = {AnimationClip("Spin", 2.0f, true, {Curve("", "ui.Image", "fillAmount", {{0, 0}, {2, 1}})})};
    // Starts the clip by name, with no trigger or transition; the result is asserted because the
    // checks below need the clip to be running.
    ASSERT_TRUE(anim.Play("Spin"));
    // 2.5 seconds wrap to 0.5 in a 2 second clip, and 0.5 / 2 = 0.25. One more second brings the
    // time to 1.5, which is 0.75.
    anim.Advance(2.5f);
    EXPECT_NEAR(img.fillAmount, 0.25f, 1e-4);
    anim.Advance(1.0f);
    EXPECT_NEAR(img.fillAmount, 0.75f, 1e-4);
}

}  // namespace
