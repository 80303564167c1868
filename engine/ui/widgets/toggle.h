#pragma once

#include "engine/ui/event_list.h"
#include "engine/ui/widgets/selectable.h"

namespace engine::ui {

// A switch that flips on click or submit while it takes input; onValueChanged gets the new state.
// Its graphic (a check mark) is drawn only while it is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_COMPONENT(Toggle)
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool isOn() const { return m_isOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void Start() override;

    EventList<bool> onValueChanged;
    Ref<Graphic> graphic;

private:
    void Flip();
    void ShowState() const;

    bool m_isOn = true;
};

}  // namespace engine::ui
