#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"

namespace engine {

// A sprite shown in the 3D scene at its object's place. Headless it only holds its state.
class SpriteRenderer : public Component {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    // The sprite's resource path; empty shows nothing.
    std::string sprite;
    Color color = Color::white();

    static void Describe(TypeBuilder<SpriteRenderer>& type);
};

}  // namespace engine
