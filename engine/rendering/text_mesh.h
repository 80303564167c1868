#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"

namespace engine {

// A text drawn in the 3D scene at its object's place. Headless it only holds its state.
class TextMesh : public Component {
    ENGINE_COMPONENT(TextMesh)
public:
    enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    enum class Alignment { Left, Center, Right };

    std::string text;
    int fontSize = 0;  // 0: the font's own size
    float characterSize = 1.0f;
    Anchor anchor = Anchor::UpperLeft;
    Alignment alignment = Alignment::Left;
    Color color = Color::white();

    static void Describe(TypeBuilder<TextMesh>& type);
};

}  // namespace engine
