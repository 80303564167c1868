#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/ui/rect_geometry.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui::RectTransformUtility {

namespace {
constexpr float kEdgeOn = 1e-6f;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, glm::vec2& localPoint) {
    rect.SyncWithAncestors();
    const Transform& transform = rect.transform();
    const glm::vec3 normal = transform.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    if (std::abs(normal.z) < kEdgeOn) return false;
    const glm::vec3 origin(screenPoint, 0.0f);
    const float along = glm::dot(normal, transform.position() - origin) / normal.z;
    const glm::vec3 hit = origin + glm::vec3(0.0f, 0.0f, along);
    localPoint = glm::vec2(transform.InverseTransformPoint(hit));
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && RectContains(rect.rect(), local);
}

glm::vec2 WorldToScreenPoint(const glm::vec3& worldPoint) { return glm::vec2(worldPoint); }

glm::vec2 ScreenCenter(const RectTransform& rect) {
    rect.SyncWithAncestors();
    return WorldToScreenPoint(rect.transform().TransformPoint(glm::vec3(RectCenter(rect.rect()), 0.0f)));
}

}  // namespace engine::ui::RectTransformUtility
