#include "store_screens/promo/promotional_panel_free_set.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/raw_image.h"
#include "store_screens/preview/set_offer_preview.h"

void PromotionalPanelFreeSet::Describe(engine::TypeBuilder<PromotionalPanelFreeSet>& type) {
    type.Field("m_cameraCharacter", &PromotionalPanelFreeSet::m_cameraCharacter)
        .Field("m_characterView", &PromotionalPanelFreeSet::m_characterView);
}

void PromotionalPanelFreeSet::OnEnable() {
    const engine::GameObject* const source = m_cameraCharacter.Get();
    if (m_cameraInstance.Get() || !source) return;
    SetOfferPreview::Preview made =
        SetOfferPreview::Make(gameObject().world(), *source, CharacterCustomizationSet::Pelmin, m_characterView.Get());
    m_cameraInstance = made.rig;
    m_characterPicture = std::move(made.picture);
}

// Also run when the panel is destroyed while shown.
void PromotionalPanelFreeSet::OnDisable() {
    if (engine::GameObject* const camera = m_cameraInstance.Get()) gameObject().world().DestroyImmediate(camera);
    m_cameraInstance = nullptr;
    // The camera drawing into it is gone: the texture can go too.
    m_characterPicture.reset();
}
