#include "engine/ui/rect_transform.h"

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/rect_geometry.h"

namespace engine::ui {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::m_anchorMin)
        .Field("anchorMax", &RectTransform::m_anchorMax)
        .Field("pivot", &RectTransform::m_pivot)
        .Field("sizeDelta", &RectTransform::m_sizeDelta)
        .Field("anchoredPosition", &RectTransform::m_anchoredPosition);
}

void RectTransform::Awake() { SyncWith(ParentRectangle()); }

// ---- Reading --------------------------------------------------------------------------------

glm::vec2 RectTransform::anchoredPosition() const {
    SyncWith(ParentRectangle());
    return m_anchoredPosition;
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - m_sizeDelta * m_pivot; }

glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + m_sizeDelta * (glm::vec2(1.0f) - m_pivot); }

Rect RectTransform::rect() const { return RectForParentSize(RectSize(ParentRectangle())); }

void RectTransform::GetLocalCorners(std::array<glm::vec3, 4>& corners) const {
    const Rect local = rect();
    const glm::vec2 min = RectMin(local);
    const glm::vec2 max = RectMax(local);
    corners = {glm::vec3(min.x, min.y, 0.0f), glm::vec3(min.x, max.y, 0.0f), glm::vec3(max.x, max.y, 0.0f),
               glm::vec3(max.x, min.y, 0.0f)};
}

void RectTransform::GetWorldCorners(std::array<glm::vec3, 4>& corners) const {
    SyncWithAncestors();
    GetLocalCorners(corners);
    for (glm::vec3& corner : corners) corner = transform().TransformPoint(corner);
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? FindComponent<RectTransform>(parent->gameObject()) : nullptr;
}

// ---- Changing -------------------------------------------------------------------------------

template <class Change>
void RectTransform::ChangeGeometry(Change&& change) {
    // Outside moves are taken in under the old geometry, then everything below follows the new one.
    SyncTree();
    change();
    SyncTree();
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    if (anchor != m_anchorMin) ChangeGeometry([&] { m_anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    if (anchor != m_anchorMax) ChangeGeometry([&] { m_anchorMax = anchor; });
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    if (pivot != m_pivot) ChangeGeometry([&] { m_pivot = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    if (sizeDelta != m_sizeDelta) ChangeGeometry([&] { m_sizeDelta = sizeDelta; });
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    const Rect parent = ParentRectangle();
    SyncWith(parent);
    m_anchoredPosition = position;
    SyncWith(parent);
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - offsetMin();
    if (change == glm::vec2(0.0f)) return;
    ChangeGeometry([&] {
        m_sizeDelta -= change;
        m_anchoredPosition += change * (glm::vec2(1.0f) - m_pivot);
    });
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - offsetMax();
    if (change == glm::vec2(0.0f)) return;
    ChangeGeometry([&] {
        m_sizeDelta += change;
        m_anchoredPosition += change * m_pivot;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const auto i = static_cast<glm::length_t>(axis);
    const glm::vec2 parentSize = RectSize(ParentRectangle());
    glm::vec2 sizeDelta = m_sizeDelta;
    sizeDelta[i] = size - parentSize[i] * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const glm::length_t axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool farEdge = edge == RectEdge::Top || edge == RectEdge::Right;
    ChangeGeometry([&] {
        const float anchor = farEdge ? 1.0f : 0.0f;
        m_anchorMin[axis] = anchor;
        m_anchorMax[axis] = anchor;
        m_sizeDelta[axis] = size;
        m_anchoredPosition[axis] = farEdge ? -inset - size * (1.0f - m_pivot[axis]) : inset + size * m_pivot[axis];
    });
}

// ---- Keeping the Transform in step ----------------------------------------------------------

Rect RectTransform::ParentRectangle() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect{};
}

Rect RectTransform::RectForParentSize(glm::vec2 parentSize) const {
    const glm::vec2 size = parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    const glm::vec2 min = -m_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
    const glm::vec2 anchor = glm::mix(m_anchorMin, m_anchorMax, m_pivot);
    return RectMin(parent) + anchor * RectSize(parent);
}

void RectTransform::SyncWith(const Rect& parent) const {
    Transform& own = transform();
    const glm::vec3 local = own.localPosition();
    const glm::vec2 current(local);
    const glm::vec2 reference = AnchorReference(parent);
    if (m_synced && current != m_writtenLocal) {
        m_anchoredPosition = current - reference;
    } else if (!m_synced || reference != m_writtenReference || m_anchoredPosition != m_writtenAnchored) {
        const glm::vec2 placed = reference + m_anchoredPosition;
        own.SetLocalPosition(glm::vec3(placed, local.z));
    }
    m_synced = true;
    m_writtenLocal = glm::vec2(own.localPosition());
    m_writtenReference = reference;
    m_writtenAnchored = m_anchoredPosition;
}

void RectTransform::SyncWithAncestors() const {
    if (const RectTransform* parent = parentRect()) parent->SyncWithAncestors();
    SyncWith(ParentRectangle());
}

void RectTransform::SyncTree() const { SyncTreeWith(ParentRectangle()); }

void RectTransform::SyncTreeWith(const Rect& parent) const {
    SyncWith(parent);
    const Rect own = RectForParentSize(RectSize(parent));
    for (const Transform* child : transform().children()) {
        if (const auto* rect = FindComponent<RectTransform>(child->gameObject())) rect->SyncTreeWith(own);
    }
}

}  // namespace engine::ui
