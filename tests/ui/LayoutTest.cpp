// Layout groups, grids and fitters as tables of child rectangles, each given as x and y from
// the parent's top-left corner, width and height.
#include "tests/ui/UiFixture.h"
#include "platform/ui/Core/ContentSizeFitter.h"
#include "platform/ui/Events/EventSystem.h"
#include "platform/ui/Core/GridLayoutGroup.h"
#include "platform/ui/Core/HorizontalLayoutGroup.h"
#include "platform/ui/Core/Label.h"
#include "platform/ui/Core/LayoutElement.h"
#include "platform/ui/Core/LayoutRebuilder.h"
#include "platform/ui/Core/VerticalLayoutGroup.h"

#include <functional>
#include <optional>

using uitest::UiTest;
using ui::RectTransform;

namespace {

// Lays out children under a panel and compares the resulting rectangles with tables of wanted
// ones. A test makes a panel, adds a layout component to it and then the children described by
// ChildSpec. ExpectBoxes forces a rebuild and measures each child with Relative, which turns world
// corners into the top-left based numbers of the tables. The fitter test reads the fitted
// rectangle itself, and the last test leaves the layout to the canvas instead of forcing it on the
// panel. All panels hang on one canvas, made on first use.
struct Box {
    float x, y, w, h;
};

// A negative layout value means "not set", while 0 is a real setting. A child with no value set
// and not ignored gets no LayoutElement at all, so it asks the group for nothing of its own.
struct ChildSpec {
    glm::vec2 size{100, 100};  // sizeDelta
    float minW = -1, minH = -1, prefW = -1, prefH = -1, flexW = -1, flexH = -1;
    bool ignore = false;
    bool active = true;
};

class Layouts : public UiTest {
protected:
    RectTransform& Panel(glm::vec2 size) {
        if (!canvas) canvas = &MakeCanvas();
        return MakeRect(*canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    }
    // Returns the children in the order of the specs, which is also their order under the panel.
    // The scene owns them, so the pointers are good only until the panel is destroyed. Numbering
    // starts again at C0 in a second call on the same panel.
    std::vector<RectTransform*> Children(RectTransform& panel, const std::vector<ChildSpec>& specs) {
        std::vector<RectTransform*> out;
        int i = 0;
        for (const ChildSpec& c : specs) {
            RectTransform& r = MakeRect(panel, "C" + std::to_string(i++), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, c.size);
            if (c.minW >= 0 || c.minH >= 0 || c.prefW >= 0 || c.prefH >= 0 || c.flexW >= 0 || c.flexH >= 0 || c.ignore) {
                auto& e = r.gameObject().AddComponent<ui::LayoutElement>();
                e.minWidth = c.minW;
                e.minHeight = c.minH;
                e.preferredWidth = c.prefW;
                e.preferredHeight = c.prefH;
                e.flexibleWidth = c.flexW;
                e.flexibleHeight = c.flexH;
                e.ignoreLayout = c.ignore;
            }
            r.gameObject().SetActive(c.active);
            out.push_back(&r);
        }
        return out;
    }
    // Corner 0 is bottom-left, 1 top-left and 2 top-right. World y grows upwards, so the child's
    // top is subtracted from the parent's top to get a distance that grows downwards.
    static Box Relative(RectTransform& parent, RectTransform& child) {
        const auto p = parent.GetWorldCorners();
        const auto c = child.GetWorldCorners();
        return {c[0].x - p[1].x, p[1].y - c[2].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    // Rebuilds before measuring, so callers need not. A failed size check leaves only this
    // function, and the caller still goes on to destroy its panel.
    static void ExpectBoxes(RectTransform& panel, const std::vector<RectTransform*>& children,
                            const std::vector<std::optional<Box>>& want, const std::string& where) {
        ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
        ASSERT_EQ(children.size(), want.size()) << where;
        for (std::size_t i = 0; i < want.size(); ++i) {
            // An empty entry marks a child that the group must leave out, whose own rectangle does
            // not matter.
            if (!want[i]) continue;
            const Box got = Relative(panel, *children[i]);
            const std::string at = where + " child " + std::to_string(i);
            EXPECT_NEAR(got.x, want[i]->x, 0.02) << at << " x";
            EXPECT_NEAR(got.y, want[i]->y, 0.02) << at << " y";
            EXPECT_NEAR(got.w, want[i]->w, 0.02) << at << " width";
            EXPECT_NEAR(got.h, want[i]->h, 0.02) << at << " height";
        }
    }
    ui::Canvas* canvas = nullptr;
};

struct GroupCase {
    const char* name;
    bool vertical;
    glm::vec2 panel;
    // Runs on the fresh group before the children exist.
    std::function<void(ui::HorizontalOrVerticalLayoutGroup&)> setup;
    std::vector<ChildSpec> children;
    std::vector<std::optional<Box>> want;
};

TEST_F(Layouts, HorizontalAndVerticalGroupsPlaceTheirChildren) {
    using G = ui::HorizontalOrVerticalLayoutGroup;
    // The row sharing flexible space first gives 50, 100 and 0, which leaves 250 of 400. Shares of
    // 1, 0 and 3 make 62.5 a share, so the widths are 112.5, 100 and 187.5. The squeezed row has
    // 100 for minimums of 80 and preferred widths of 160: a quarter of the way between them, so 40
    // + 0.25 x 40 = 50 each. Ignored and inactive children take neither width nor a place, so the
    // other two halve 300.
    const GroupCase cases[] = {
        {"column, forced to fill", true, {400, 1000},
         [](G& g) {
             // Padding is left, right, top, bottom. Height left for the children is 1000 - 20 - 2
             // x 5 = 970, a third of it each, 323.333; the second starts at 10 + 323.333 + 5.
             g.padding = {10, 10, 10, 10};
             g.spacing = 5;
         },
         {{}, {}, {}},
         {Box{10, 10, 380, 323.333f}, Box{10, 338.333f, 380, 323.333f}, Box{10, 666.667f, 380, 323.333f}}},
        {"column of preferred heights", true, {400, 1000},
         [](G& g) {
             g.spacing = 10;
             // With forced expansion the spare 380 would be shared out and the preferred heights
             // would not show. Widths still fill the panel, as only the height is switched.
             g.childForceExpandHeight = false;
         },
         {{.prefH = 100}, {.prefH = 200}, {.prefH = 300}},
         {Box{0, 0, 400, 100}, Box{0, 110, 400, 200}, Box{0, 320, 400, 300}}},
        {"column centred", true, {400, 1000},
         [](G& g) {
             g.spacing = 10;
             g.childForceExpandHeight = false;
             // Children and gaps take 620 of 1000, so the column starts at 380 / 2 = 190.
             g.childAlignment = ui::TextAnchor::MiddleCenter;
         },
         {{.prefH = 100}, {.prefH = 200}, {.prefH = 300}},
         {Box{0, 190, 400, 100}, Box{0, 300, 400, 200}, Box{0, 510, 400, 300}}},
        {"row without size control", false, {400, 1000},
         [](G& g) {
             g.spacing = 10;
             g.padding = {20, 0, 5, 0};
             // Without control the group only positions: sizes stay as given in the specs, and the
             // second child starts at 20 + 50 + 10 = 80.
             g.childControlWidth = g.childControlHeight = false;
             g.childForceExpandWidth = g.childForceExpandHeight = false;
         },
         {{.size = {50, 60}}, {.size = {70, 80}}},
         {Box{20, 5, 50, 60}, Box{80, 5, 70, 80}}},
        {"row sharing flexible space", false, {400, 100},
         [](G& g) { g.childForceExpandWidth = false; },
         {{.minW = 50, .flexW = 1}, {.prefW = 100, .flexW = 0}, {.flexW = 3}},
         {Box{0, 0, 112.5f, 100}, Box{112.5f, 0, 100, 100}, Box{212.5f, 0, 187.5f, 100}}},
        {"row squeezed between min and preferred", false, {100, 100},
         [](G& g) { g.childForceExpandWidth = false; },
         {{.minW = 40, .prefW = 80}, {.minW = 40, .prefW = 80}},
         {Box{0, 0, 50, 100}, Box{50, 0, 50, 100}}},
        {"ignored and inactive children keep out", false, {300, 100},
         [](G&) {},
         {{}, {.ignore = true}, {.active = false}, {}},
         {Box{0, 0, 150, 100}, std::nullopt, std::nullopt, Box{150, 0, 150, 100}}},
        {"reversed row", false, {300, 100},
         [](G& g) { g.reverseArrangement = true; },
         {{}, {}},
         {Box{150, 0, 150, 100}, Box{0, 0, 150, 100}}},
    };
    for (const GroupCase& c : cases) {
        RectTransform& panel = Panel(c.panel);
        // The two group types differ, so both branches are cast to their common base to give the
        // conditional one type.
        G* g = c.vertical ? static_cast<G*>(&panel.gameObject().AddComponent<ui::VerticalLayoutGroup>())
                          : static_cast<G*>(&panel.gameObject().AddComponent<ui::HorizontalLayoutGroup>());
        c.setup(*g);
        auto children = Children(panel, c.children);
        ExpectBoxes(panel, children, c.want, c.name);
        // Removes the panel at once with its children, so the next case starts without them; the
        // pointers in children are dead from here on.
        engine::DestroyImmediate(&panel.gameObject());
    }
}

TEST_F(Layouts, GridsFillCellsFromTheirStartCorner) {
    struct Case {
        const char* name;
        ui::GridConstraint constraint;
        int count;
        ui::GridCorner corner;
        ui::GridAxis axis;
        int children;
        std::vector<std::optional<Box>> want;
    };
    // A cell and its gap step 110 across and 60 down. In a width of 400 three columns need 320 and
    // four 430, so the flexible grid takes three. The start corner only turns the filling order
    // round inside the block of cells, and the block itself stays at the panel's top-left: from
    // the right, the first of two columns is at x 110, not at the panel's edge.
    const Case cases[] = {
        {"three columns fit", ui::GridConstraint::Flexible, 0, ui::GridCorner::UpperLeft, ui::GridAxis::Horizontal, 5,
         {Box{0, 0, 100, 50}, Box{110, 0, 100, 50}, Box{220, 0, 100, 50}, Box{0, 60, 100, 50}, Box{110, 60, 100, 50}}},
        {"two columns from the right", ui::GridConstraint::FixedColumnCount, 2, ui::GridCorner::UpperRight,
         ui::GridAxis::Horizontal, 3, {Box{110, 0, 100, 50}, Box{0, 0, 100, 50}, Box{110, 60, 100, 50}}},
        {"two rows, down first", ui::GridConstraint::FixedRowCount, 2, ui::GridCorner::UpperLeft, ui::GridAxis::Vertical, 3,
         {Box{0, 0, 100, 50}, Box{0, 60, 100, 50}, Box{110, 0, 100, 50}}},
        {"from the bottom", ui::GridConstraint::FixedColumnCount, 2, ui::GridCorner::LowerLeft, ui::GridAxis::Horizontal, 3,
         {Box{0, 60, 100, 50}, Box{110, 60, 100, 50}, Box{0, 0, 100, 50}}},
    };
    for (const Case& c : cases) {
        RectTransform& panel = Panel({400, 300});
        auto& grid = panel.gameObject().AddComponent<ui::GridLayoutGroup>();
        grid.cellSize = {100, 50};
        grid.spacing = {10, 10};
        grid.constraint = c.constraint;
        grid.constraintCount = c.count;
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        // Default children are 100 x 100, so a height of 50 shows that the grid sets their size.
        auto children = Children(panel, std::vector<ChildSpec>(static_cast<std::size_t>(c.children)));
        ExpectBoxes(panel, children, c.want, c.name);
        engine::DestroyImmediate(&panel.gameObject());
    }
}

TEST_F(Layouts, FittersSizeToTheirContent) {
    // Also creates the canvas, which the tag further down uses directly.
    RectTransform& panel = Panel({400, 10});
    auto& column = panel.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    column.padding = {0, 0, 5, 5};
    column.spacing = 10;
    column.childForceExpandHeight = false;
    auto& fitter = panel.gameObject().AddComponent<ui::ContentSizeFitter>();
    fitter.verticalFit = ui::FitMode::PreferredSize;
    auto children = Children(panel, {{.minH = 20, .prefH = 100}, {.prefH = 100}, {.prefH = 100}});
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_NEAR(panel.rect().height, 330, 0.01);  // 3 x 100 + 2 x 10 + 5 + 5
    // Only the first child has a minimum; the other two count as 0 in spite of their preferred
    // heights.
    fitter.verticalFit = ui::FitMode::MinSize;
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_NEAR(panel.rect().height, 50, 0.01);  // 20 + 0 + 0 + spacing + padding

    // A label sized to its text: its width follows the text, its height the wrapped lines.
    RectTransform& tag = MakeRect(*canvas, "Tag", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& label = tag.gameObject().AddComponent<ui::Label>();
    label.text = "Sew";
    auto& fit = tag.gameObject().AddComponent<ui::ContentSizeFitter>();
    // The tag has no layout group, so the label itself supplies the preferred size. It starts at
    // 10 x 10, and passing 30 both ways shows that it grew.
    fit.horizontalFit = fit.verticalFit = ui::FitMode::PreferredSize;
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(tag);
    const float oneWord = tag.rect().width;
    EXPECT_GT(oneWord, 30);
    EXPECT_GT(tag.rect().height, 30);
    label.text = "Sew Sew Sew";
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(tag);
    // Three words and two spaces on one line; had the text wrapped at the old width, the tag would
    // not widen like this.
    EXPECT_GT(tag.rect().width, 2.5f * oneWord);
}

TEST_F(Layouts, CanvasRebuildLaysOutBeforeDrawingAndRaycasts) {
    RectTransform& panel = Panel({300, 100});
    panel.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    auto children = Children(panel, {{}, {}});
    Steps(1);
    // The first raycast of a frame sees the laid-out rectangles.
    (void)ui::EventSystem::RaycastFirst({0, 0});
    // Measured with Relative, not ExpectBoxes, whose forced rebuild would hide whether the canvas
    // had laid the panel out. Two children halve 300, so the second starts at 150.
    EXPECT_NEAR(Relative(panel, *children[1]).x, 150, 0.01);
    // A child added later is placed by the next rebuild of the canvas.
    auto more = Children(panel, {{}});
    // No frame runs here, so the new thirds of 100 come from this call alone, and the older child
    // has to move from 150 to 100.
    ui::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Relative(panel, *children[1]).x, 100, 0.01);
    EXPECT_NEAR(Relative(panel, *more[0]).x, 200, 0.01);
}

}  // namespace
