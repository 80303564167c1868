/*
 * Turns a screen point into the list of graphics it hits on this object's canvas. Raycast checks
 * the canvas and the screen bounds, then Collect descends the object tree once, handing matrix,
 * parent rectangle and blocked state down by value while one shared counter numbers the graphics
 * in draw order. Hits gather in m_hits, which is emptied for each cast, and are then sorted by
 * number and appended to the caller's results.
 */
#include "engine/ui/events/graphic_raycaster.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_geometry.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& type) {
    type.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

// Null for a missing, inactive or non-screen canvas alike; Raycast then finds nothing and both
// priorities fall back to the base class.
const Canvas* GraphicRaycaster::OwnScreenCanvas() const {
    const auto* canvas = GetComponent<Canvas>();
    return canvas && canvas->isActiveAndEnabled() && canvas->isScreenSpace() ? canvas : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* canvas = OwnScreenCanvas();
    if (!canvas || canvas->renderMode() != RenderMode::ScreenSpaceOverlay) return BaseRaycaster::sortOrderPriority();
    return canvas->effectiveSortingOrder();
}

int GraphicRaycaster::renderOrderPriority() const {
    const Canvas* canvas = OwnScreenCanvas();
    if (!canvas || canvas->renderMode() != RenderMode::ScreenSpaceOverlay) return BaseRaycaster::renderOrderPriority();
    // Root canvases of one sorting order draw in the order they were made.
    return canvas->rootCanvas()->GetInstanceID();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Canvas* canvas = OwnScreenCanvas();
    const RectTransform* root = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
    if (!root) return;
    const glm::vec2 point = eventData.position;
    if (point.x < 0.0f || point.y < 0.0f || point.x > static_cast<float>(Screen::width()) ||
        point.y > static_cast<float>(Screen::height())) {
        return;
    }
    root->SyncTree();
    m_hits.clear();
    Walk walk;
    // Collect multiplies in the canvas object's own local matrix, so the walk starts from its
    // parent; starting from the canvas's matrix would apply it twice.
    if (const Transform* parent = canvas->transform().parent()) walk.toWorld = parent->localToWorldMatrix();
    if (const RectTransform* parentRect = root->parentRect()) walk.parentRect = parentRect->rect();
    int drawOrder = 0;
    Collect(canvas->gameObject(), true, walk, point, drawOrder);
    // Each graphic has its own depth, so the unstable sort has no ties to shuffle.
    std::sort(m_hits.begin(), m_hits.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    const int sortOrder = sortOrderPriority();
    const int renderOrder = renderOrderPriority();
    for (const auto& [graphic, depth] : m_hits) {
        RaycastResult result;
        result.gameObject = &graphic->gameObject();
        result.module = this;
        // Counts on from hits already in the list: after three earlier entries the first one here
        // gets index 3.
        result.index = static_cast<int>(results.size());
        result.depth = depth;
        result.sortingOrder = canvas->effectiveSortingOrder();
        result.sortOrderPriority = sortOrder;
        result.renderOrderPriority = renderOrder;
        result.screenPosition = point;
        result.worldPosition = glm::vec3(point, 0.0f);
        results.push_back(result);
    }
}

namespace {

glm::mat4 LocalMatrix(const Transform& transform) {
    return glm::translate(glm::mat4(1.0f), transform.localPosition()) * glm::mat4_cast(transform.localRotation()) *
           glm::scale(glm::mat4(1.0f), transform.localScale());
}

// Where the screen point, seen along +z, meets the element's plane, in the element's space.
bool LocalPoint(const glm::mat4& toWorld, glm::vec2 screenPoint, glm::vec2& local) {
    // The third column is the element's z axis, used as the plane's normal. With normal (0, 0, 1),
    // element origin (100, 50, 5) and point (110, 60), `along` is 5 and, without rotation or
    // scale, the local point is (10, 10).
    const glm::vec3 normal(toWorld[2]);
    // A plane seen edge-on has no single meeting point, and the division below would be by nearly
    // zero.
    if (std::abs(normal.z) < 1e-6f) return false;
    const glm::vec3 origin(screenPoint, 0.0f);
    const float along = glm::dot(normal, glm::vec3(toWorld[3]) - origin) / normal.z;
    local = glm::vec2(glm::inverse(toWorld) * glm::vec4(origin.x, origin.y, along, 1.0f));
    return true;
}

}  // namespace

void GraphicRaycaster::Collect(const GameObject& object, bool isRoot, Walk walk, glm::vec2 screenPoint, int& drawOrder) {
    if (!object.activeInHierarchy()) return;
    const Transform& transform = object.transform();
    walk.toWorld = walk.toWorld * LocalMatrix(transform);
    for (const auto& component : object.components()) {
        // Leaves before a draw number is taken, so a nested canvas does not shift the depths of
        // this one. The root is exempt because it carries the canvas being cast.
        if (!isRoot && ComponentCast<Canvas>(component.get()) && component->enabled()) return;
        const auto* filter = ComponentCast<ICanvasRaycastFilter>(component.get());
        if (!filter || !component->enabled()) continue;
        if (const auto* group = ComponentCast<CanvasGroup>(component.get())) {
            // Under a blocked parent, a group that ignores parents and blocks raycasts gives (true
            // && false) || false, so its subtree can be hit again. Filter refusals live in a
            // separate flag that no group can lift.
            walk.groupBlocked = (walk.groupBlocked && !group->ignoreParentGroups) || !group->blocksRaycasts;
        } else if (!walk.filterBlocked && !filter->IsRaycastLocationValid(screenPoint)) {
            walk.filterBlocked = true;
        }
    }
    const RectTransform* rect = FindComponent<RectTransform>(object);
    const Rect own = rect ? rect->RectForParentSize(RectSize(walk.parentRect)) : Rect{};
    if (const auto* graphic = FindComponent<Graphic>(object)) {
        // Taken before the hit tests, so blocked or missed graphics also use up a number and depth
        // keeps following the tree.
        const int depth = drawOrder++;
        const bool facing = !ignoreReversedGraphics || walk.toWorld[2].z > 0.0f;
        glm::vec2 local;
        // A blocked graphic is only left out of the hits; the walk goes on, since a group further
        // down may lift the block.
        if (!walk.groupBlocked && !walk.filterBlocked && graphic->enabled() && graphic->raycastTarget && rect && facing &&
            LocalPoint(walk.toWorld, screenPoint, local) && RectContains(own, local)) {
            m_hits.emplace_back(graphic, depth);
        }
    }
    walk.parentRect = own;
    for (const Transform* child : transform.children()) Collect(child->gameObject(), false, walk, screenPoint, drawOrder);
}

}  // namespace engine::ui
