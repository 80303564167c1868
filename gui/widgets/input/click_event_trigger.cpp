#include "gui/widgets/input/click_event_trigger.h"

void ClickEventTrigger::Describe(engine::TypeBuilder<ClickEventTrigger>& type) {
    type.Field("triggerEvent", &ClickEventTrigger::triggerEvent);
}

void ClickEventTrigger::OnPointerClick(engine::ui::PointerEventData& eventData) {
    const engine::Ref<engine::GameObject> self(&gameObject());
    triggerEvent.Invoke(eventData);
    // A listener may have destroyed the object at once.
    if (self && callback) (*callback)(self.Get());
}
