/*
 * Limits pointer hits to the mask's rectangle, as long as the mask is live and has a graphic
 * beside it.
 */
#include "engine/ui/mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::ui {

void Mask::Describe(TypeBuilder<Mask>& type) { type.Field("showMaskGraphic", &Mask::showMaskGraphic); }

bool Mask::MaskEnabled() const { return isActiveAndEnabled() && GetComponent<Graphic>() != nullptr; }

// An inactive mask, or one without a RectTransform, lets every point through rather than blocking
// it.
bool Mask::IsRaycastLocationValid(glm::vec2 screenPoint) const {
    if (!MaskEnabled()) return true;
    const auto* rect = GetComponent<RectTransform>();
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}

}  // namespace engine::ui
