#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/canvas_raycast_filter.h"

namespace engine::ui {

// Settings shared by a subtree of UI elements: its alpha, whether its selectables take input
// and whether its graphics stop the pointer. A group counts together with the enabled groups
// above it, unless it ignores them.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(CanvasGroup)
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;

    // Whether the enabled groups on `object` and above it let its selectables take input.
    static bool AllowsInteraction(const GameObject& object);

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine::ui
