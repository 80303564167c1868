#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/layout/layout_group.h"

namespace engine::ui {

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

// Lays the children out in cells of one size: from the start corner, filling rows (horizontal
// start axis) or columns first, with as many columns or rows as fit, or a fixed count of either.
// The block of used cells sits in the rectangle by the child alignment.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

protected:
    void AppendSettings(std::vector<double>& inputs) const override;

private:
    // Cells that fit along an axis of the given length (at least 1).
    int CellsThatFit(int axis, float length) const;
};

}  // namespace engine::ui
