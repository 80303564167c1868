#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/rect.h"
#include "engine/ui/driven_rect_transform_tracker.h"

namespace engine::ui {

enum class RectEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
enum class RectAxis { Horizontal = 0, Vertical = 1 };

// The rectangle of a UI element, laid out in its parent's rectangle.
//
// The anchors (0..1 of the parent's rectangle) mark where the element's corners follow the
// parent; the size is the anchors' span plus sizeDelta; the pivot (0..1 of the element's own
// rectangle) is the point that sits at anchoredPosition from the anchors' reference point. The
// element's Transform carries the result: its local x and y are the pivot's place in the parent's
// local space, so rotation, scale and world corners come from the Transform as for any object.
//
// The two stay in step both ways: a change of the rectangle (or of the parent's) moves the
// Transform, and a move of the Transform from outside (game code, SetParent keeping the world
// pose) becomes the new anchoredPosition the next time the rectangle is read. A reparenting that
// keeps the local values keeps anchoredPosition instead.
class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    void Awake() override;

    const glm::vec2& anchorMin() const { return m_anchorMin; }
    const glm::vec2& anchorMax() const { return m_anchorMax; }
    const glm::vec2& pivot() const { return m_pivot; }
    const glm::vec2& sizeDelta() const { return m_sizeDelta; }
    glm::vec2 anchoredPosition() const;
    // Lower-left and upper-right corners relative to the anchors.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;

    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 sizeDelta);
    void SetAnchoredPosition(glm::vec2 position);
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);
    // Makes the size along the axis `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the element to one edge of the parent, `inset` from it, `size` long across it.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The rectangle in the element's own local space (the pivot at the origin).
    Rect rect() const;
    // The same for a parent rectangle of the given size (for walks down a tree).
    Rect RectForParentSize(glm::vec2 parentSize) const;
    // Corners from the lower left, clockwise: lower left, upper left, upper right, lower right.
    void GetLocalCorners(std::array<glm::vec3, 4>& corners) const;
    void GetWorldCorners(std::array<glm::vec3, 4>& corners) const;

    // The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;

    // The component that sets parts of this rectangle by itself, and those parts (see
    // DrivenRectTransformTracker, which keeps them).
    const Object* drivenByObject() const { return m_drivenBy; }
    DrivenTransformProperties drivenProperties() const { return m_drivenProperties; }
    void SetDriven(const Object* driver, DrivenTransformProperties properties) {
        m_drivenBy = driver;
        m_drivenProperties = properties;
    }

    // Brings the Transforms of this element and of its ancestors in line with their rectangles.
    void SyncWithAncestors() const;
    // The same for this element and every RectTransform below it.
    void SyncTree() const;

private:
    Rect ParentRectangle() const;
    glm::vec2 AnchorReference(const Rect& parent) const;
    void SyncWith(const Rect& parent) const;
    void SyncTreeWith(const Rect& parent) const;
    template <class Change>
    void ChangeGeometry(Change&& change);

    glm::vec2 m_anchorMin{0.5f, 0.5f};
    glm::vec2 m_anchorMax{0.5f, 0.5f};
    glm::vec2 m_pivot{0.5f, 0.5f};
    glm::vec2 m_sizeDelta{100.0f, 100.0f};
    mutable glm::vec2 m_anchoredPosition{0.0f};
    const Object* m_drivenBy = nullptr;
    DrivenTransformProperties m_drivenProperties = DrivenTransformProperties::None;

    // What the last sync wrote to the Transform, to tell outside moves from rectangle changes.
    mutable bool m_synced = false;
    mutable glm::vec2 m_writtenLocal{0.0f};
    mutable glm::vec2 m_writtenReference{0.0f};
    mutable glm::vec2 m_writtenAnchored{0.0f};
};

}  // namespace engine::ui
