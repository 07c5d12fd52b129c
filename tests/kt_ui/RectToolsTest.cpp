// Rectangle tools: filling the parent, hiding an element with its layout slot, rebuilding
// nested layouts, the spinner's fill and the canvas and colour operations.
#include "tests/ui/UiFixture.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/engine/Scene/Template.h"
#include "platform/render/Camera.h"
#include "platform/ui/Core/HorizontalLayoutGroup.h"
#include "platform/ui/Core/LayoutElement.h"
#include "platform/ui/Core/LayoutRebuilder.h"
#include "platform/ui/Core/VerticalLayoutGroup.h"
#include "toolkit/UI/DisablableLayoutElement.h"
#include "toolkit/UI/FillParentRect.h"
#include "toolkit/UI/FillParentRectAlways.h"
#include "toolkit/UI/InternetProgressView.h"
#include "toolkit/UI/NestedLayoutsUpdater.h"
#include "toolkit/UI/RegisterWidgetComponents.h"
#include "toolkit/UI/UIUtils.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

using KestruneTools::UI::DisablableLayoutElement;
using KestruneTools::UI::FillParentRect;
using KestruneTools::UI::InternetProgressView;
using KestruneTools::UI::NestedLayoutsUpdater;
using KestruneTools::UI::UIUtils;
using ui::RectTransform;

namespace {

// Adds no state of its own to the UI fixture. The tests build small rectangle trees by hand, apply
// one tool and then compare the resulting geometry, mostly without running a frame, because these
// tools are expected to act within the call. Frames are stepped only where the behaviour itself is
// tied to them.
class RectTools : public uitest::UiTest {};

// Compares the four corners in world space, since two rectangles can cover the same area with
// different anchors, pivots and sizes. The allowance of 0.01 is for float rounding through the
// transforms.
void ExpectCorners(RectTransform& got, RectTransform& want, const std::string& where) {
    const auto g = got.GetWorldCorners();
    const auto w = want.GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(g[i].x, w[i].x, 0.01f) << where << " corner " << i;
        EXPECT_NEAR(g[i].y, w[i].y, 0.01f) << where << " corner " << i;
    }
}

TEST_F(RectTools, FillCoversTheParentWhateverTheChildWas) {
    struct Case {
        const char* name;
        glm::vec2 parentAnchorMin, parentAnchorMax, parentPivot, parentPos, parentSize;
        glm::vec2 childAnchorMin, childAnchorMax, childPivot, childPos, childSize;
        // The angle is in degrees around the z axis and the scale is the same on all axes.
        float childAngle, childScale;
    };
    // Each case differs in what has to be undone. In the stretched one the anchors span the whole
    // canvas, so a size of (-100, -300) means a parent 100 narrower and 300 lower than the canvas,
    // not a negative rectangle.
    const Case cases[] = {
        {"centred square in centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200},
         {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, 0, 1},
        {"corner pivot, moved, turned and scaled", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, -70}, {500, 120},
         {0, 1}, {0, 1}, {1, 0}, {33, -12}, {10, 400}, 30, 2.5f},
        {"stretched parent with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 5}, {-100, -300},
         {0.2f, 0.1f}, {0.7f, 0.9f}, {0.3f, 0.8f}, {-50, 60}, {-10, 20}, -90, 0.5f},
        {"parent of no size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0},
         {0, 0}, {0, 0}, {0, 0}, {7, 7}, {20, 20}, 0, 1},
    };
    ui::Canvas& canvas = MakeCanvas();
    for (const Case& c : cases) {
        RectTransform& parent =
            MakeRect(canvas, c.name, c.parentAnchorMin, c.parentAnchorMax, c.parentPivot, c.parentPos, c.parentSize);
        RectTransform& child =
            MakeRect(parent, "Child", c.childAnchorMin, c.childAnchorMax, c.childPivot, c.childPos, c.childSize);
        child.transform().SetLocalRotation(glm::angleAxis(glm::radians(c.childAngle), glm::vec3(0, 0, 1)));
        child.transform().SetLocalScale(glm::vec3(c.childScale));
        FillParentRect::Fill(child);
        ExpectCorners(child, parent, c.name);
        // Equal corners alone are not enough: half the size at twice the scale would cover the
        // same area. The fields are checked too, so that the child keeps following its parent
        // later.
        EXPECT_EQ(child.sizeDelta, glm::vec2(0.0f)) << c.name;
        EXPECT_EQ(child.anchoredPosition, glm::vec2(0.0f)) << c.name;
        EXPECT_EQ(child.pivot, glm::vec2(0.5f)) << c.name;
        EXPECT_EQ(child.transform().localScale(), glm::vec3(1.0f)) << c.name;
        // The angle is worked out from the quaternion and may carry rounding, so it gets a
        // tolerance where the vectors are compared exactly.
        EXPECT_NEAR(glm::angle(child.transform().localRotation()), 0.0f, 1e-6f) << c.name;
    }
}

TEST_F(RectTools, ComponentsFillAtCreationOrEveryFrame) {
    ui::Canvas& canvas = MakeCanvas();
    RectTransform& parent = MakeRect(canvas, "Parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {300, 200});
    RectTransform& once = MakeRect(parent, "Once", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10});
    // Checked with no frame in between, so the filling has to happen while the component is being
    // added.
    once.gameObject().AddComponent<FillParentRect>();
    ExpectCorners(once, parent, "at creation");

    RectTransform& always = MakeRect(parent, "Always", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10});
    always.gameObject().AddComponent<KestruneTools::UI::FillParentRectAlways>();
    Steps(2);
    always.sizeDelta = {50, 50};  // something else moves it
    always.anchoredPosition = {80, 0};
    // One frame is enough to undo the change made from outside.
    Steps(1);
    ExpectCorners(always, parent, "after a frame");

    engine::LogCapture log;
    engine::SceneObject::Create("NoRect").AddComponent<FillParentRect>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "without a RectTransform"));
}

// A row of three 100-wide cells; hiding the middle one gives its slot to the neighbours.
TEST_F(RectTools, HiddenElementGivesUpItsLayoutSlot) {
    ui::Canvas& canvas = MakeCanvas();
    RectTransform& row = MakeRect(canvas, "Row", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
    auto& group = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    // The cells keep their own width of 100, and spare room is not shared out. With expansion on,
    // the 100 freed by a hidden cell could be spread among the others and the offsets of 200 and
    // 100 below would not hold.
    group.childControlWidth = false;
    group.childForceExpandWidth = false;
    RectTransform* cells[3];
    for (int i = 0; i < 3; ++i) cells[i] = &MakeRect(row, "Cell" + std::to_string(i), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100});
    engine::SceneObject& look = engine::SceneObject::Create("Look", &cells[1]->transform());
    auto& element = cells[1]->gameObject().AddComponent<DisablableLayoutElement>();
    // Only this child is switched off. The cell itself stays active, so its slot has to be given
    // up separately, through a LayoutElement that ignores the layout.
    element.shownParent = &look;

    // Rebuilds the row before measuring, because a changed element does not move its neighbours
    // until the layout has run. The x of corner 0 is the left edge.
    auto leftOf = [&](RectTransform& r) {
        ui::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        return r.GetWorldCorners()[0].x;
    };
    const float rowLeft = row.GetWorldCorners()[0].x;
    // Two cells of 100 stand before the last one; with the middle one hidden only one does, so the
    // offset drops to 100.
    EXPECT_NEAR(leftOf(*cells[2]) - rowLeft, 200.0f, 0.01f);

    element.SetShown(false);
    EXPECT_FALSE(look.activeSelf());
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(cells[1]->gameObject().GetComponent<ui::LayoutElement>(), nullptr);
    EXPECT_TRUE(cells[1]->gameObject().GetComponent<ui::LayoutElement>()->ignoreLayout);
    EXPECT_NEAR(leftOf(*cells[2]) - rowLeft, 100.0f, 0.01f);

    element.SetShown(true);
    EXPECT_TRUE(look.activeSelf());
    EXPECT_NEAR(leftOf(*cells[2]) - rowLeft, 200.0f, 0.01f);
    EXPECT_EQ(cells[1]->gameObject().GetComponents<ui::LayoutElement>().size(), 1u) << "added once, then kept";

    // The static form without a shown object changes only the slot.
    engine::Ref<ui::LayoutElement> cached;
    // The caller passes in the reference that remembers the layout element: it starts empty and
    // the call fills it, so a later call can use the same element again.
    DisablableLayoutElement::SetShown(cells[0]->gameObject(), nullptr, cached, false);
    ASSERT_TRUE(cached);
    EXPECT_TRUE(cached->ignoreLayout);
}

TEST_F(RectTools, NestedLayoutsAreLaidOutWhenEnabled) {
    ui::Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    // Kept inactive while the tree is built, so that switching it on is the one moment at which
    // the updater can act.
    panel.gameObject().SetActive(false);
    panel.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    RectTransform& rowA = MakeRect(panel, "RowA", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
    RectTransform& rowB = MakeRect(panel, "RowB", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
    rowB.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    RectTransform& cellB = MakeRect(rowB, "Cell", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
    panel.gameObject().AddComponent<NestedLayoutsUpdater>();
    panel.gameObject().SetActive(true);  // no frame has run: the updater laid it out
    // Two rows share the panel's height of 400, which gives 200 each at the full width of 400. The
    // single cell in RowB then takes all of its row, 400 by 200, which is right only if the cell
    // is laid out after its row has got its size.
    EXPECT_NEAR(rowA.rect().height, 200.0f, 0.01f);
    EXPECT_NEAR(rowB.rect().width, 400.0f, 0.01f);
    EXPECT_NEAR(cellB.rect().width, 400.0f, 0.01f);
    EXPECT_NEAR(cellB.rect().height, 200.0f, 0.01f);
}

// The speed is in degrees per second and a full fill is 360 of them, so 36 for one second adds
// 0.1: 0.5 becomes 0.6, 0.95 becomes 1.05 and wraps to 0.05, and backwards 0.05 becomes -0.05 and
// wraps to 0.95.
TEST_F(RectTools, SpinnerFillWrapsInsideZeroToOne) {
    struct Case {
        const char* name;
        float fill, dt, speed, want;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"a step", 0.5f, 1.0f, 36.0f, 0.6f},
        {"wraps past 1", 0.95f, 1.0f, 36.0f, 0.05f},
        {"backwards wraps below 0", 0.05f, 1.0f, -36.0f, 0.95f},
        {"NaN fill starts again", nan, 0.1f, 0.2f, 0.0f},
        {"infinite speed starts again", 0.3f, 0.1f, inf, 0.0f},
        {"no time, no change", 0.25f, 0.0f, 0.2f, 0.25f},
    };
    for (const Case& c : cases) {
        const float got = InternetProgressView::NextFill(c.fill, c.dt, c.speed);
        EXPECT_NEAR(got, c.want, 1e-5f) << c.name;
        EXPECT_GE(got, 0.0f) << c.name;
        // The range is half-open: 1 itself is not allowed, as it stands for the same position as
        // 0.
        EXPECT_LT(got, 1.0f) << c.name;
    }
}

TEST_F(RectTools, SpinnerTurnsInRealTime) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Image& pic = MakeImage(canvas, "Pic", {0, 0}, {50, 50});
    pic.fillAmount = 0.0f;
    auto& spinner = pic.gameObject().AddComponent<InternetProgressView>();
    spinner.pic = &pic;
    spinner.speed1 = 90.0f;
    spinner.speed2 = 36.0f;
    engine::Time::SetTimeScale(0.0f);  // paused: still turns
    Steps(5);
    // The time scale is shared by everything that runs, so it is set back before the checks.
    engine::Time::SetTimeScale(1.0f);
    const float turned = glm::degrees(glm::angle(pic.transform().localRotation()));
    EXPECT_GT(turned, 0.0f);
    EXPECT_GT(pic.fillAmount, 0.0f);
    // Each side works out the elapsed seconds, the left one from the fill at 36 degrees per second
    // and the right one from the rotation at 90. They agree only while the fill has not yet
    // wrapped, which is why the run is short.
    EXPECT_NEAR(pic.fillAmount * 360.0f / 36.0f, turned / 90.0f, 1e-3f) << "both run on the same real time";
}

TEST_F(RectTools, CanvasCameraAndAlpha) {
    ui::Canvas& canvas = MakeCanvas();
    ui::Canvas& inner = engine::SceneObject::Create("Inner", &canvas.transform()).AddComponent<ui::Canvas>();
    ui::Image& img = MakeImage(inner, "Img", {0, 0}, {10, 10}, render::Color(0.2f, 0.4f, 0.6f, 0.8f));
    // The image sits in the inner canvas, yet the outermost one is returned; an object outside any
    // canvas gives null.
    EXPECT_EQ(UIUtils::GetRootCanvas(img.transform()), &canvas);
    EXPECT_EQ(UIUtils::GetRootCanvas(engine::SceneObject::Create("Loose").transform()), nullptr);

    // The order of the next steps matters, as each adds a better candidate: first no camera, then
    // the main camera as the fallback, and last the root canvas's own camera, which wins over the
    // main one.
    EXPECT_EQ(UIUtils::GetUICamera(img.transform()), nullptr) << "no camera at all";
    render::Camera& main = engine::SceneObject::Create("Main Camera").AddComponent<render::Camera>();
    EXPECT_EQ(UIUtils::GetUICamera(img.transform()), render::Camera::main());
    render::Camera& own = engine::SceneObject::Create("UICamera").AddComponent<render::Camera>();
    // Set on the outer canvas although the image belongs to the inner one, so the camera has to be
    // looked up through the root.
    canvas.worldCamera = &own;
    EXPECT_EQ(UIUtils::GetUICamera(img.transform()), &own);
    (void)main;

    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(img), 0.8f);
    // Only the alpha may change; the other three channels must keep the values given at creation.
    UIUtils::SetAlpha(img, 0.25f);
    EXPECT_FLOAT_EQ(img.color.a, 0.25f);
    EXPECT_FLOAT_EQ(img.color.r, 0.2f);
    EXPECT_FLOAT_EQ(img.color.g, 0.4f);
    EXPECT_FLOAT_EQ(img.color.b, 0.6f);
}

}  // namespace
