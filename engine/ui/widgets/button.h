#pragma once

#include "engine/ui/event_list.h"
#include "engine/ui/widgets/selectable.h"

namespace engine::ui {

// Runs onClick when clicked with the left button (or submitted) while it takes input.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_COMPONENT(Button)
public:
    static void Describe(TypeBuilder<Button>& type);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    EventList<> onClick;

private:
    void Press();
};

}  // namespace engine::ui
