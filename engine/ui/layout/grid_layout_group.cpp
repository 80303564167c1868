/*
 * Measures and places children in a grid of equal cells. The horizontal calculation gathers the
 * children through the base class and stores a width; the vertical one stores the height, which in
 * a flexible grid follows from the width the group has by then. SetLayoutVertical does the real
 * placing on both axes, because the numbers of columns and rows can depend on the final width and
 * height. The passes share the gathered child list, so the horizontal calculation has to run
 * first.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Division rounded up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines. A per of 0 or less
// cannot be divided by and counts as one child per line.
int CeilDiv(int count, int per) { return per <= 0 ? count : (count + per - 1) / per; }

}  // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

// LayoutGroup compares these numbers to notice a change, so a new setting that affects the layout
// must be added here or editing it will not cause a rebuild.
void GridLayoutGroup::AppendSettings(std::vector<double>& inputs) const {
    inputs.insert(inputs.end(), {static_cast<double>(startCorner), static_cast<double>(startAxis), cellSize.x, cellSize.y,
                                 spacing.x, spacing.y, static_cast<double>(constraint), static_cast<double>(constraintCount)});
}

int GridLayoutGroup::CellsThatFit(int axis, float length) const {
    const float paddingSum = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float pitch = cellSize[axis] + spacing[axis];
    // Cells that do not advance cannot be counted by division, so all children count as fitting on
    // one line.
    if (pitch <= 0.0f) return std::max(1, static_cast<int>(rectChildren().size()));
    // n cells take n * pitch less one spacing, so one spacing is added back first: length 320
    // without padding, cells of 100 and spacing 10 give 330 / 110 = 3. The small extra keeps an
    // exact fit from being floored to one less by rounding error.
    return std::max(1, static_cast<int>(std::floor((length - paddingSum + spacing[axis] + 0.001f) / pitch)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    // Unconstrained, the grid prefers a roughly square shape: 7 children ask for ceil(2.65) = 3
    // columns.
    int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount);
    }
    const float paddingSum = static_cast<float>(padding.horizontal());
    const float pitch = cellSize.x + spacing.x;
    // The last column has no spacing after it, so one is taken off: 2 columns of 100 with spacing
    // 10 and no padding make 2 * 110 - 10 = 210.
    SetLayoutInputForAxis(paddingSum + pitch * static_cast<float>(minColumns) - spacing.x,
                          paddingSum + pitch * static_cast<float>(preferredColumns) - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int rows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        rows = CeilDiv(count, constraintCount);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = constraintCount;
    } else if (const RectTransform* own = rectTransform()) {
        // Reads the group's current width, so that width must be settled before this pass or the
        // row count will be wrong.
        rows = CeilDiv(count, CellsThatFit(0, own->rect().width));
    }
    const float height = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : rectChildren()) {
        // Only the sizes matter here; the zero insets are overwritten in SetLayoutVertical.
        SetChildAlongAxis(*child, 0, 0.0f, cellSize.x);
        SetChildAlongAxis(*child, 1, 0.0f, cellSize.y);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const RectTransform* own = rectTransform();
    const int count = static_cast<int>(rectChildren().size());
    // The clamps below need an upper bound of at least 1, which an empty grid could not give.
    if (!own || count == 0) return;
    int columns = 1;
    int rows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = CeilDiv(count, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(0, own->rect().width);
        rows = CellsThatFit(1, own->rect().height);
    }
    const bool rowsFirst = startAxis == GridAxis::Horizontal;
    const int perLine = rowsFirst ? columns : rows;
    // Only cells that are filled count toward the aligned block: with room for 5 columns but 3
    // children, usedColumns is 3, so a centred grid centres those 3 cells.
    const int usedColumns = rowsFirst ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perLine));
    const int usedRows = rowsFirst ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);
    const glm::vec2 used(static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                         static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y);
    const glm::vec2 start(GetStartOffset(0, used.x), GetStartOffset(1, used.y));
    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < count; ++i) {
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // An odd corner value starts at the right, a value of 2 or 3 at the bottom. The index is
        // mirrored within the used block, so with 3 used columns column 0 becomes 2.
        if (corner % 2 == 1) column = usedColumns - 1 - column;
        if (corner / 2 == 1) row = usedRows - 1 - row;
        RectTransform& child = *rectChildren()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

}  // namespace engine::ui
