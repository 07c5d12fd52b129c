// Debug markers under tracked pointers (pooled, following their pointers, returned when a
// pointer goes) and the UI-under-fingers query, with scripted pointers.
#include "tests/ui/UiFixture.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Events/EventSystem.h"
#include "toolkit/Input/RegisterInputComponents.h"
#include "toolkit/Input/TouchesManager.h"
#include "toolkit/Input/TouchesView.h"
#include "toolkit/Input/UIUnderPos.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::InputScript;
using engine::TouchPhase;
using namespace KestruneTools;

namespace {

// Keeps a marker template and the view that copies it, and counts markers by searching the view's
// children, apart from the view's own bookkeeping.
class TouchMarkers : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterInputComponents(reflect::Registry::Default());
        TouchesManager::instance();
        ui::Canvas& canvas = MakeCanvas();
        // Anchored from corner to corner with no extra size, so the area fills the screen with its
        // pivot at the centre. A marker's local position is then its screen position minus (540,
        // 960).
        ui::RectTransform& area = MakeRect(canvas, "Markers", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        ui::RectTransform& marker = MakeRect(area, "Marker", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
        marker.gameObject().AddComponent<TouchView>();
        // The template stays inactive, as it is a child of the area and would otherwise show as a
        // marker no pointer owns.
        marker.gameObject().SetActive(false);
        engine::SceneObject& holder = area.gameObject();
        // The view is added inactive so its template is set before its creation.
        holder.SetActive(false);
        view = &holder.AddComponent<TouchesView>();
        view->template_ = marker.gameObject().GetComponent<TouchView>();
        view->showTouches = true;
        holder.SetActive(true);
        Steps(1);
    }
    int ActiveMarkers() const {
        int n = 0;
        // The search includes inactive objects and so also finds the template, which is left out
        // by address.
        for (TouchView* v : view->gameObject().GetComponentsInChildren<TouchView>(true))
            if (v->gameObject().activeSelf() && v != view->template_.get()) ++n;
        return n;
    }
    int AllMarkers() const {
        // One less than the number found, because the template is always among the children.
        return static_cast<int>(view->gameObject().GetComponentsInChildren<TouchView>(true).size()) - 1;
    }
    TouchesView* view = nullptr;
};

TEST_F(TouchMarkers, PoolStartsWithTwoIdleMarkersAndGrowsOnDemand) {
    // The pool holds idle markers, so its size plus the number in use equals AllMarkers() at each
    // point this test checks.
    EXPECT_EQ(view->pool.size(), 2u);
    EXPECT_EQ(AllMarkers(), 2);
    EXPECT_EQ(ActiveMarkers(), 0);

    auto s = std::make_shared<InputScript>();
    s->Pointer(0, 0, TouchPhase::Began, {540, 960})
        .Pointer(0, 1, TouchPhase::Began, {100, 200})
        .Pointer(0, 2, TouchPhase::Began, {900, 1800});
    engine::Input::RunScript(s);
    // Three pointers need three markers: two come from the pool and one is made new.
    Steps(2);
    EXPECT_EQ(ActiveMarkers(), 3);
    EXPECT_EQ(AllMarkers(), 3);  // one more than the pool had
    ASSERT_EQ(view->touchViewsFromInputTouches.size(), 3u);
    // The markers are in the order of the touches, so entry 0 belongs to the pointer at the screen
    // centre.
    TouchView* first = view->touchViewsFromInputTouches[0].get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->screenPos(), glm::vec2(540, 960));
    EXPECT_NEAR(first->transform().localPosition().x, 0.0f, 1e-3f);  // the centre of the full-screen area
    TouchView* second = view->touchViewsFromInputTouches[1].get();
    // 100 - 540 = -440 across and 200 - 960 = -760 up, measured from the centre of the area.
    EXPECT_NEAR(second->transform().localPosition().x, 100.0f - 540.0f, 1e-3f);
    EXPECT_NEAR(second->transform().localPosition().y, 200.0f - 960.0f, 1e-3f);

    // A lift restarts the tracking of all: every marker disappears, then the two that are
    // still down come back from the pool; none is destroyed.
    auto lift = std::make_shared<InputScript>();
    lift->Pointer(0, 2, TouchPhase::Ended, {900, 1800});
    engine::Input::RunScript(lift);
    // Leaves enough frames both for clearing all the markers and for the two held pointers to get
    // theirs back.
    Steps(4);
    EXPECT_EQ(ActiveMarkers(), 2);
    EXPECT_EQ(AllMarkers(), 3);
    // Three markers exist and two are in use, which leaves one idle.
    EXPECT_EQ(view->pool.size(), 1u);

    // Switching the display off returns the markers to the pool although two pointers are still
    // down.
    view->showTouches = false;
    Steps(1);
    EXPECT_EQ(ActiveMarkers(), 0);
    EXPECT_EQ(view->pool.size(), 3u);
}

// Sets up two canvases, one that counts as UI and one that is excluded as part of the world, with
// an image on each.
class UiUnderFingers : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::SceneObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        ui::Canvas& canvas = MakeCanvas("Menu");
        // Covers x 440 to 640 and y 860 to 1060. The label below covers y 1160 to 1360, so no
        // point lies over both.
        MakeImage(canvas, "Button", {0, 0}, {200, 200});
        world = &MakeCanvas("World");
        world->sortingOrder = 5;
        MakeImage(*world, "Label", {0, 300}, {200, 200});
        under = &engine::SceneObject::Create("UnderPos").AddComponent<UIUnderPos>();
        // Whatever is under this canvas is left out of the results, though pointers can still hit
        // it.
        under->rootOfWorld = world;
        Steps(1);
    }
    // Collects names in the order in which the callback receives the objects, so a test also sees
    // duplicates and extra hits.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        under->IterateUIUnderFingers([&](engine::SceneObject& o) { names.push_back(o.name()); });
        return names;
    }
    ui::Canvas* world = nullptr;
    UIUnderPos* under = nullptr;
};

TEST_F(UiUnderFingers, ListsTheUiUnderTheMouseButNotTheWorldRoot) {
    auto s = std::make_shared<InputScript>();
    // Pointer id -1 is the mouse, which is read as long as no touch has been seen.
    s->Pointer(0, -1, TouchPhase::Moved, {540, 960});
    engine::Input::RunScript(s);
    Steps(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"Button"});
    EXPECT_TRUE(under->FingersAboveUI());

    auto over = std::make_shared<InputScript>();
    over->Pointer(0, -1, TouchPhase::Moved, {540, 1260});  // over the world canvas's label only
    engine::Input::RunScript(over);
    Steps(1);
    EXPECT_TRUE(Names().empty());
    EXPECT_FALSE(under->FingersAboveUI());
    std::vector<std::string> direct;
    // Without the excluded root the same point reports the label, so the empty result above came
    // from the exclusion and not from a missed hit.
    under->rootOfWorld.reset();
    under->IterateUIUnderPos({540, 1260, 0}, [&](engine::SceneObject& o) { direct.push_back(o.name()); });
    EXPECT_EQ(direct, std::vector<std::string>{"Label"});
}

TEST_F(UiUnderFingers, FingersAreReadOnceTheDeviceHasTouch) {
    auto s = std::make_shared<InputScript>();
    // The first touch makes the device count as one with touch. The finger at (10, 10) is over no
    // UI and adds nothing to the list.
    s->Pointer(0, 0, TouchPhase::Began, {540, 960}).Pointer(0, 1, TouchPhase::Began, {10, 10});
    engine::Input::RunScript(s);
    Steps(1);
    EXPECT_TRUE(engine::Input::touchSupported());
    EXPECT_EQ(Names(), std::vector<std::string>{"Button"});
    // Within one reading of the real time the cached list stands, even when the UI changes.
    engine::SceneObject::Find("Button")->SetActive(false);
    EXPECT_EQ(Names(), std::vector<std::string>{"Button"});
    // A step moves the real time on, so the next query looks again and finds the button gone.
    Steps(1);
    EXPECT_TRUE(Names().empty());
}

TEST_F(UiUnderFingers, NothingWithoutAnEventSystem) {
    engine::Destroy(&ui::EventSystem::current()->gameObject());
    Steps(1);
    bool called = false;
    // This point is over the button, so the callback would run if there were still an event system
    // to ask.
    under->IterateUIUnderPos({540, 960, 0}, [&](engine::SceneObject&) { called = true; });
    EXPECT_FALSE(called);
}

}  // namespace
