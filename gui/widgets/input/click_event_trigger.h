#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/event_list.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/events/pointer_event_data.h"
#include "foundation/events/callback.h"

// Turns a UI click on its object into calls: first the editor-bound event list with the
// pointer's data, then the code callback with the clicked object. Either may be empty.
class ClickEventTrigger : public engine::Component, public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT(ClickEventTrigger)
public:
    static void Describe(engine::TypeBuilder<ClickEventTrigger>& type);

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    engine::ui::EventList<engine::ui::PointerEventData&> triggerEvent;
    std::optional<Callback<engine::GameObject*>> callback;
};
