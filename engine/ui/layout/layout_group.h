#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/layout/rect_offset.h"
#include "engine/ui/text_options.h"

namespace engine::ui {

class RectTransform;

// Base of the components that lay out the children of their object. The children laid out are
// the active ones with a RectTransform, except those whose layout ignorers all ask to be left out.
//
// A group rebuilds its layout (from the topmost group above it, so sizes flow down) at the end of
// the frame it is enabled in, and in any later LateUpdate where its inputs changed: its own size
// or settings, the set, order or activity of its children, or their sizes and layout elements.
// Moving a child by hand holds until one of those changes. SetDirty forces the next rebuild.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
    ENGINE_COMPONENT(LayoutGroup)
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    void OnEnable() override;
    void LateUpdate() override;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    float minWidth() const override { return m_totalMin.x; }
    float preferredWidth() const override { return m_totalPreferred.x; }
    float flexibleWidth() const override { return m_totalFlexible.x; }
    float minHeight() const override { return m_totalMin.y; }
    float preferredHeight() const override { return m_totalPreferred.y; }
    float flexibleHeight() const override { return m_totalFlexible.y; }
    int layoutPriority() const override { return 0; }

    void SetDirty() { m_dirty = true; }
    // Notes the inputs the layout was just built from (the rebuilder calls it).
    void RememberInputs();
    RectTransform* rectTransform() const;
    // The children laid out, as of the last horizontal input pass.
    const std::vector<RectTransform*>& rectChildren() const { return m_rectChildren; }

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    // Fraction of the free space before the children along an axis (0 left/top .. 1 right/bottom).
    float GetAlignmentOnAxis(int axis) const;
    // Where children needing `requiredSpaceWithoutPadding` along the axis start, from the left or top.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return m_totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_totalFlexible[axis]; }
    // Puts the child `position` from the parent's left (axis 0) or top (axis 1) edge, with the
    // given size along the axis, or with its own size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    // The subclass's settings, for change detection.
    virtual void AppendSettings(std::vector<double>& inputs) const = 0;

private:
    void CollectInputs(std::vector<double>& inputs) const;
    void RebuildIfChanged();
    Routine RebuildAtEndOfFrame();

    std::vector<RectTransform*> m_rectChildren;
    glm::vec2 m_totalMin{0.0f};
    glm::vec2 m_totalPreferred{0.0f};
    glm::vec2 m_totalFlexible{0.0f};
    bool m_dirty = true;
    std::vector<double> m_inputs;
    std::vector<double> m_scratch;
};

}  // namespace engine::ui
