#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine::ui {

class BaseRaycaster;

// One object under the pointer, with what orders it against the others (see EventSystem).
struct RaycastResult {
    Ref<GameObject> gameObject;
    const BaseRaycaster* module = nullptr;
    float distance = 0.0f;
    int index = 0;
    // Draw order within its canvas: higher is drawn later, on top.
    int depth = 0;
    int sortingOrder = 0;
    int sortOrderPriority = 0;
    int renderOrderPriority = 0;
    glm::vec3 worldPosition{0.0f};
    glm::vec2 screenPosition{0.0f};

    bool isValid() const { return module != nullptr && gameObject; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine::ui
