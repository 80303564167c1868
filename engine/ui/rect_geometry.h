#pragma once

#include <glm/vec2.hpp>

#include "engine/math/rect.h"

// Corners, size and containment of a Rect (lower-left corner plus size).
namespace engine::ui {

inline glm::vec2 RectMin(const Rect& rect) { return {rect.x, rect.y}; }
inline glm::vec2 RectSize(const Rect& rect) { return {rect.width, rect.height}; }
inline glm::vec2 RectMax(const Rect& rect) { return RectMin(rect) + RectSize(rect); }
inline glm::vec2 RectCenter(const Rect& rect) { return RectMin(rect) + RectSize(rect) * 0.5f; }

// Edges included.
inline bool RectContains(const Rect& rect, glm::vec2 point) {
    const glm::vec2 min = RectMin(rect);
    const glm::vec2 max = RectMax(rect);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

}  // namespace engine::ui
