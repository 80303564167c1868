/*
 * Measures and places children in a single line, with the same code for rows and columns.
 * CalcAlongAxis combines what the children ask for into totals kept by the base class, and
 * SetChildrenAlongAxis reads those totals back to divide the size the group really got. On each
 * axis the calculation therefore has to run before the placement. Both take their numbers from
 * GetChildSizes, so measuring and placing follow the same rules for each child.
 */
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/ui/layout/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

// These numbers join the base class's change check; a setting left out here would not cause a
// rebuild when edited.
void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<double>& inputs) const {
    inputs.insert(inputs.end(), {spacing, childForceExpandWidth ? 1.0 : 0.0, childForceExpandHeight ? 1.0 : 0.0,
                                 childControlWidth ? 1.0 : 0.0, childControlHeight ? 1.0 : 0.0});
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const {
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes sizes{};
    if (controlSize) {
        const LayoutUtility::LayoutSizes asked = LayoutUtility::GetLayoutSizes(child, axis);
        sizes = {asked.min, asked.preferred, asked.flexible};
    } else {
        const float own = axis == 0 ? child.rect().width : child.rect().height;
        // An uncontrolled child reports its current size as both minimum and preferred, so its
        // slot never shrinks below the size it keeps.
        sizes = {own, own, 0.0f};
    }
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float paddingSum = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // True when the axis runs crosswise to the line: for a row, isVertical is false and axis 1
    // makes the comparison true.
    const bool across = isVertical != (axis == 1);
    float totalMin = paddingSum;
    float totalPreferred = paddingSum;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : rectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        if (across) {
            // Across the line the largest child decides: children of 30 and 50 with a padding sum
            // of 10 give 60.
            totalMin = std::max(sizes.min + paddingSum, totalMin);
            totalPreferred = std::max(sizes.preferred + paddingSum, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing;
            totalPreferred += sizes.preferred + spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added a spacing after every child, one too many: three children of 100 with spacing
    // 10 come to 330 and are corrected to 320. Without children none was added.
    if (!across && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // The preferred total is never stored below the minimum, so the shrink range used for placing
    // cannot turn negative.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* own = rectTransform();
    if (!own) return;
    const float size = axis == 0 ? own->rect().width : own->rect().height;
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const float paddingSum = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());

    if (isVertical != (axis == 1)) {
        const float inner = size - paddingSum;
        for (RectTransform* child : rectChildren()) {
            const ChildSizes sizes = GetChildSizes(*child, axis);
            // With an inner size of 200 and a preferred size of 120, a child with no flexible
            // weight gets 120 and a flexible one gets 200. The minimum holds even when the inner
            // size is smaller, and the child then overflows.
            const float space = Mathf::Clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = GetStartOffset(axis, space);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                const float own = axis == 0 ? child->rect().width : child->rect().height;
                // The child keeps its size and only moves within the slot: a slot of 100, a child
                // of 40 and an alignment of 0.5 shift it by 30.
                SetChildAlongAxis(*child, axis, start + (space - own) * alignment);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float perFlexible = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // Nobody takes the surplus, so the whole line moves by the alignment. The stored total
            // already contains the padding and GetStartOffset adds it again, hence the
            // subtraction.
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - paddingSum);
        } else {
            // A size of 500 against a preferred total of 320 leaves 180; with weights 1 and 2 that
            // is 60 per unit, so the children gain 60 and 120.
            perFlexible = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // Short of the preferred total, every child shrinks alike toward its minimum.
    float towardPreferred = 0.0f;
    // Equal totals would divide by zero. Otherwise, totals of 100 and 300 in a size of 200 give
    // 0.5, and a child with minimum 40 and preferred 120 gets 80.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        towardPreferred = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (RectTransform* child : rectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        const float slot = Mathf::Lerp(sizes.min, sizes.preferred, towardPreferred) + sizes.flexible * perFlexible;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, slot);
        } else {
            const float own = axis == 0 ? child->rect().width : child->rect().height;
            SetChildAlongAxis(*child, axis, position + (slot - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child that is
        // smaller or larger than its slot does not shift the ones after it.
        position += slot + spacing;
    }
}

}  // namespace engine::ui
