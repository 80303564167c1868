/*
 * Fits a screen-space root canvas to the screen and works out which canvas decides sorting and
 * scale. Awake makes sure there is a RectTransform; enabling, a mode change and each LateUpdate
 * then refresh the root's rectangle. The root is found by walking up the parents on each query and
 * is not cached, so moving a canvas or disabling an outer one shows at the next call.
 */
#include "engine/ui/canvas.h"

#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

glm::vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// Starts at the parent, so a canvas does not enclose itself. Disabled canvases are passed over and
// the search continues above them.
const Canvas* EnclosingCanvas(const Transform& transform) {
    for (const Transform* node = transform.parent(); node; node = node->parent()) {
        const auto* canvas = FindComponent<Canvas>(node->gameObject());
        if (canvas && canvas->enabled()) return canvas;
    }
    return nullptr;
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("renderMode", &Canvas::m_renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { UpdateRootRect(); }

void Canvas::LateUpdate() {
    if (!isRootCanvas()) return;
    UpdateRootRect();
    // Runs after the root rectangle is updated, so the tree is synced against the current size.
    // Nested canvases returned above and leave this to their root.
    GetComponent<RectTransform>()->SyncTree();
}

void Canvas::SetRenderMode(RenderMode mode) {
    m_renderMode = mode;
    UpdateRootRect();
}

int Canvas::effectiveSortingOrder() const {
    const Canvas* root = rootCanvas();
    return (root == this || overrideSorting) ? sortingOrder : root->sortingOrder;
}

bool Canvas::isRootCanvas() const { return EnclosingCanvas(transform()) == nullptr; }

Canvas* Canvas::rootCanvas() { return const_cast<Canvas*>(std::as_const(*this).rootCanvas()); }

const Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* outer = EnclosingCanvas(root->transform())) root = outer;
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    const auto* scaler = root->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled() || !root->isScreenSpace()) return 1.0f;
    const float scale = scaler->ScaleFor(ScreenSize());
    // UpdateRootRect divides by this value, so a zero or negative scale is replaced by 1.
    return scale > 0.0f ? scale : 1.0f;
}

void Canvas::UpdateRootRect() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || !isScreenSpace() || !isRootCanvas()) return;
    const glm::vec2 screen = ScreenSize();
    const float scale = scaleFactor();
    rect->SetAnchorMin(glm::vec2(0.0f));
    rect->SetAnchorMax(glm::vec2(0.0f));
    rect->SetPivot(glm::vec2(0.5f));
    // The size is in canvas units: a 1920x1080 screen at scale 2 gives 960x540, which the scale
    // set below enlarges to the full screen.
    rect->SetSizeDelta(screen / scale);
    Transform& own = transform();
    own.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec3 parentScale = own.parent() ? own.parent()->lossyScale() : glm::vec3(1.0f);
    // Cancels the parent's scale: with scale 2 under a parent scaled by 4, the local scale is 0.5
    // and the world scale stays 2.
    own.SetLocalScale(glm::vec3(scale) / parentScale);
    // With the pivot in the middle, half the screen size puts the rectangle's minimum corner at
    // the world origin.
    own.SetPosition(glm::vec3(screen * 0.5f, 0.0f));
    rect->SyncWithAncestors();
}

}  // namespace engine::ui
