#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"

namespace engine {
class Material;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// A visible UI element: a colour over its rectangle. Headless nothing is drawn; what matters is
// the state and the pointer: a graphic with raycastTarget set (the pointer-hit flag) catches
// pointer events over its rectangle, in draw order, unless a filter (a canvas group, a mask) at
// or above it, up to its canvas, stops them (see GraphicRaycaster).
class Graphic : public Component {
    ENGINE_COMPONENT(Graphic)
public:
    static void Describe(TypeBuilder<Graphic>& type);

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above the object.
    Canvas* canvas() const;

    Color color = Color::white();
    bool raycastTarget = true;
    // The material's name; empty for the default UI material.
    std::string material;
    // A material of the graphic's own, whose float "_GrayscaleAmount" (0 colour .. 1 grey)
    // the window draws with; null for none.
    std::shared_ptr<Material> materialInstance;
};

}  // namespace engine::ui
