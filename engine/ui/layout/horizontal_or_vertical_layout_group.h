#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine::ui {

// Lays the children out in a row or a column, `spacing` apart. Along the row each child takes
// its preferred size (down to its minimum when space is short) plus a share of the free space by
// its flexible weight; across, it fills the inner size within its minimum and its preferred size
// (any size when flexible). Without control of the child size a child keeps its own size and sits
// in that slot by the child alignment. Force-expand gives every child a flexible weight of at
// least 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup)
public:
    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    void AppendSettings(std::vector<double>& inputs) const override;

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
};

}  // namespace engine::ui
