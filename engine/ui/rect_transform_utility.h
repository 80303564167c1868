#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine::ui {

class RectTransform;

// Screen points and UI rectangles. Screen-space canvases lay their elements out in screen pixels
// (x right, y up, origin at the lower left), so a screen point is a world point at z = 0 seen
// straight along +z; a rotated element is hit where that line meets its plane.
namespace RectTransformUtility {

// False when the element's plane is edge-on to the screen.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, glm::vec2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint);
glm::vec2 WorldToScreenPoint(const glm::vec3& worldPoint);
// The screen point at the centre of the element's rectangle (where a test taps a button).
glm::vec2 ScreenCenter(const RectTransform& rect);

}  // namespace RectTransformUtility
}  // namespace engine::ui
