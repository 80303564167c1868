/*
 * Rebuilds a layout when something it depends on has changed, and gives derived groups the helpers
 * to measure and place children. Each check flattens the group's size, its settings and its
 * children into a list of numbers and compares it with the remembered list; a difference starts a
 * rebuild from the top of the chain of groups above. RememberInputs stores the new list and clears
 * the dirty flag, so it belongs after a finished layout. Until it has run, a dirty group rebuilds
 * on every check.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// An object is left out only if it has at least one ignorer and all of them say so; a single one
// answering false keeps it in.
bool LeftOutOfLayout(const GameObject& object) {
    bool anyIgnorer = false;
    for (const auto& component : object.components()) {
        const auto* ignorer = ComponentCast<ILayoutIgnorer>(component.get());
        if (!ignorer) continue;
        if (!ignorer->ignoreLayout()) return false;
        anyIgnorer = true;
    }
    return anyIgnorer;
}

}  // namespace

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::OnEnable() {
    // Forces a rebuild even if the inputs equal those remembered from before the group was
    // disabled. The coroutine adds a check at the end of the frame, for a group enabled too late
    // for this frame's LateUpdate.
    m_dirty = true;
    StartCoroutine(RebuildAtEndOfFrame());
}

void LayoutGroup::LateUpdate() { RebuildIfChanged(); }

Routine LayoutGroup::RebuildAtEndOfFrame() {
    co_await WaitForEndOfFrame();
    RebuildIfChanged();
}

void LayoutGroup::RebuildIfChanged() {
    CollectInputs(m_scratch);
    if (!m_dirty && m_scratch == m_inputs) return;
    // Start at the topmost group above, so this group's own size is settled first.
    RectTransform* root = rectTransform();
    if (!root) return;
    for (const Transform* node = transform().parent(); node; node = node->parent()) {
        const auto* group = FindComponent<LayoutGroup>(node->gameObject());
        auto* rect = FindComponent<RectTransform>(node->gameObject());
        // The chain must be unbroken: a parent without an active group or a rectangle ends the
        // climb, even if another group sits further up.
        if (!group || !group->isActiveAndEnabled() || !rect) break;
        root = rect;
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

void LayoutGroup::RememberInputs() {
    CollectInputs(m_inputs);
    m_dirty = false;
}

// The order of the numbers is part of the comparison, so reordering children counts as a change
// through their ids. Child positions are not recorded, so moving a child does not by itself cause
// a rebuild.
void LayoutGroup::CollectInputs(std::vector<double>& inputs) const {
    inputs.clear();
    const RectTransform* own = rectTransform();
    const Rect ownRect = own ? own->rect() : Rect{};
    inputs.insert(inputs.end(), {ownRect.width, ownRect.height});
    inputs.insert(inputs.end(), {static_cast<double>(padding.left), static_cast<double>(padding.right),
                                 static_cast<double>(padding.top), static_cast<double>(padding.bottom),
                                 static_cast<double>(childAlignment)});
    AppendSettings(inputs);
    for (const Transform* child : transform().children()) {
        const GameObject& object = child->gameObject();
        inputs.push_back(object.GetInstanceID());
        inputs.push_back(object.activeInHierarchy() ? 1.0 : 0.0);
        inputs.push_back(LeftOutOfLayout(object) ? 1.0 : 0.0);
        const auto* rect = FindComponent<RectTransform>(object);
        if (!rect) continue;
        // Sized against the group's own rectangle, so a child that stretches with its parent is
        // recorded at its resulting size.
        const Rect size = rect->RectForParentSize({ownRect.width, ownRect.height});
        inputs.insert(inputs.end(), {size.width, size.height, rect->pivot().x, rect->pivot().y});
        for (int axis = 0; axis < 2; ++axis) {
            const LayoutUtility::LayoutSizes sizes = LayoutUtility::GetLayoutSizes(*rect, axis);
            inputs.insert(inputs.end(), {sizes.min, sizes.preferred, sizes.flexible});
        }
    }
}

RectTransform* LayoutGroup::rectTransform() const { return FindComponent<RectTransform>(gameObject()); }

// Rebuilds the child list that the other passes use, so an override has to call this before it
// reads rectChildren(). Inactive children, those left out and those without a rectangle get no
// slot.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_rectChildren.clear();
    for (const Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        auto* rect = FindComponent<RectTransform>(object);
        if (!rect || !object.activeInHierarchy() || LeftOutOfLayout(object)) continue;
        m_rectChildren.push_back(rect);
    }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int alignment = static_cast<int>(childAlignment);
    // The alignment value counts through a 3 by 3 table row by row: 5 gives 5 % 3 = 2, so 1.0
    // across, and 5 / 3 = 1, so 0.5 down.
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* own = rectTransform();
    const float available = own ? (axis == 0 ? own->rect().width : own->rect().height) : 0.0f;
    const float paddingSum = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float surplus = available - (requiredSpaceWithoutPadding + paddingSum);
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    // With a width of 300, padding of 10 left and 20 right and 150 required, the surplus is 120,
    // and centring starts at 10 + 60 = 70. If the content is too large the surplus is negative,
    // and any alignment but 0 moves the start back before the padding.
    return start + surplus * GetAlignmentOnAxis(axis);
}

// The derived groups pass totals that already include the padding, and code reading them back has
// to allow for that.
void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_totalMin[axis] = totalMin;
    m_totalPreferred[axis] = totalPreferred;
    m_totalFlexible[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // Positions are insets from the left or top edge, so they grow rightward and downward on both
    // axes.
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // Passes the current size back in, so the child moves without being resized.
    const float size = axis == 0 ? child.rect().width : child.rect().height;
    SetChildAlongAxis(child, axis, position, size);
}

}  // namespace engine::ui
