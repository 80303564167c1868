/*
 * Builds a preview in a fixed sequence: instantiate the rig, turn its pivot, dress it in the set,
 * then attach the picture.
 */
#include "store_screens/preview/set_offer_preview.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/raw_image.h"
#include "screens/common/prize_display.h"
#include "screens/sets/set_preview.h"
#include "store_screens/offers/offer_texts.h"

namespace SetOfferPreview {

namespace {

// A half turn about the vertical axis (x 0, y 1, z 0, w 0).
const glm::quat kHalfTurn(0.0F, 0.0F, 1.0F, 0.0F);

}  // namespace

Preview Make(engine::World& world, const engine::GameObject& rigTemplate, const CharacterCustomizationSet set,
             engine::ui::RawImage* const view) {
    Preview made;
    made.rig = world.Instantiate(rigTemplate);
    // A failed instantiation returns with both the rig and the picture null.
    if (!made.rig) return made;
    // A rig without that child is still used, just unturned.
    if (engine::Transform* const pivot = made.rig->transform().Find(OfferTexts::kPivot)) pivot->SetRotation(kHalfTurn);
    ZK::UI::SetPreview::PresentInSet(*made.rig, set);
    if (view) made.picture = PrizeDisplay::RenderInto(*made.rig, *view);
    return made;
}

}  // namespace SetOfferPreview
