#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/event_list.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

// A horizontal list of items, one "screen" each, that comes to rest with one item centred. The
// items are the children of m_content, laid out m_itemSpacing apart from x = 0; the content
// glides to -index x m_itemSpacing. A drag moves the content; its end picks the nearest item (or
// the next one for a quick flick). Every glide that ends raises onSelectionChangeEnd with the
// item it settled on.
class HorizontalScrollSnap : public engine::Component,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(HorizontalScrollSnap)
public:
    static void Describe(engine::TypeBuilder<HorizontalScrollSnap>& type);

    void Awake() override;
    void Update() override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

    // Puts the object last under the content at its slot.
    void AddChild(engine::GameObject* item);
    // Takes the item at index out of the content (no longer a child) and returns it; null for an
    // index outside the list. The items after it move up one slot.
    engine::GameObject* RemoveChild(int index);
    // Glides to the item (clamped to the list).
    void GoToScreen(int index);
    // Jumps to the item at once and raises the settle notification.
    void ForceGoToScreen(int index);

    // The items in slot order.
    std::vector<engine::GameObject*> ChildObjects() const;
    int itemCount() const;
    int currentPage() const { return m_currentPage; }
    bool isMoving() const { return m_moving; }
    float transitionSpeed() const { return m_transitionSpeed; }
    void SetTransitionSpeed(float speed) { m_transitionSpeed = speed; }

    engine::ui::EventList<int> onSelectionChangeEnd;

private:
    engine::Transform* Content() const;
    float TargetX(int index) const;
    int Clamped(int index) const;
    void LayOut() const;
    void Settle();

    engine::Ref<engine::ui::RectTransform> m_content;
    float m_itemSpacing = 300.0f;
    // Share of the remaining distance covered per second (times the frame time, at most all).
    float m_transitionSpeed = 8.0f;
    // A drag shorter than this (in content units) with no flick keeps the item.
    float m_flickDistance = 60.0f;
    int m_currentPage = 0;
    bool m_moving = false;
    float m_dragStartX = 0.0f;
};
