/*
 * Ties the life of a preview camera object to the panel being enabled. OnEnable creates it and
 * OnDisable destroys it, with m_cameraInstance as the link between them.
 */
#include "store_screens/promo/promotional_panel_free_set.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "store_screens/offers/offer_texts.h"

namespace {

// A half turn about the vertical axis.
const glm::quat kHalfTurn(0.0F, 0.0F, 1.0F, 0.0F);

}  // namespace

void PromotionalPanelFreeSet::Describe(engine::TypeBuilder<PromotionalPanelFreeSet>& type) {
    type.Field("m_cameraCharacter", &PromotionalPanelFreeSet::m_cameraCharacter);
}

void PromotionalPanelFreeSet::OnEnable() {
    const engine::GameObject* const source = m_cameraCharacter.Get();
    // A live instance is kept, so enabling twice in a row makes no second camera.
    if (m_cameraInstance.Get() || !source) return;
    engine::GameObject* const camera = gameObject().world().Instantiate(*source);
    m_cameraInstance = camera;
    // Covers a failed instantiation as well as a camera without the pivot child.
    if (engine::Transform* const pivot = camera ? camera->transform().Find(OfferTexts::kPivot) : nullptr) {
        pivot->SetRotation(kHalfTurn);
    }
}

void PromotionalPanelFreeSet::OnDisable() {
    if (engine::GameObject* const camera = m_cameraInstance.Get()) gameObject().world().DestroyImmediate(camera);
    // Cleared so the next OnEnable creates a new camera.
    m_cameraInstance = nullptr;
}
