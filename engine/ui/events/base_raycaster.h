#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/events/raycast_result.h"

namespace engine::ui {

class PointerEventData;

// Finds what lies under a pointer for the event system. Every enabled raycaster takes part.
class BaseRaycaster : public Component {
    ENGINE_COMPONENT(BaseRaycaster)
public:
    void OnEnable() override;
    void OnDisable() override;

    // Appends the objects under the pointer, top first.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // Raycasters with higher priorities come first (overlay canvases above everything else).
    virtual int sortOrderPriority() const;
    virtual int renderOrderPriority() const;

    // The enabled raycasters, in the order they were enabled.
    static std::span<BaseRaycaster* const> all();
};

}  // namespace engine::ui
