#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine::ui {

class Graphic;

// Base of the controls the pointer and the selection act on. A press with the left button
// selects it (when it takes input); it tracks whether the pointer is inside and down. It takes
// input while `interactable` is set and no canvas group above it says otherwise. Keyboard
// navigation between selectables is not built: move events reach it and do nothing.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
    ENGINE_COMPONENT(Selectable)
public:
    static void Describe(TypeBuilder<Selectable>& type);

    void OnDisable() override;

    bool IsInteractable() const;
    bool isPointerInside() const { return m_pointerInside; }
    bool isPointerDown() const { return m_pointerDown; }
    bool hasSelection() const { return m_hasSelection; }
    // Selects this object in the current event system.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    bool interactable = true;
    // The graphic that shows the control's state (drawing only).
    Ref<Graphic> targetGraphic;

private:
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_hasSelection = false;
};

}  // namespace engine::ui
