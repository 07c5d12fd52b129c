// Rectangle arithmetic: anchors, pivots, offsets, nesting, scaling, and screen points to
// local points and back, on a 1080 x 1920 canvas at scale 1 unless a case says otherwise.
#include "tests/ui/UiFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

using uitest::UiTest;
using ui::RectTransform;

namespace {

// Each axis is checked on its own with a non-fatal EXPECT, so a wrong x doesn't hide a wrong y and
// the remaining cases still run. The default tolerance is a hundredth of a pixel or unit; cases
// that go through rotation or rounded expectations pass a looser one.
void ExpectVec(glm::vec2 got, glm::vec2 want, const std::string& where, float tol = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tol) << where;
    EXPECT_NEAR(got.y, want.y, tol) << where;
}

struct PlaceCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, pos, size;
    glm::vec2 bottomLeft, topRight;  // screen pixels
};

class RectArithmetic : public UiTest {};

TEST_F(RectArithmetic, PlacesRectanglesInsideTheCanvas) {
    // Size is added to the span between the anchors rather than replacing it. In "stretched,
    // inset" the span is 1080 x 1920, so {-20, -40} gives 1060 x 1880, centred from (10, 20) to
    // (1070, 1900). "right half moved" starts as 540..1080 across and 0..1920 up, then shifts by
    // (15, -5) past the canvas edges: nothing clamps it.
    const PlaceCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {490, 910}, {590, 1010}},
        {"pivot at the corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, {540, 960}, {640, 1060}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20}, {1070, 1900}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850}, {1070, 1900}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720}, {1080, 1920}},
        {"right half moved", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {15, -5}, {0, 0}, {555, -5}, {1095, 1915}},
    };
    ui::Canvas& canvas = MakeCanvas();
    for (const PlaceCase& c : cases) {
        RectTransform& r = MakeRect(canvas, c.name, c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size);
        // The corners run clockwise from the bottom left: 0 bottom-left, 1 top-left, 2 top-right.
        // At canvas scale 1 they equal screen pixels, which is why they can be compared with the
        // table directly.
        const auto w = r.GetWorldCorners();
        ExpectVec(glm::vec2(w[0]), c.bottomLeft, std::string(c.name) + " bottom-left");
        ExpectVec(glm::vec2(w[2]), c.topRight, std::string(c.name) + " top-right");
        ExpectVec(r.rect().size(), c.topRight - c.bottomLeft, std::string(c.name) + " size");
        // Mixes the x of one expected corner with the y of the other, so a change in the corner
        // order would show up here.
        ExpectVec(glm::vec2(w[1]), {c.bottomLeft.x, c.topRight.y}, std::string(c.name) + " top-left");
    }
}

TEST_F(RectArithmetic, OffsetsMoveOneCornerAndKeepTheOther) {
    struct Case {
        const char* name;
        glm::vec2 pivot;
        glm::vec2 offsetMin, offsetMax;
        glm::vec2 sizeDelta, anchoredPosition;
    };
    // The pivot changes only how the same rectangle is stored. sizeDelta is offsetMax - offsetMin,
    // (-30 - 10, -40 - 20) = (-40, -60), and anchoredPosition is offsetMin + sizeDelta * pivot.
    // For the centre pivot that is (10 - 20, 20 - 30) = (-10, -10).
    const Case cases[] = {
        {"centre pivot", {0.5f, 0.5f}, {10, 20}, {-30, -40}, {-40, -60}, {-10, -10}},
        {"corner pivot", {0, 0}, {10, 20}, {-30, -40}, {-40, -60}, {10, 20}},
        {"top-right pivot", {1, 1}, {10, 20}, {-30, -40}, {-40, -60}, {-30, -40}},
    };
    ui::Canvas& canvas = MakeCanvas();
    for (const Case& c : cases) {
        RectTransform& r = MakeRect(canvas, c.name, {0, 0}, {1, 1}, c.pivot, {0, 0}, {0, 0});
        r.SetOffsetMin(c.offsetMin);
        r.SetOffsetMax(c.offsetMax);
        // Read back only after both setters have run, so this fails if SetOffsetMax disturbs the
        // corner that SetOffsetMin placed.
        ExpectVec(r.offsetMin(), c.offsetMin, std::string(c.name) + " offsetMin");
        ExpectVec(r.offsetMax(), c.offsetMax, std::string(c.name) + " offsetMax");
        ExpectVec(r.sizeDelta, c.sizeDelta, std::string(c.name) + " sizeDelta");
        ExpectVec(r.anchoredPosition, c.anchoredPosition, std::string(c.name) + " anchoredPosition");
        const auto w = r.GetWorldCorners();
        ExpectVec(glm::vec2(w[0]), {10, 20}, std::string(c.name) + " bottom-left");
        // The same corners hold for every pivot: 1080 - 30 = 1050 and 1920 - 40 = 1880.
        ExpectVec(glm::vec2(w[2]), {1050, 1880}, std::string(c.name) + " top-right");
    }
}

TEST_F(RectArithmetic, NestedRectanglesFollowTheirParents) {
    ui::Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    // The panel covers 440..640 by 910..1010, and these anchors take its left half, up to x 540.
    // The badge hangs from that half's top-right corner, so it starts at (540 - 20, 1010 - 10) =
    // (520, 1000).
    RectTransform& left = MakeRect(panel, "Left", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform& badge = MakeRect(left, "Badge", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10});
    ExpectVec(glm::vec2(left.GetWorldCorners()[0]), {440, 910}, "left half bottom-left");
    ExpectVec(glm::vec2(left.GetWorldCorners()[2]), {540, 1010}, "left half top-right");
    ExpectVec(glm::vec2(badge.GetWorldCorners()[0]), {520, 1000}, "badge bottom-left");

    // The parent grows and moves: the children follow on the next look.
    panel.sizeDelta = {400, 100};
    // The panel is now 400 wide around x 640, from 440 to 840. Growing pushed its left edge 100 to
    // the left and the move brought it back, so the left half keeps its start at 440 and ends at
    // 640.
    panel.anchoredPosition = {100, 0};
    ExpectVec(glm::vec2(left.GetWorldCorners()[0]), {440, 910}, "grown left half bottom-left");
    ExpectVec(glm::vec2(left.GetWorldCorners()[2]), {640, 1010}, "grown left half top-right");
    ExpectVec(glm::vec2(badge.GetWorldCorners()[2]), {640, 1010}, "badge top-right");

    // Under a scaled parent the size in units stays, the pixels shrink.
    panel.transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectVec(left.rect().size(), {200, 100}, "units unchanged");
    // Scaling works about the panel's pivot at (640, 960). The left edge was 200 units away and is
    // now 100 pixels away, at 540; the bottom was 50 away and is now 25, at 935.
    ExpectVec(glm::vec2(left.GetWorldCorners()[0]), {540, 935}, "scaled bottom-left");
}

TEST_F(RectArithmetic, MovingTheTransformMovesTheAnchoredPosition) {
    ui::Canvas& canvas = MakeCanvas();
    RectTransform& r = MakeRect(canvas, "R", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
    // Settles the layout first, so that the position set next counts as a move of the transform
    // and not as the starting state.
    r.Resolve();
    r.transform().SetPosition({300, 400, 0});
    // This pass reads the moved transform back into anchoredPosition. Anchors and pivot are all at
    // the canvas's bottom-left corner, so the two hold the same numbers.
    r.Resolve();
    ExpectVec(r.anchoredPosition, {300, 400}, "anchored position after a world move");
    // Written after the last Resolve, and the corners are read with no explicit Resolve in
    // between: the changed field has to override the transform's position by itself.
    r.anchoredPosition = {50, 60};
    ExpectVec(glm::vec2(r.GetWorldCorners()[0]), {50, 60}, "anchored position wins when it changed");
}

TEST_F(RectArithmetic, ScreenPointsToLocalPointsAndBack) {
    struct Case {
        const char* name;
        float zDegrees;
        glm::vec2 scale;
        glm::vec2 screen;
        // Measured from the pivot in the panel's own unscaled, unturned units. After a quarter
        // turn the panel's x axis points up the screen, so 100 pixels above the centre is (100,
        // 0). At half size, 50 pixels to the right is 50 / 0.5 = 100 units.
        glm::vec2 local;
        // The edge itself counts as inside: (100, 50) is accepted and (101, 0) is not.
        bool inside;
    };
    // A 200 x 100 panel centred on the screen (540, 960).
    const Case cases[] = {
        {"centre", 0, {1, 1}, {540, 960}, {0, 0}, true},
        {"top-right corner", 0, {1, 1}, {640, 1010}, {100, 50}, true},
        {"outside right", 0, {1, 1}, {641, 960}, {101, 0}, false},
        {"turned a quarter", 90, {1, 1}, {540, 1060}, {100, 0}, true},
        {"turned, off its short side", 90, {1, 1}, {640, 960}, {0, -100}, false},
        {"half size", 0, {0.5f, 0.5f}, {590, 985}, {100, 50}, true},
    };
    ui::Canvas& canvas = MakeCanvas();
    for (const Case& c : cases) {
        RectTransform& r = MakeRect(canvas, c.name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
        r.transform().SetLocalEulerAngles({0, 0, c.zDegrees});
        r.transform().SetLocalScale({c.scale, 1});
        glm::vec2 local;
        // Fatal on purpose: local has no initial value, so the checks below mean nothing unless
        // the call filled it in.
        ASSERT_TRUE(r.ScreenPointToLocalPoint(c.screen, nullptr, local)) << c.name;
        ExpectVec(local, c.local, std::string(c.name) + " local", 0.05f);
        EXPECT_EQ(r.ContainsScreenPoint(c.screen), c.inside) << c.name;
        // Sends the found point forward through the same rotation and scale, which must land on
        // the starting pixel.
        const glm::vec3 back = r.transform().TransformPoint({local, 0});
        ExpectVec(glm::vec2(back), c.screen, std::string(c.name) + " back to the screen", 0.05f);
    }
    // Seen edge-on, a plane has no point under the finger.
    RectTransform& edge = MakeRect(canvas, "Edge", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    // The tested pixel is the rectangle's own centre, so only its orientation can make the lookup
    // fail.
    edge.transform().SetLocalEulerAngles({0, 90, 0});
    glm::vec2 local;
    EXPECT_FALSE(edge.ScreenPointToLocalPoint({540, 960}, nullptr, local));
}

TEST_F(RectArithmetic, SizeWithCurrentAnchorsAndParentEdges) {
    ui::Canvas& canvas = MakeCanvas();
    RectTransform& r = MakeRect(canvas, "R", {0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Axis 0 is the width. The anchors stay where they are, half a canvas apart, and sizeDelta
    // makes up the difference.
    r.SetSizeWithCurrentAnchors(0, 600);
    EXPECT_NEAR(r.rect().width, 600, 0.01);
    EXPECT_NEAR(r.sizeDelta.x, 60, 0.01);  // 600 - 1080 / 2
    r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 30, 200);
    const auto w = r.GetWorldCorners();
    // The top edge lies 30 below the canvas top, 1920 - 30 = 1890, and the bottom edge 200 below
    // that.
    EXPECT_NEAR(w[1].y, 1890, 0.01);
    EXPECT_NEAR(w[0].y, 1690, 0.01);
    // Works although the rectangle was stretched between anchors before: the result is 40 to 140
    // from the parent's left edge, whatever width was set earlier.
    r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 40, 100);
    EXPECT_NEAR(r.GetWorldCorners()[0].x, 40, 0.01);
    EXPECT_NEAR(r.GetWorldCorners()[2].x, 140, 0.01);
}

TEST_F(RectArithmetic, CanvasScalerFollowsOneRule) {
    // 2 ^ ((1 - m) log2(w / 1080) + m log2(h / 1920)); m = 1 by default.
    struct Case {
        int w, h;
        // 0 follows the width and 1 the height. For 1125 x 2436, m = 1 gives 2436 / 1920 = 1.26875
        // and a canvas 1125 / 1.26875 = 886.70 units wide; m = 0 gives 1125 / 1080 = 1.041667 and
        // a height of 2338.56. At m = 0.5 the scale is the geometric mean of the two ratios.
        float match;
        float scale;
        glm::vec2 canvasSize;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f, 1.0f, {1080, 1920}},
        {540, 960, 1.0f, 0.5f, {1080, 1920}},
        {1125, 2436, 1.0f, 1.26875f, {886.70f, 1920}},
        {1125, 2436, 0.0f, 1.041667f, {1080, 2338.56f}},
        {1536, 2048, 0.5f, 1.231680f, {1247.08f, 1662.77f}},
    };
    for (const Case& c : cases) {
        SetScreen(c.w, c.h);
        ui::Canvas& canvas = MakeCanvas();
        canvas.matchWidthOrHeight = c.match;
        const std::string where = std::to_string(c.w) + "x" + std::to_string(c.h) + " m=" + std::to_string(c.match);
        EXPECT_NEAR(canvas.currentScaleFactor(), c.scale, 1e-4) << where;
        ExpectVec(canvas.GetComponent<RectTransform>()->rect().size(), c.canvasSize, where, 0.05f);
        // The whole canvas covers the whole screen.
        const auto w = canvas.GetComponent<RectTransform>()->GetWorldCorners();
        ExpectVec(glm::vec2(w[0]), {0, 0}, where + " screen bottom-left", 0.05f);
        ExpectVec(glm::vec2(w[2]), {static_cast<float>(c.w), static_cast<float>(c.h)}, where + " screen top-right", 0.05f);
        // Removed at once, so the next case, with its own screen size, doesn't share the scene
        // with this canvas.
        engine::DestroyImmediate(&canvas.gameObject());
    }
    // A screen of no size reads scale 1 instead of dividing by zero.
    EXPECT_EQ(ui::Canvas::ScaleFor({0, 0}, {1080, 1920}, 1.0f), 1.0f);
    // A match that is not a number reads as 1, the default. Had it reached the result, the
    // comparison would fail, since NaN equals nothing.
    EXPECT_EQ(ui::Canvas::ScaleFor({100, 100}, {1080, 1920}, std::nanf("")), ui::Canvas::ScaleFor({100, 100}, {1080, 1920}, 1.0f));
}

TEST_F(RectArithmetic, RootCanvasIsFoundFromAnyDepth) {
    ui::Canvas& canvas = MakeCanvas();
    RectTransform& a = MakeRect(canvas, "A", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& nested = a.gameObject().AddComponent<ui::Canvas>();
    RectTransform& b = MakeRect(a, "B", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The search goes past the nested canvas on A and returns the outermost one.
    EXPECT_EQ(ui::Canvas::GetRootCanvas(b.transform()), &canvas);
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_TRUE(canvas.isRootCanvas());
    // The nested canvas does not resize itself: it stays its parent's full size.
    EXPECT_NEAR(b.rect().width, 1080, 0.01);
    engine::SceneObject& loose = engine::SceneObject::Create("Loose");
    EXPECT_EQ(ui::Canvas::GetRootCanvas(loose.transform()), nullptr);
}

}  // namespace
