#pragma once
// Children in a grid of equal cells (`cellSize`, `spacing` between them) inside the padding:
// filled along rows (startAxis Horizontal) or columns from the startCorner, with as many
// columns as fit the width (Flexible) or a fixed number of columns or rows
// (constraintCount). The filled block is placed by childAlignment. Children are sized to the
// cell.
#include "platform/ui/Core/LayoutGroup.h"

#include <boost/describe/enum.hpp>

#include <glm/vec2.hpp>

namespace ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
BOOST_DESCRIBE_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
enum class GridAxis { Horizontal, Vertical };
BOOST_DESCRIBE_ENUM(GridAxis, Horizontal, Vertical)
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
BOOST_DESCRIBE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

class GridLayoutGroup : public LayoutGroup {
public:
    // Values of the template.
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    int Count() const { return constraintCount < 1 ? 1 : constraintCount; }
    BOOST_DESCRIBE_CLASS(GridLayoutGroup, (LayoutGroup),
                         (startCorner, startAxis, cellSize, spacing, constraint, constraintCount), (), ())
};

}  // namespace ui
