/*
 * Holds size requests that are set from outside and handed to the layout as they are. Nothing is
 * computed or checked: the getters return the last value stored. The setters notify nobody, so a
 * change shows only when a layout next reads the values.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine::ui {

// Overrides the sizes a layout group gives its object, or takes the object out of the layout.
// Sizes below 0 are not set.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_COMPONENT(LayoutElement)
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    // Both passes are empty because the sizes do not depend on children or content.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return m_minWidth; }
    float preferredWidth() const override { return m_preferredWidth; }
    float flexibleWidth() const override { return m_flexibleWidth; }
    float minHeight() const override { return m_minHeight; }
    float preferredHeight() const override { return m_preferredHeight; }
    float flexibleHeight() const override { return m_flexibleHeight; }
    int layoutPriority() const override { return m_layoutPriority; }
    bool ignoreLayout() const override { return m_ignoreLayout; }

    // The parent group reads this flag through LeftOutOfLayout; another ignorer on the same object
    // that answers false still keeps the object in the layout.
    void SetIgnoreLayout(bool ignore) { m_ignoreLayout = ignore; }
    void SetMinWidth(float size) { m_minWidth = size; }
    void SetMinHeight(float size) { m_minHeight = size; }
    void SetPreferredWidth(float size) { m_preferredWidth = size; }
    void SetPreferredHeight(float size) { m_preferredHeight = size; }
    // A weight, not a length: in a row, weights 1 and 3 split 80 spare units into 20 and 60.
    void SetFlexibleWidth(float weight) { m_flexibleWidth = weight; }
    void SetFlexibleHeight(float weight) { m_flexibleHeight = weight; }
    void SetLayoutPriority(int priority) { m_layoutPriority = priority; }

private:
    bool m_ignoreLayout = false;
    // The sizes start out unset; 0 would be a real request.
    float m_minWidth = -1.0f;
    float m_minHeight = -1.0f;
    float m_preferredWidth = -1.0f;
    float m_preferredHeight = -1.0f;
    float m_flexibleWidth = -1.0f;
    float m_flexibleHeight = -1.0f;
    int m_layoutPriority = 1;
};

}  // namespace engine::ui
