#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/canvas_raycast_filter.h"

namespace engine::ui {

// Clips the elements below it to the rectangle of the graphic on its own object: headless
// nothing is drawn, but the pointer only reaches them inside that rectangle. Without a graphic
// on its object the mask does nothing.
class Mask : public Component, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(Mask)
public:
    static void Describe(TypeBuilder<Mask>& type);

    bool MaskEnabled() const;
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;

    // Whether the masking graphic itself is drawn.
    bool showMaskGraphic = true;
};

}  // namespace engine::ui
