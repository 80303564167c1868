#pragma once

#include <glm/vec2.hpp>

namespace engine::ui {

// A component that can stop pointer hits on the graphics at and below its object.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint) const = 0;
};

}  // namespace engine::ui
