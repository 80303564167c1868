#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

// Sets the scale of the root canvas on its object: a fixed factor, or the factor that fits the
// reference resolution to the screen.
class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler)
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    // The canvas scale for a screen of this size in pixels (1 for a degenerate reference).
    float ScaleFor(glm::vec2 screenSize) const;

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // The factor of ConstantPixelSize.
    float scaleFactor = 1.0f;
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 fits the width, 1 the height, values between blend the two in log space.
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;
};

}  // namespace engine::ui
