#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/events/event_interfaces.h"
#include "foundation/events/callback.h"

// Logs the UI clicks on its object, for trying out clicks on 3D objects.
class Clickable3D : public engine::Component, public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT(Clickable3D)
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    // Kept for the editor; a click does not call it.
    std::optional<Callback<engine::GameObject*>> callback;
};
