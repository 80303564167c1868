#include "engine/ui/widgets/button.h"

#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

void Button::Describe(TypeBuilder<Button>& type) { type.Base<Selectable>().Field("onClick", &Button::onClick); }

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Press();
}

void Button::OnSubmit(BaseEventData& /*eventData*/) { Press(); }

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine::ui
