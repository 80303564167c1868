#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/event_list.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine::ui {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

// A view (the viewport, else its own rectangle) onto a larger content rectangle that the pointer
// drags and the wheel scrolls. Released, the content glides on with its velocity, which decays by
// decelerationRate per second; pulled past an edge it springs back (elastic) or stops there
// (clamped). The movement runs in LateUpdate on unscaled time, so it goes on while the game is
// paused. onValueChanged gets the normalised position whenever the content or the view moved.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    static void Describe(TypeBuilder<ScrollRect>& type);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // 0 at the left / bottom end, 1 at the right / top end; beyond while pulled past an end.
    glm::vec2 normalizedPosition() const;
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPositionOnAxis(position, 0); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPositionOnAxis(position, 1); }
    // Content units per second.
    glm::vec2 velocity() const { return m_velocity; }
    void SetVelocity(glm::vec2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = glm::vec2(0.0f); }
    bool dragging() const { return m_dragging; }
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the spring back takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the velocity left after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    EventList<glm::vec2> onValueChanged;

private:
    struct Box {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 size() const { return max - min; }
        friend bool operator==(const Box&, const Box&) = default;
    };

    void UpdateBounds();
    void ComputeBounds(Box& view, Box& contentBox) const;
    Box ContentBounds() const;
    // How far the content must move to be back within the view after moving by `delta`.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    float NormalizedOnAxis(int axis) const;
    bool Active() const;
    void UpdatePrevData();

    Box m_viewBounds;
    Box m_contentBounds;
    glm::vec2 m_velocity{0.0f};
    bool m_dragging = false;
    glm::vec2 m_pointerStartLocalCursor{0.0f};
    glm::vec2 m_contentStartPosition{0.0f};
    glm::vec2 m_prevPosition{0.0f};
    Box m_prevViewBounds;
    Box m_prevContentBounds;
};

}  // namespace engine::ui
