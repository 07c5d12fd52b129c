// The "ChromaKey" tab: the hierarchy browser (protected rows, a switched-off root staying
// listed, the path text, checkbox changes during a rebuild ignored, a child hidden by its
// parent), the marked-object groups and their counts, and the green recording background.
#include "DebugPanelFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Events/EventSystem.h"
#include "toolkit/DebugTools/ChromaKey/ChromaKeyBackground.h"
#include "toolkit/DebugTools/ChromaKey/ChromaKeyDebugView.h"
#include "toolkit/DebugTools/ChromaKey/DebugDisablerToggleView.h"
#include "toolkit/DebugTools/ChromaKey/DisablableSceneObject.h"

#include <gtest/gtest.h>

namespace debugtest {
namespace {

using KestruneTools::DebugPanel;
using KestruneTools::DebugTools::DebugDisablerToggleView;
using KestruneTools::DebugTools::DisablableSceneObject;
using KestruneTools::DebugTools::ChromaKey::ChromaKeyDebugView;
using KestruneTools::DebugTools::ChromaKey::SceneDisablingView;
using KestruneTools::DebugTools::ChromaKey::TransformView;

// Opens the debug panel with this one tab on it. The groups of marked objects are static, so they
// are emptied before and after each test.
class ChromaKeyTest : public DebugPanelTest {
protected:
    void SetUp() override {
        DebugPanelTest::SetUp();
        DebugDisablerToggleView::goToDisable().clear();
        // With a single item configured, the first item on page 0 is the tab under test, which
        // Open() relies on.
        settings().itemViews = {"KestruneTools.DebugTools.ChromaKey.ChromaKeyDebugView"};
    }
    void TearDown() override {
        // A group stays in the list after its last object is gone, so without this the next test
        // would find old names.
        DebugDisablerToggleView::goToDisable().clear();
        DebugPanelTest::TearDown();
    }
    // Call it once the test's objects exist, so that the root list shown on opening includes them.
    // The step lets the panel finish building its page.
    ChromaKeyDebugView& Open() {
        DebugPanel& panel = MakePanel();
        panel.OnOpenPressed();
        Steps(1);
        // A cast to a reference throws if the item is of another type, so a wrong setup fails here
        // and not at a later null pointer.
        return dynamic_cast<ChromaKeyDebugView&>(*panel.page(0)->items->front());
    }
    // Finds a row by its object's name. Models and views run in parallel, so the index of one
    // serves for the other. Returns null when the object is not listed. Look the row up again
    // after the list changes, as the same position may then stand for another object.
    static TransformView* Row(SceneDisablingView& view, const std::string& name) {
        for (std::size_t i = 0; i < view.transformModels.size(); ++i)
            if (view.transformModels[i] && view.transformModels[i]->gameObject().name() == name) return view.transformViews[i].get();
        return nullptr;
    }
    // Closes and opens the same panel without a frame in between. References to its views taken
    // earlier are still used afterwards.
    static void Reopen(DebugPanel& panel) {
        panel.OnClosePressed();
        panel.OnOpenPressed();
    }
};

TEST_F(ChromaKeyTest, WhatThePanelNeedsCannotBeSwitchedOff) {
    engine::SceneObject& cameraRig = engine::SceneObject::Create("CameraRig");
    // The camera sits on a child, so the rule has to look below the root: switching off the rig
    // would take the camera with it.
    engine::SceneObject::Create("MainCam", &cameraRig.transform()).AddComponent<render::Camera>();
    engine::SceneObject& events = engine::SceneObject::Create("Events");
    events.AddComponent<ui::EventSystem>();
    engine::SceneObject& level = engine::SceneObject::Create("Level");
    auto& item = Open();
    auto& view = *item.sceneDisabling;
    struct Case {
        const char* root;
        engine::SceneObject* object;
        bool interactable;
    };
    const Case cases[] = {{"CameraRig", &cameraRig, false},
                          {"Events", &events, false},
                          {"DebugPanel", &DebugPanel::instance()->gameObject(), false},
                          {"Level", &level, true}};
    for (const Case& c : cases) {
        TransformView* row = Row(view, c.root);
        ASSERT_NE(row, nullptr) << c.root;
        EXPECT_EQ(row->enabledCheckbox.interactable, c.interactable) << c.root;
        // One press tells both kinds apart: the three protected objects stay active, while Level
        // goes from active to inactive.
        row->enabledCheckbox.Press();  // a player's press
        EXPECT_EQ(c.object->activeSelf(), !c.interactable) << c.root;
    }
    // Code reaching a protected row's checkbox changes nothing either.
    TransformView* rig = Row(view, "CameraRig");
    // SetIsOn() does not depend on the checkbox being interactable, so the view itself has to
    // refuse the change and put the tick back.
    rig->enabledCheckbox.SetIsOn(false);
    EXPECT_TRUE(cameraRig.activeSelf());
    EXPECT_TRUE(rig->enabledCheckbox.isOn()) << "the row shows the object's state again";
}

TEST_F(ChromaKeyTest, ASwitchedOffRootStaysListedAcrossReopening) {
    engine::SceneObject& level = engine::SceneObject::Create("Level");
    engine::SceneObject::Create("Other");
    auto& item = Open();
    auto& view = *item.sceneDisabling;
    std::vector<std::pair<engine::Transform*, bool>> raised;
    // Records what listeners are told, to check that one change raises one event with the right
    // object and state.
    view.onSetTransformEnabled.Add([&](engine::Transform& t, bool on) { raised.push_back({&t, on}); });
    Row(view, "Level")->enabledCheckbox.SetIsOn(false);
    EXPECT_FALSE(level.activeSelf());
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].first, &level.transform());
    EXPECT_FALSE(raised[0].second);

    // Opening again rebuilds the list of roots. Level is inactive by then, and if it were left out
    // nobody could switch it on again from the panel.
    Reopen(*DebugPanel::instance());
    TransformView* row = Row(view, "Level");
    ASSERT_NE(row, nullptr) << "an inactive root the tool switched off is still listed";
    EXPECT_FALSE(row->enabledCheckbox.isOn());
    row->enabledCheckbox.SetIsOn(true);
    EXPECT_TRUE(level.activeSelf());
}

TEST_F(ChromaKeyTest, DepthAndPathOfTheObjectInView) {
    engine::SceneObject& a = engine::SceneObject::Create("A");
    engine::SceneObject& b = engine::SceneObject::Create("B", &a.transform());
    engine::SceneObject& c = engine::SceneObject::Create("C", &b.transform());
    struct Case {
        engine::Transform* t;
        int depth;
        const char* path;
    };
    // Depth counts the objects on the path including the one in view: none gives 0 and an empty
    // text, and C below B below A gives 3 and "A->B->C".
    const Case cases[] = {{nullptr, 0, ""}, {&a.transform(), 1, "A"}, {&c.transform(), 3, "A->B->C"}};
    for (const Case& k : cases) {
        EXPECT_EQ(SceneDisablingView::GetDepthPath(k.t), std::make_pair(k.depth, std::string(k.path))) << k.path;
    }

    auto& view = *Open().sceneDisabling;
    EXPECT_FALSE(view.backParent.visible) << "the root list";
    // Steps into A. Its children become the rows, and the path and depth now describe A itself.
    Row(view, "A")->toChildrenParent.Press();
    EXPECT_EQ(view.pathLabel.text, "A");
    EXPECT_EQ(view.depthLabel.text, "depth 1");
    EXPECT_TRUE(view.backParent.visible);
    ASSERT_NE(Row(view, "B"), nullptr);
    // The count covers the children of the row's object: B holds just C.
    EXPECT_EQ(Row(view, "B")->childCountLabel.text, "1");
    Row(view, "B")->toChildrenParent.Press();
    EXPECT_EQ(view.pathLabel.text, "A->B");
    EXPECT_FALSE(Row(view, "C")->toChildrenParent.visible) << "no children, no button";
    // Two steps back lead from "A->B" to "A" and then to the roots, where curr is null and the
    // path is empty.
    view.backParent.Press();
    view.backParent.Press();
    EXPECT_EQ(view.curr.get(), nullptr);
    EXPECT_EQ(view.pathLabel.text, "");
    Reopen(*DebugPanel::instance());
    EXPECT_EQ(view.curr.get(), nullptr) << "every showing starts at the roots";
}

TEST_F(ChromaKeyTest, CheckboxChangesDuringARebuildAndOfHiddenChildrenDoNothing) {
    engine::SceneObject& parent = engine::SceneObject::Create("Parent");
    engine::SceneObject& child = engine::SceneObject::Create("Child", &parent.transform());
    auto& view = *Open().sceneDisabling;
    TransformView* row = Row(view, "Parent");
    // Sets by hand the flag that marks changes made by the program, to stand in for a rebuild in
    // progress.
    view.programChange = true;
    row->enabledCheckbox.SetIsOn(false);
    view.programChange = false;
    EXPECT_TRUE(parent.activeSelf()) << "ignored while the rows are rebuilt";
    // The checkbox is off and the object on at this point. The rebuild takes the object's state as
    // the truth and ticks the box again.
    view.UpdateView();  // the rebuild shows every row's state
    EXPECT_TRUE(row->enabledCheckbox.isOn());

    Row(view, "Parent")->enabledCheckbox.SetIsOn(false);
    ASSERT_FALSE(parent.activeSelf());
    Row(view, "Parent")->toChildrenParent.Press();
    TransformView* childRow = Row(view, "Child");
    ASSERT_NE(childRow, nullptr);
    // The box shows whether the object is active in the hierarchy, not its own flag. The two
    // differ here because the parent is off.
    EXPECT_FALSE(childRow->enabledCheckbox.isOn()) << "own flag on, hidden by its parent";
    // The tick cannot take effect under an inactive parent, so the box drops back to off and the
    // child's own flag stays as it was.
    childRow->enabledCheckbox.SetIsOn(true);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(childRow->enabledCheckbox.isOn()) << "ticking it does nothing until the parent is on";
    // The box is off already, so this must not reach the child either: its own flag has to stay on
    // for when the parent returns.
    childRow->enabledCheckbox.SetIsOn(false);
    EXPECT_TRUE(child.activeSelf());
}

TEST_F(ChromaKeyTest, MarkedObjectsSwitchByGroupAndCountTheirOwnFlags) {
    engine::SceneObject& holder = engine::SceneObject::Create("Holder");
    engine::SceneObject& tree = engine::SceneObject::Create("Tree", &holder.transform());
    tree.AddComponent<DisablableSceneObject>();
    engine::SceneObject& rock = engine::SceneObject::Create("Rock");
    rock.AddComponent<DisablableSceneObject>();
    // As a template builds it: the override is set before the object's creation step.
    engine::SceneObject& bush = engine::SceneObject::Create("Bush");
    // The component takes its group name when it is created. Had the object been active, it would
    // have joined a group named "Bush" before the override was set.
    bush.SetActive(false);
    bush.AddComponent<DisablableSceneObject>().nameOverride = "Tree";
    bush.SetActive(true);
    engine::SceneObject& pebble = engine::SceneObject::Create("Pebble");
    pebble.AddComponent<DisablableSceneObject>();
    // Joins its group and is then destroyed, which leaves the group in place with no members.
    engine::Destroy(&pebble);
    Steps(1);

    auto& groups = DebugDisablerToggleView::goToDisable();
    // Groups stand in the order their names first appeared, so Bush adds to the first one and
    // makes no fourth.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].first, "Tree");
    EXPECT_EQ(groups[0].second.size(), 2u) << "Tree and Bush under its override";
    EXPECT_EQ(groups[1].first, "Rock");
    EXPECT_EQ(groups[2].first, "Pebble");
    EXPECT_TRUE(groups[2].second.empty()) << "a group stays when its last object is gone";

    auto& item = Open();
    // The labels are filled in as frames run, so another step comes before they are read.
    Steps(1);
    ASSERT_EQ(item.markedObjects.shown.size(), 3u);
    auto& row = *item.markedObjects.shown[0];
    EXPECT_EQ(row.nameLabel.text, "Tree");
    EXPECT_EQ(row.countLabel.text, "2 total 2 enabled 0 disabled");
    EXPECT_EQ(item.markedObjects.shown[2]->countLabel.text, "0 total 0 enabled 0 disabled");
    // Tree is now hidden through its parent, but its own flag is still on and it goes on counting
    // as enabled.
    holder.SetActive(false);
    Steps(1);
    EXPECT_EQ(row.countLabel.text, "2 total 2 enabled 0 disabled") << "counted by their own flags";
    // Switches the own flag of each object in the group, Tree although its holder is off and Bush
    // at the root. Rock belongs to another group and is left alone.
    row.toggle.SetIsOn(false);
    EXPECT_FALSE(tree.activeSelf());
    EXPECT_FALSE(bush.activeSelf());
    EXPECT_TRUE(rock.activeSelf());
    Steps(1);
    EXPECT_EQ(row.countLabel.text, "2 total 0 enabled 2 disabled");
    row.toggle.SetIsOn(true);
    EXPECT_TRUE(tree.activeSelf());
    EXPECT_TRUE(bush.activeSelf());
}

TEST_F(ChromaKeyTest, GreenBackgroundReplacesEveryCameraClearWhileOn) {
    auto& camera = engine::SceneObject::Create("Cam").AddComponent<render::Camera>();
    // A value other than SolidColor, so that both the replacement and the return to the old
    // setting can be seen.
    camera.clearFlags = render::CameraClearFlags::Nothing;
    auto& item = Open();
    ASSERT_TRUE(item.enabledParent);
    EXPECT_FALSE(item.enabledParent->activeSelf());
    item.enabledCheckbox->SetIsOn(true);
    EXPECT_TRUE(item.enabledParent->activeSelf());
    // Raises by hand the events sent around a camera's drawing. The first swaps in the green
    // background and the second puts the camera's own settings back, so they belong together as a
    // pair.
    render::RenderSystem::beforeCamera().Invoke(camera);
    EXPECT_EQ(camera.clearFlags, render::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera.backgroundColor, KestruneTools::DebugTools::ChromaKey::ChromaKeyBackground::kGreen());
    render::RenderSystem::afterCamera().Invoke(camera);
    EXPECT_EQ(camera.clearFlags, render::CameraClearFlags::Nothing) << "the camera's own settings come back";
    // Closing the panel must not switch the background off, since the panel itself would be in the
    // way of a recording.
    DebugPanel::instance()->OnClosePressed();
    EXPECT_TRUE(item.enabledParent->activeSelf()) << "the background stays for the recording";
    item.enabledCheckbox->SetIsOn(false);
    // With the checkbox off the same event has to leave the camera's clear flags untouched.
    render::RenderSystem::beforeCamera().Invoke(camera);
    EXPECT_EQ(camera.clearFlags, render::CameraClearFlags::Nothing);
}

}  // namespace
}  // namespace debugtest
