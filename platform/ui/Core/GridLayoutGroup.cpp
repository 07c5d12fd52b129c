/*
 * Measures and places children in a grid of equal cells, one axis per call. CalculateLayoutInput
 * reports the space the grid asks for, and SetLayout works out the cell counts again from the
 * actual rectangle and positions the children. With the Flexible constraint the height depends on
 * the current width, so the horizontal layout has to be applied before the vertical input is
 * calculated.
 */
#include "platform/ui/Core/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

// How many cells of `cell` with `gap` fit in `space` (at least 1); guarded against sizes of 0.
int CellsThatFit(float space, float cell, float gap) {
    const float step = cell + gap;
    if (!(step > 0.0f)) return 1;
    // n cells have n - 1 gaps, so one extra gap is added to divide by whole steps: space 320, cell
    // 100 and gap 10 give 330 / 110 = 3. The small addition keeps an exact fit from being rounded
    // down to 2.
    const float n = std::floor((space + gap + 0.001f) / step);
    // The negated test also catches a result that is not a number; the cap below keeps the cast
    // within int range.
    if (!(n >= 1.0f)) return 1;
    return n > 100000.0f ? 100000 : static_cast<int>(n);
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    const int n = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        int minColumns = 0, preferredColumns = 0;
        if (constraint == GridConstraint::FixedColumnCount) {
            minColumns = preferredColumns = Count();
        } else if (constraint == GridConstraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(n, Count());
        } else {
            minColumns = 1;
            // Prefers a roughly square grid: 10 children ask for 4 columns.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        const float pad = static_cast<float>(padding.horizontal());
        // The sum counts a gap after the last column, which is taken off again: 3 columns of 100
        // with spacing 10 need 330 - 10 = 320 plus padding.
        SetTotals(0, pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                  pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f);
        return;
    }
    int minRows = 0;
    if (constraint == GridConstraint::FixedColumnCount) {
        minRows = CeilDiv(n, Count());
    } else if (constraint == GridConstraint::FixedRowCount) {
        minRows = Count();
    } else {
        const RectTransform* r = rectTransform();
        const float width = r ? r->rect().width : 0.0f;
        minRows = CeilDiv(n, CellsThatFit(width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x));
    }
    const float minSpace = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetTotals(1, minSpace, minSpace, -1.0f);
}

void GridLayoutGroup::SetLayout(int axis) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    const Rect r = self->rect();
    int cellsX = 1, cellsY = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cellsX = Count();
        cellsY = std::max(1, CeilDiv(n, cellsX));
    } else if (constraint == GridConstraint::FixedRowCount) {
        cellsY = Count();
        cellsX = std::max(1, CeilDiv(n, cellsY));
    } else {
        cellsX = CellsThatFit(r.width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellsY = CellsThatFit(r.height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
    // Relies on the order of GridCorner: the remainder selects right, the quotient selects lower.
    // LowerLeft is 2, which gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == GridAxis::Horizontal) {
        cellsPerMainAxis = cellsX;
        // Limits the block to the cells in use, so that alignment works on the filled part: 2
        // children where 4 columns fit make a block 2 columns wide.
        actualX = std::clamp(cellsX, 1, std::max(1, n));
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, n));
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
    }
    const glm::vec2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                             static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const glm::vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int posX, posY;
        if (startAxis == GridAxis::Horizontal) {
            // With 3 cells per row, child 5 lands in column 2, row 1.
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors inside the used block, so with 3 columns in use column 0 becomes column 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        // Both cell coordinates are needed for either axis, but one call writes one axis.
        if (axis == 0) {
            SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(posX), cellSize.x);
        } else {
            SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(posY), cellSize.y);
        }
    }
}

}  // namespace ui
