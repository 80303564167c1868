/*
 * Stacks children by handing each of the four layout passes to the shared axis code, with axis 0
 * for widths and 1 for heights and the same vertical flag throughout.
 */
#pragma once

#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"

namespace engine::ui {

// Lays the children out top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    static void Describe(TypeBuilder<VerticalLayoutGroup>& type) { type.Base<HorizontalOrVerticalLayoutGroup>(); }

    void CalculateLayoutInputHorizontal() override {
        // Goes first, since the child list is renewed in the horizontal input pass.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine::ui
