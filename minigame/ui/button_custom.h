/*
 * Declares a clickable component that keeps the raw pointer-down flag apart from the selection
 * state derived from it. The pointer handlers feed the flag and the click event, while Describe
 * registers the two looks and the event by name.
 */
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/event_list.h"
#include "engine/ui/events/event_interfaces.h"

namespace Zorvik::MiniGame {

// A button of two looks (normal and pressed) that answers the primary pointer button only.
class ButtonCustom : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT_NAMED(ButtonCustom, "Zorvik.MiniGame.ButtonCustom")
public:
    // Disabled gets the normal look, since DoStateTransition tests only for Pressed.
    enum class SelectionState : std::int32_t { Normal = 0, Pressed = 1, Disabled = 2 };
    using ButtonClickedEvent = engine::ui::EventList<>;

    static void Describe(engine::TypeBuilder<ButtonCustom>& type);

    // Gives access to the button's own list, so listeners can be added in place; SetOnClick
    // replaces the whole list instead.
    ButtonClickedEvent& onClick() { return m_OnClick; }
    void SetOnClick(const ButtonClickedEvent& event) { m_OnClick = event; }
    SelectionState currentSelectionState() const { return m_CurrentSelectionState; }
    // Reports false for a held button that is inactive or disabled, whatever the flag says.
    bool IsPressed() const { return isPointerDown && isActiveAndEnabled(); }
    // Runs onClick while the button is active.
    void Press();
    // Changes only the stored state, and only while active and enabled; the looks are not touched.
    void UpdateSelectionState();
    void SetLooks(engine::GameObject* normal, engine::GameObject* pressed);

    // This implementation ignores instant, as both looks are switched at once in either case.
    virtual void DoStateTransition(SelectionState state, bool instant);
    virtual void InstantClearState();
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    virtual void Select();
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    SelectionState ComputedState() const;
    void EvaluateAndTransition();

    engine::Ref<engine::GameObject> m_normal;
    engine::Ref<engine::GameObject> m_pressed;
    SelectionState m_CurrentSelectionState = SelectionState::Normal;
    bool isPointerDown = false;
    ButtonClickedEvent m_OnClick;
};

}  // namespace Zorvik::MiniGame
