#include "engine/ui/widgets/toggle.h"

#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>().Field("isOn", &Toggle::m_isOn).Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetIsOn(bool on) {
    if (on == m_isOn) return;
    m_isOn = on;
    onValueChanged.Invoke(m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData& /*eventData*/) { Flip(); }

void Toggle::Flip() {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!m_isOn);
}

}  // namespace engine::ui
