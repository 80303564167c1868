/*
 * Turns pointer and selection events into three flags that a derived control can read, and asks
 * the event system for the selection on a left press. The flags follow the events whether or not
 * the control takes input.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable).Field("targetGraphic", &Selectable::targetGraphic);
}

// Clears the flags here so that a control disabled in mid-press does not come back still pressed.
void Selectable::OnDisable() {
    m_pointerInside = false;
    m_pointerDown = false;
    m_hasSelection = false;
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

// Dropped while the event system is already changing the selection, so that a call from a select
// handler starts no nested change.
void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    if (system && !system->alreadySelecting()) system->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (IsInteractable()) {
        if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(&gameObject(), &eventData);
    }
    // Recorded even when not interactable; derived classes check IsInteractable() themselves.
    m_pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) m_pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) { m_pointerInside = true; }

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) { m_pointerInside = false; }

void Selectable::OnSelect(BaseEventData& /*eventData*/) { m_hasSelection = true; }

void Selectable::OnDeselect(BaseEventData& /*eventData*/) { m_hasSelection = false; }

void Selectable::OnMove(AxisEventData& /*eventData*/) {}

}  // namespace engine::ui
