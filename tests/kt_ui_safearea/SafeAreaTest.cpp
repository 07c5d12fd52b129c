// Notch height from the safe area and device models; the three notch components' rectangles
// on a simulated notched phone in every orientation; the orientation-driven layout; fitting
// inside a parent; screens of no height.
#include "tests/kt_ui_safearea/NotchScreen.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene/Instantiate.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Core/Canvas.h"
#include "toolkit/UI/SafeArea/RegisterSafeAreaComponents.h"
#include "toolkit/UI/SafeArea/NotchRect.h"
#include "toolkit/UI/SafeArea/OrientationFromRect.h"
#include "toolkit/UI/SafeArea/SafeRect.h"
#include "toolkit/UI/SafeArea/ScaleDownToFitInParent.h"
#include "toolkit/UI/SafeArea/TopShiftForNotch.h"

using KestruneTools::ScreenOrientation;
using namespace KestruneTools::UI;
using safeareatest::NotchTest;
using safeareatest::Screen;

namespace {

// Compares the two axes separately, so a failure names the case and shows which axis is off.
void ExpectVec(glm::vec2 got, glm::vec2 want, const std::string& where, float tol = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tol) << where;
    EXPECT_NEAR(got.y, want.y, tol) << where;
}

class ScreenMarginsTest : public NotchTest {};

TEST_F(ScreenMarginsTest, MarginsComeFromTheSafeAreaRoundedHalfToEvenAndModelsOverrideTheTop) {
    struct Case {
        const char* name;
        float safeTop;  // the safe area's top edge on the 2436-pixel screen
        const char* model;
        ScreenMargins want;
    };
    // The top margin is 2436 minus the safe area's top edge: 2436 - 2325 = 111. Halves go to the
    // even neighbour, so 111.5 gives 112 and 110.5 gives 110. A known model replaces the top value
    // even where the screen reports no notch, and leaves the bottom margin of 34 as reported.
    const Case cases[] = {
        {"reported notch", 2325, "Unknown", {111, 34, 0, 0}},
        {"iPhone XS table row", 2325, "iPhone11,2", {90, 34, 0, 0}},
        {"Huawei table row", 2325, "HUAWEI EML-L29", {100, 34, 0, 0}},
        {"111.5 rounds to 112", 2324.5f, "Unknown", {112, 34, 0, 0}},
        {"110.5 rounds to 110", 2325.5f, "Unknown", {110, 34, 0, 0}},
        {"table row on a notchless screen", 2436, "iPhone12,8", {90, 34, 0, 0}},
    };
    for (const Case& c : cases) {
        Screen s;
        // The case names the top edge, but the rectangle stores a height from its lower edge: 2325
        // - 34 = 2291.
        s.safe.height = c.safeTop - s.safe.y;
        SetPhone(s);
        SetModel(c.model);
        EXPECT_EQ(ScreenSettings::margins(), c.want) << c.name;
        EXPECT_EQ(ScreenSettings::notchHeight(), c.want.topMargin) << c.name;
    }
    // Side margins, and a broken safe area gives 0 rather than a wild number.
    SetModel("Unknown");
    // The side margins are 132 on the left and 2436 - 132 - 2172 = 132 on the right. The top is
    // 1125 - 21 - 1104 = 0 and the bottom is 21.
    SetPhone({2436, 1125, {132, 21, 2172, 1104}});
    EXPECT_EQ(ScreenSettings::margins(), (ScreenMargins{0, 21, 132, 132}));
    // A NaN height makes the top margin NaN as well, which has no integer value, so it must be
    // caught before the conversion.
    SetPhone({1125, 2436, {0, 0, 1125, std::nanf("")}});
    EXPECT_EQ(ScreenSettings::notchHeight(), 0);
}

TEST_F(ScreenMarginsTest, OrientationFollowsTheScreenShapeUnlessAProviderTellsIt) {
    EXPECT_EQ(ScreenSettings::orientation(), ScreenOrientation::Portrait);
    // A screen wider than tall counts as LandscapeLeft. The shape cannot tell left from right, so
    // LandscapeRight needs the provider set below.
    SetPhone({2436, 1125, {0, 0, 2436, 1125}});
    EXPECT_EQ(ScreenSettings::orientation(), ScreenOrientation::LandscapeLeft);
    SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(ScreenSettings::orientation(), ScreenOrientation::LandscapeRight);
}

// Puts the three notch components side by side on one canvas, so that each test can compare how
// they react to the same screen. Screen and model are set before Build where the first layout
// matters; later changes are picked up by running a frame.
class NotchComponents : public NotchTest {
protected:
    // A canvas with a SafeRect, a NotchRect and a TopShiftForNotch directly under it, one
    // frame run (TopShiftForNotch applies itself before its first frame).
    void Build() {
        ui::Canvas& canvas = MakeCanvas();
        canvasRect = canvas.GetComponent<ui::RectTransform>();
        safe = &MakeRect(canvas, "Safe", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0})
                    .gameObject()
                    .AddComponent<SafeRect>();
        // The rectangles start small and at the centre, so the full-width strip and the edge
        // offsets checked later must come from the components themselves.
        notch = &MakeRect(canvas, "Notch", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {10, 10})
                     .gameObject()
                     .AddComponent<NotchRect>();
        shift = &MakeRect(canvas, "Shift", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {10, 10})
                     .gameObject()
                     .AddComponent<TopShiftForNotch>();
        Steps(2);
    }
    // The result is not checked for null, so it may be used only for components on objects with a
    // RectTransform.
    ui::RectTransform& RectOf(engine::Component& c) { return *c.GetComponent<ui::RectTransform>(); }
    ui::RectTransform* canvasRect = nullptr;
    SafeRect* safe = nullptr;
    NotchRect* notch = nullptr;
    TopShiftForNotch* shift = nullptr;
};

TEST_F(NotchComponents, RectanglesKeepOutOfTheNotchInEveryOrientation) {
    struct Case {
        const char* name;
        Screen screen;
        const char* model;
        std::optional<ScreenOrientation> orientation;  // none: from the screen's shape
        float inset;                                   // canvas units: notch x 1920 / screen height
        // Multipliers of the inset, one per axis. {1, 0} for the minimum moves the left edge
        // inward by one inset, and {0, -1} for the maximum moves the top edge down by one.
        glm::vec2 safeMin, safeMax;                    // SafeRect offsets, in insets
    };
    // The canvas is 1920 units high on either screen, so pixels convert by 1920 / screen height.
    // The 90-pixel notch is 70.94 units in portrait but 90 * 1920 / 1125 = 153.6 in landscape.
    const float k111 = 111.0f * 1920 / 2436, k90 = 90.0f * 1920 / 2436, kLand = 90.0f * 1920 / 1125;
    // This screen loses 132 pixels at each side and nothing at the top. The notch height comes
    // from the top margin, so an unknown model gives an inset of 0 here, while the known model
    // still gives 90 pixels.
    const Screen landscape{2436, 1125, {132, 0, 2172, 1125}};
    const Case cases[] = {
        {"portrait, reported notch", {}, "Unknown", std::nullopt, k111, {0, 0}, {0, -1}},
        {"portrait, model notch 90 (about 70.94 units)", {}, "iPhone11,2", std::nullopt, k90, {0, 0}, {0, -1}},
        {"upside down", {}, "iPhone11,2", ScreenOrientation::PortraitUpsideDown, k90, {0, 1}, {0, 0}},
        {"landscape left", landscape, "iPhone11,2", std::nullopt, kLand, {1, 0}, {0, 0}},
        {"landscape right", landscape, "iPhone11,2", ScreenOrientation::LandscapeRight, kLand, {0, 0}, {-1, 0}},
        {"auto rotation leaves the offsets", {}, "iPhone11,2", ScreenOrientation::AutoRotation, k90, {0, 0}, {0, 0}},
        {"landscape without a model notch", landscape, "Unknown", std::nullopt, 0, {0, 0}, {0, 0}},
    };
    EXPECT_NEAR(k90, 70.94f, 0.01f);
    for (const Case& c : cases) {
        // Each case gets a fresh engine, so that components built for the previous case do not
        // react to the new screen. The screen, model and orientation must be set before Build,
        // which runs the first layout.
        SetUpEngineAgain();
        SetPhone(c.screen);
        SetModel(c.model);
        // A case without an orientation clears the provider left by the one before, so the
        // screen's shape decides again.
        SetOrientation(c.orientation);
        Build();
        const glm::vec2 canvasSize = canvasRect->rect().size();
        EXPECT_NEAR(canvasSize.y, 1920, 0.01f) << c.name;
        ExpectVec(RectOf(*safe).offsetMin(), c.safeMin * c.inset, std::string(c.name) + " SafeRect min");
        ExpectVec(RectOf(*safe).offsetMax(), c.safeMax * c.inset, std::string(c.name) + " SafeRect max");
        // The strip and the shift always concern the top edge.
        const ui::Rect strip = RectOf(*notch).rect();
        // The strip is as thick as the inset and as wide as the canvas in every case, including
        // those where SafeRect cuts a side or leaves its offsets alone.
        EXPECT_NEAR(strip.height, c.inset, 0.01f) << c.name;
        EXPECT_NEAR(strip.width, canvasSize.x, 0.01f) << c.name;
        // Corner 1 lies on the top edge. The size alone would not show where the strip hangs.
        const auto stripCorners = RectOf(*notch).GetWorldCorners();
        const auto canvasCorners = canvasRect->GetWorldCorners();
        EXPECT_NEAR(stripCorners[1].y, canvasCorners[1].y, 0.01f) << c.name << ": the strip hangs from the top";
        // The top edge moves down, hence the minus sign. The orientation plays no part: in
        // landscape left, where SafeRect moves its left edge, this component still moves its top.
        ExpectVec(RectOf(*shift).offsetMax(), {0, -c.inset}, std::string(c.name) + " TopShiftForNotch max");
        ExpectVec(RectOf(*shift).offsetMin(), {0, 0}, std::string(c.name) + " TopShiftForNotch min");
    }
}

TEST_F(NotchComponents, TurningTheScreenMovesTheCutToTheNewSideInTheSameFrame) {
    SetModel("iPhone11,2");
    Build();
    const float portrait = 90.0f * 1920 / 2436, land = 90.0f * 1920 / 1125;
    ExpectVec(RectOf(*safe).offsetMax(), {0, -portrait}, "portrait");
    // The orientation changes through the shape alone, since no provider is set. The model stays
    // the same, so the notch remains 90 pixels.
    SetPhone({2436, 1125, {132, 0, 2172, 1125}});
    Steps(1);
    ExpectVec(RectOf(*safe).offsetMin(), {land, 0}, "landscape: left edge moved");
    // The cut made for portrait has to be undone when the side changes, or the panel would be
    // inset at both the top and the left.
    ExpectVec(RectOf(*safe).offsetMax(), {0, 0}, "landscape: top restored");
    // The pixel height is unchanged, but the same 90 pixels are now 153.6 canvas units instead of
    // 70.94, and the shift follows that.
    ExpectVec(RectOf(*shift).offsetMax(), {0, -land}, "shift follows its scaled height");
    // The strip re-applies only when the notch's pixel height changes, so it keeps the
    // portrait strip until then.
    EXPECT_NEAR(RectOf(*notch).rect().height, portrait, 0.01f);
    // The other model raises the notch from 90 to 100 pixels. That change makes the strip apply
    // itself again, now with the landscape scale: 100 * 1920 / 1125 = 170.67 units.
    SetModel("HUAWEI EML-L29");
    Steps(1);
    EXPECT_NEAR(RectOf(*notch).rect().height, 100.0f * 1920 / 1125, 0.01f);
}

TEST_F(NotchComponents, CoefficientZeroAndAnAdditionGiveAConstantInset) {
    SetModel("iPhone11,2");
    Build();
    // The coefficient multiplies the detected height and the addition is in screen pixels: 0 * 90
    // + 20 = 20 pixels, which is 15.76 canvas units in portrait.
    safe->notchHeightCoef = 0;
    safe->additionalNotchHeight = 20;
    notch->notchHeightCoef = 0;
    notch->additionalHeight = 20;
    // One frame is enough for changed settings to take effect; the components are not switched off
    // and on.
    Steps(1);
    const float inset = 20.0f * 1920 / 2436;
    ExpectVec(RectOf(*safe).offsetMax(), {0, -inset}, "SafeRect");
    EXPECT_NEAR(RectOf(*notch).rect().height, inset, 0.01f);
    // The detected notch grows to 100 pixels, but the coefficient of 0 removes it, so the inset
    // must not move.
    SetModel("HUAWEI EML-L29");
    Steps(1);
    ExpectVec(RectOf(*safe).offsetMax(), {0, -inset}, "whatever the device");
}

TEST_F(NotchComponents, AScreenOfNoHeightGivesNoInsetAndNoNaN) {
    SetModel("iPhone11,2");
    // The model still gives a 90-pixel notch while the screen height is 0, so converting pixels to
    // canvas units would divide by zero.
    SetPhone({1125, 0, {0, 0, 1125, 0}});
    Build();
    // The casts give the three pointers one common type, which the list needs. Offsets, size and
    // position are checked because a NaN in one of them would spread to whatever is laid out from
    // it.
    for (engine::Component* c : {static_cast<engine::Component*>(safe), static_cast<engine::Component*>(notch),
                                 static_cast<engine::Component*>(shift)}) {
        const ui::RectTransform& r = RectOf(*c);
        for (glm::vec2 v : {r.offsetMin(), r.offsetMax(), r.sizeDelta, r.anchoredPosition}) {
            EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << c->name();
        }
    }
    ExpectVec(RectOf(*safe).offsetMax(), {0, 0}, "SafeRect");
    // Compared exactly: without a usable height the strip is given no thickness at all, not merely
    // a small one.
    EXPECT_EQ(RectOf(*notch).rect().height, 0.0f);
    ExpectVec(RectOf(*shift).offsetMax(), {0, 0}, "TopShiftForNotch");
}

class ScreenShape : public NotchTest {};

TEST_F(ScreenShape, OrientationFromRectSwitchesLayoutsOnTheFrameTheScreenTurns) {
    ui::Canvas& canvas = MakeCanvas();
    // The two source layouts differ in anchors, position and size: one is a band along the bottom,
    // the other a column along the right edge. The panel's values therefore tell which one was
    // taken.
    ui::RectTransform& tall = MakeRect(canvas, "Tall", {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 300}, {0, 200});
    ui::RectTransform& wide = MakeRect(canvas, "Wide", {1, 0}, {1, 1}, {0.5f, 0.5f}, {-150, 0}, {300, 0});
    ui::RectTransform& panel = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    auto& o = panel.gameObject().AddComponent<OrientationFromRect>();
    o.vertical = &tall;
    o.horizontal = &wide;
    o.SetEnabled(true);
    // The panel started as a centred 50 x 50 square, so the bottom band's anchors and position
    // show that the portrait source was copied.
    Steps(1);
    EXPECT_EQ(panel.anchorMax, glm::vec2(1, 0));
    ExpectVec(panel.anchoredPosition, {0, 300}, "portrait");
    SetPhone({2436, 1125, {0, 0, 2436, 1125}});
    Steps(1);
    EXPECT_EQ(panel.anchorMin, glm::vec2(1, 0));
    ExpectVec(panel.sizeDelta, {300, 0}, "landscape");
    // Corner 2 is compared in world space, which covers anchors, pivot, position and size
    // together.
    ExpectVec(glm::vec2(panel.GetWorldCorners()[2]), glm::vec2(wide.GetWorldCorners()[2]), "same place");
    // An absent source leaves the rectangle as it is.
    o.horizontal = nullptr;
    // The screen is still landscape, so the missing source is the one asked for. The size of 7 x 7
    // would be overwritten if the old layout were applied again.
    panel.sizeDelta = {7, 7};
    Steps(1);
    ExpectVec(panel.sizeDelta, {7, 7}, "absent source");
}

TEST(ScaleDownToFit, ShrinksUniformlyNeverEnlargesAndSurvivesDegenerateSizes) {
    struct Case {
        const char* name;
        glm::vec2 parent, size, pos;
        float want;
    };
    // On each axis the room is half the parent less the distance from its centre, divided by half
    // the element's size. With the parent 300 wide, a 200-wide element at 100 has 150 - 100 = 50
    // of its 100, giving 0.5. The smaller axis wins and 1 is the limit. An axis of zero size is
    // left out, which avoids a division by zero. A centre at 400 would give a negative scale, so
    // the result stops at 0.
    const Case cases[] = {
        {"400 wide in 300", {300, 100}, {400, 100}, {0, 0}, 0.75f},
        {"fits: stays 1", {300, 300}, {100, 100}, {0, 0}, 1.0f},
        {"off centre: the near edge counts", {300, 100}, {200, 100}, {50, 0}, 1.0f},
        {"off centre too far", {300, 100}, {200, 100}, {100, 0}, 0.5f},
        {"taller than the parent", {300, 100}, {100, 400}, {0, 0}, 0.25f},
        {"zero-sized element", {300, 100}, {0, 0}, {0, 0}, 1.0f},
        {"zero width, too tall", {300, 100}, {0, 200}, {0, 0}, 0.5f},
        {"parent of no size", {0, 0}, {100, 100}, {0, 0}, 0.0f},
        {"centre outside the parent: 0, never mirrored", {300, 100}, {100, 100}, {400, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        // FitScale is static and takes plain sizes, so the table runs without building a scene.
        const float s = ScaleDownToFitInParent::FitScale(c.parent, c.size, c.pos);
        EXPECT_NEAR(s, c.want, 1e-5f) << c.name;
    }
}

TEST_F(ScreenShape, ScaleDownToFitAppliesWhenEnabled) {
    ui::Canvas& canvas = MakeCanvas();
    ui::RectTransform& parent = MakeRect(canvas, "Parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
    ui::RectTransform& child = MakeRect(parent, "Child", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
    // The fit is applied while the component is being added: the scale is checked before a frame
    // has run. 300 / 400 gives 0.75.
    auto& fit = child.gameObject().AddComponent<ScaleDownToFitInParent>();
    EXPECT_NEAR(child.transform().localScale().x, 0.75f, 1e-5f);
    // The scale is uniform, so z follows x.
    EXPECT_NEAR(child.transform().localScale().z, 0.75f, 1e-5f);
    child.sizeDelta = {0, 0};
    // Switching the component off and on makes it fit again. The new scale replaces the old 0.75
    // and is not multiplied into it, so an element without size returns to exactly 1.
    fit.SetEnabled(false);
    fit.SetEnabled(true);
    EXPECT_EQ(child.transform().localScale(), glm::vec3(1.0f));
}

}  // namespace

namespace {

TEST_F(NotchComponents, TemplatesCarryTheNotchComponentsAndCopiesApplyThemselves) {
    // Registration comes before Instantiate, so that the component types are known when the
    // template is copied.
    KestruneTools::UI::RegisterSafeAreaComponents(reflect::Registry::Default());
    ui::Canvas& canvas = MakeCanvas();
    ui::RectTransform& panel = MakeRect(canvas, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The template is inactive while its settings are filled in and stays so. Only the copy is
    // activated.
    panel.gameObject().SetActive(false);
    auto& s = panel.gameObject().AddComponent<SafeRect>();
    s.notchHeightCoef = 0;
    s.additionalNotchHeight = 20;
    // 2000 units is far wider than the canvas, which is about 1920 * 1125 / 2436 = 887 units on
    // this portrait phone, so the badge must shrink.
    MakeRect(panel, "Badge", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {2000, 10})
        .gameObject()
        .AddComponent<ScaleDownToFitInParent>();
    // Starts listening before the copy is made, so that errors logged during copying and
    // activation are both counted.
    engine::LogCapture log;
    engine::SceneObject& copy = engine::Instantiate(panel.gameObject(), &canvas.transform());
    // The copy of an inactive template starts inactive as well, and its components apply
    // themselves on activation.
    copy.SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    auto* copied = copy.GetComponent<SafeRect>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->additionalNotchHeight, 20.0f);
    EXPECT_EQ(copied->notchHeightCoef, 0.0f);
    // No frame is run after activation, so the inset is already in place: 20 pixels are 15.76
    // units. The value also shows that the copied settings were used, as the default ones are not
    // set here.
    EXPECT_NEAR(copied->GetComponent<ui::RectTransform>()->offsetMax().y, -20.0f * 1920 / 2436, 0.01f);
    ASSERT_EQ(copy.transform().childCount(), 1);
    engine::Transform& badge = *copy.transform().GetChild(0);
    EXPECT_NE(badge.gameObject().GetComponent<ScaleDownToFitInParent>(), nullptr);
    // Only shrinking is checked, since the exact scale depends on the copy's width.
    EXPECT_LT(badge.localScale().x, 1.0f) << "fitted into the copy's width";
}

}  // namespace
