#pragma once

#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/math/rect.h"

#include "engine/ui/events/base_raycaster.h"

namespace engine::ui {

class Canvas;
class Graphic;

// Finds the graphics of its object's canvas under a screen point: active and enabled graphics
// with the pointer-hit flag set whose rectangle holds the point, topmost (last drawn, in
// hierarchy order) first. Filters on the way down from the canvas stop the pointer for their
// subtree: a canvas group that does not block raycasts (groups above one that ignores its
// parents do not count), a mask whose rectangle misses the point, or any other filter that
// refuses it. Nested canvases are left to their own raycaster. Headless only screen-space
// canvases take part (see Canvas).
class GraphicRaycaster : public BaseRaycaster {
    ENGINE_COMPONENT(GraphicRaycaster)
public:
    static void Describe(TypeBuilder<GraphicRaycaster>& type);

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

    // Skips graphics turned away from the screen.
    bool ignoreReversedGraphics = true;

private:
    // What a walk down the canvas tree carries from a parent to its children.
    struct Walk {
        glm::mat4 toWorld{1.0f};
        Rect parentRect{};
        bool groupBlocked = false;
        bool filterBlocked = false;
    };

    const Canvas* OwnScreenCanvas() const;
    void Collect(const GameObject& object, bool isRoot, Walk walk, glm::vec2 screenPoint, int& drawOrder);

    std::vector<std::pair<const Graphic*, int>> m_hits;
};

}  // namespace engine::ui
