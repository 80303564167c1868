/*
 * Copies a rectangle's size to a box collider, then shifts the collider by half that size when the
 * anchors hold the rectangle to one side.
 */
#include "services/crosspromotion/collider_auto_resize_ui.h"

#include "engine/core/ref_codec.h"

namespace CrossPromotion {

namespace {
// Along one axis: the rectangle's side when both anchors sit at it, else the middle.
float SideOffset(const float anchorMin, const float anchorMax, const float size) {
    // A size of 80 gives -40 with both anchors at 0 and 40 with both at 1. The comparison is
    // exact.
    if (anchorMin == 0.0f && anchorMax == 0.0f) return -0.5f * size;
    if (anchorMin == 1.0f && anchorMax == 1.0f) return 0.5f * size;
    return 0.0f;
}
}  // namespace

void ColliderAutoResizeUI::Describe(engine::TypeBuilder<ColliderAutoResizeUI>& type) {
    type.Field("m_rectTransform", &ColliderAutoResizeUI::m_rectTransform).Field("m_collider", &ColliderAutoResizeUI::m_collider);
}

void ColliderAutoResizeUI::AutoResizeCollider() {
    const engine::ui::RectTransform* const rect = m_rectTransform.Get();
    engine::BoxCollider2D* const collider = m_collider.Get();
    if (!rect || !collider) return;
    const engine::Rect area = rect->rect();
    collider->SetSize({area.width, area.height});
    const glm::vec2& low = rect->anchorMin();
    const glm::vec2& high = rect->anchorMax();
    engine::Vector2 offset{0.0f};
    // A rectangle stretched both ways takes this branch, and SideOffset then returns 0, so its
    // collider stays centred.
    if (low.y == 0.0f && high.y == 1.0f) {
        offset.x = SideOffset(low.x, high.x, area.width);
    } else if (low.x == 0.0f && high.x == 1.0f) {
        offset.y = SideOffset(low.y, high.y, area.height);
    }
    collider->SetOffset(offset);
}

}  // namespace CrossPromotion
