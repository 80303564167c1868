/*
 * Keeps an on/off state, flipped by a left click or a submit, and enables the mark graphic to
 * match it.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::m_isOn)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("graphic", &Toggle::graphic);
}

void Toggle::Start() {
    Selectable::Start();
    // The state may have been loaded without a setter, so the graphic is matched to it here.
    ShowState();
}

void Toggle::SetIsOn(bool on) {
    // Also ends the loop when a listener sets the same state again.
    if (on == m_isOn) return;
    m_isOn = on;
    ShowState();
    onValueChanged.Invoke(m_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_isOn = on;
    ShowState();
}

void Toggle::ShowState() const {
    if (Graphic* const mark = graphic.Get()) mark->SetEnabled(m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData& /*eventData*/) { Flip(); }

// Only user input is checked here; SetIsOn also works on a disabled toggle.
void Toggle::Flip() {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!m_isOn);
}

}  // namespace engine::ui
