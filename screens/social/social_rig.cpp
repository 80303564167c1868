/*
 * Copies a camera rig into the source's world and prepares each runner found in it for display.
 * The copy is returned without being recorded here, so the caller has to keep it and destroy it.
 */
#include "screens/social/social_rig.h"

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "run/runner/zorvik_character.h"
#include "screens/sets/set_preview.h"
#include "screens/social/social_popup_texts.h"

namespace SocialRig {

engine::GameObject* Instantiate(const engine::GameObject& source, const glm::vec3& position, const bool dress) {
    engine::GameObject* const rig = source.world().Instantiate(source, position, engine::Quat::identity);
    std::vector<ZorvikCharacter*> characters;
    rig->GetComponentsInChildren(characters);
    for (ZorvikCharacter* const character : characters) {
        ZK::UI::SetPreview::HoldStill(*character);
        character->transform().SetLocalRotation(engine::Quat::identity);
        // Without dressing, the runner keeps the look copied from the source.
        if (dress) {
            if (ZK::CharacterCustomization* const customization = character->customization()) customization->BuildCharacter();
        }
        // The remaining step is for Ruv alone, whose animator is started in a named idle state;
        // other runners are finished here.
        if (character->characterType() != CharacterType::Ruv) continue;
        if (engine::Animator* const animator = character->gameObject().GetComponentInChildren<engine::Animator>()) {
            animator->Play(SocialPopupTexts::kRuvIdleState);
        }
    }
    return rig;
}

}  // namespace SocialRig
