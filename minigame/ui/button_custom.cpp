/*
 * Turns primary-button pointer events into a pressed flag, a swap between two look objects and a
 * click event. Down and up events set the flag, then EvaluateAndTransition derives the state from
 * it and passes that state to DoStateTransition. Clicks take a separate path through Press, which
 * asks only whether the component is active and enabled, not whether the flag is set.
 */
#include "minigame/ui/button_custom.h"

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"

namespace Zorvik::MiniGame {

namespace {
bool Primary(const engine::ui::PointerEventData& eventData) {
    return eventData.button == engine::ui::InputButton::Left;
}
}  // namespace

void ButtonCustom::Describe(engine::TypeBuilder<ButtonCustom>& type) {
    type.Field("m_normal", &ButtonCustom::m_normal)
        .Field("m_pressed", &ButtonCustom::m_pressed)
        .Field("m_OnClick", &ButtonCustom::m_OnClick);
}

void ButtonCustom::SetLooks(engine::GameObject* const normal, engine::GameObject* const pressed) {
    m_normal = normal;
    m_pressed = pressed;
}

void ButtonCustom::OnEnable() { m_CurrentSelectionState = SelectionState::Normal; }

void ButtonCustom::OnDisable() { InstantClearState(); }

void ButtonCustom::InstantClearState() {
    isPointerDown = false;
    DoStateTransition(SelectionState::Normal, true);
}

ButtonCustom::SelectionState ButtonCustom::ComputedState() const {
    return isPointerDown ? SelectionState::Pressed : SelectionState::Normal;
}

void ButtonCustom::UpdateSelectionState() {
    if (isActiveAndEnabled()) m_CurrentSelectionState = ComputedState();
}

void ButtonCustom::EvaluateAndTransition() {
    if (!isActiveAndEnabled()) return;
    // The state has to be recomputed first, because the transition below draws whatever
    // m_CurrentSelectionState holds.
    UpdateSelectionState();
    DoStateTransition(m_CurrentSelectionState, false);
}

void ButtonCustom::DoStateTransition(const SelectionState state, bool /*instant*/) {
    if (!gameObject().activeInHierarchy() || !m_normal) return;
    // Without a pressed look this stays false even in the Pressed state, so the normal look
    // remains on and the button does not vanish while held.
    const bool pressed = state == SelectionState::Pressed && m_pressed;
    m_normal->SetActive(!pressed);
    if (m_pressed) m_pressed->SetActive(pressed);
}

void ButtonCustom::OnPointerDown(engine::ui::PointerEventData& eventData) {
    if (!Primary(eventData)) return;
    // The flag is recorded even when the component is inactive or disabled; only the state and the
    // looks are then left as they are.
    isPointerDown = true;
    EvaluateAndTransition();
}

void ButtonCustom::OnPointerUp(engine::ui::PointerEventData& eventData) {
    if (!Primary(eventData)) return;
    isPointerDown = false;
    EvaluateAndTransition();
}

void ButtonCustom::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (Primary(eventData)) Press();
}

void ButtonCustom::Press() {
    if (isActiveAndEnabled()) m_OnClick.Invoke();
}

void ButtonCustom::Select() {
    engine::ui::EventSystem* const events = engine::ui::EventSystem::current();
    // A selection already in progress is left alone rather than interrupted by a nested one.
    if (events && !events->alreadySelecting()) events->SetSelectedGameObject(&gameObject());
}

}  // namespace Zorvik::MiniGame
