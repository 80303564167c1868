/*
 * Fixes the shared row-or-column code to a row by passing false for isVertical in all four passes.
 */
#pragma once

#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"

namespace engine::ui {

// Lays the children out left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& type) { type.Base<HorizontalOrVerticalLayoutGroup>(); }

    void CalculateLayoutInputHorizontal() override {
        // Gathers the children first; both CalcAlongAxis calls and the two placing passes work
        // from that list.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace engine::ui
