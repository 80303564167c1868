#include "engine/ui/widgets/scroll_rect.h"

#include <array>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_geometry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

namespace {

// How far content pulled `overStretching` past an edge really moves: less and less the further.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

}  // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

void ScrollRect::OnEnable() {
    UpdateBounds();
    UpdatePrevData();
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = glm::vec2(0.0f);
}

RectTransform* ScrollRect::viewRect() const { return viewport ? viewport.Get() : GetComponent<RectTransform>(); }

bool ScrollRect::Active() const { return isActiveAndEnabled() && content; }

// ---- Bounds, in the view's local space ------------------------------------------------------

ScrollRect::Box ScrollRect::ContentBounds() const {
    const RectTransform* view = viewRect();
    std::array<glm::vec3, 4> corners;
    content->GetWorldCorners(corners);
    Box box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& corner : corners) {
        const glm::vec2 local(view->transform().InverseTransformPoint(corner));
        box.min = glm::min(box.min, local);
        box.max = glm::max(box.max, local);
    }
    return box;
}

void ScrollRect::ComputeBounds(Box& view, Box& contentBox) const {
    const RectTransform* viewArea = viewRect();
    if (!viewArea) return;
    const Rect area = viewArea->rect();
    view = {RectMin(area), RectMax(area)};
    if (!content) {
        contentBox = Box{};
        return;
    }
    const Box bounds = ContentBounds();
    glm::vec2 size = bounds.size();
    glm::vec2 center = (bounds.min + bounds.max) * 0.5f;
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const glm::vec2 excess = view.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        center[axis] -= excess[axis] * (content->pivot()[axis] - 0.5f);
        size[axis] = view.size()[axis];
    }
    contentBox = {center - size * 0.5f, center + size * 0.5f};
}

void ScrollRect::UpdateBounds() { ComputeBounds(m_viewBounds, m_contentBounds); }

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float minOffset = m_viewBounds.min[axis] - (m_contentBounds.min[axis] + delta[axis]);
        const float maxOffset = m_viewBounds.max[axis] - (m_contentBounds.max[axis] + delta[axis]);
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

// ---- Position -------------------------------------------------------------------------------

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    const glm::vec2 current = content->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Box view;
    Box contentBox;
    ComputeBounds(view, contentBox);
    const float contentSize = contentBox.size()[axis];
    const float viewSize = view.size()[axis];
    if (contentSize <= viewSize) return view.min[axis] > contentBox.min[axis] ? 1.0f : 0.0f;
    return (view.min[axis] - contentBox.min[axis]) / (contentSize - viewSize);
}

glm::vec2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }

float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedPositionOnAxis(position.x, 0);
    SetNormalizedPositionOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    if (!content) return;
    UpdateBounds();
    const float hidden = m_contentBounds.size()[axis] - m_viewBounds.size()[axis];
    const float wantedMin = m_viewBounds.min[axis] - value * hidden;
    glm::vec2 anchored = content->anchoredPosition();
    const float target = anchored[axis] + wantedMin - m_contentBounds.min[axis];
    if (std::abs(anchored[axis] - target) <= 0.01f) return;
    anchored[axis] = target;
    content->SetAnchoredPosition(anchored);
    m_velocity[axis] = 0.0f;
    UpdateBounds();
}

// ---- Pointer --------------------------------------------------------------------------------

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) m_velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !Active()) return;
    UpdateBounds();
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, m_pointerStartLocalCursor)) {
        return;
    }
    m_contentStartPosition = content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) m_dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_dragging || eventData.button != InputButton::Left || !Active()) return;
    glm::vec2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, cursor)) return;
    UpdateBounds();
    glm::vec2 position = m_contentStartPosition + (cursor - m_pointerStartLocalCursor);
    const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], m_viewBounds.size()[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!Active()) return;
    UpdateBounds();
    // Wheel up shows what lies above: the content moves down.
    glm::vec2 delta(eventData.scrollDelta.x, -eventData.scrollDelta.y);
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    glm::vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

// ---- Movement -------------------------------------------------------------------------------

void ScrollRect::LateUpdate() {
    if (!content) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0.0f) {
        const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
        if (!m_dragging && (offset != glm::vec2(0.0f) || m_velocity != glm::vec2(0.0f))) {
            const glm::vec2 anchored = content->anchoredPosition();
            glm::vec2 position = anchored;
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = m_velocity[axis];
                    position[axis] = Mathf::SmoothDamp(anchored[axis], anchored[axis] + offset[axis], speed, elasticity, dt);
                    m_velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
                } else if (inertia) {
                    m_velocity[axis] *= std::pow(decelerationRate, dt);
                    if (std::abs(m_velocity[axis]) < 1.0f) m_velocity[axis] = 0.0f;
                    position[axis] += m_velocity[axis] * dt;
                } else {
                    m_velocity[axis] = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped) position += CalculateOffset(position - anchored);
            SetContentAnchoredPosition(position);
        }
        if (m_dragging && inertia) {
            const glm::vec2 measured = (content->anchoredPosition() - m_prevPosition) / dt;
            m_velocity = glm::mix(m_velocity, measured, Mathf::Clamp01(dt * 10.0f));
        }
    }
    if (m_viewBounds != m_prevViewBounds || m_contentBounds != m_prevContentBounds || content->anchoredPosition() != m_prevPosition) {
        UpdatePrevData();
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    m_prevPosition = content ? content->anchoredPosition() : glm::vec2(0.0f);
    m_prevViewBounds = m_viewBounds;
    m_prevContentBounds = m_contentBounds;
}

}  // namespace engine::ui
