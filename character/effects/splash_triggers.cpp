/*
 * Adds a splash component to a runner when its collider enters one trigger and removes it when the
 * collider enters another. Both handlers go through the same lookup, which leads from the collider
 * to the object holding the runner's armature, so what the first puts there the second can find.
 * Colliders for which the lookup gives null are ignored.
 */
#include "character/character_texts.h"
#include "character/effects/attach_splash.h"
#include "character/effects/remove_splash.h"
#include "character/effects/sewer_splash.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "run/runner/zorvik_character.h"

namespace {

// The rig object of the runner a "Player" collider belongs to; null for anything else.
engine::GameObject* RigOfPlayer(const engine::Collider& other) {
    if (!other.gameObject().CompareTag(ZK::CharacterTexts::kPlayerTag)) return nullptr;
    const ZorvikCharacter* const runner = other.gameObject().GetComponentInParent<ZorvikCharacter>();
    ZK::CharacterArmature* const rig = runner ? runner->armature() : nullptr;
    return rig ? &rig->gameObject() : nullptr;
}

}  // namespace

void AttachSplash::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* const rig = RigOfPlayer(other);
    if (!rig) return;
    SewerSplash* splash = rig->GetComponent<SewerSplash>();
    // A splash already on the rig is reused, so entering a second attach trigger copies the
    // numbers again instead of stacking components.
    if (!splash) splash = rig->AddComponent<SewerSplash>();
    const engine::GameObject* const emitter = gameObject().world().resources().LoadTemplate(ZK::CharacterTexts::kSewerSplashEmitter);
    const SewerSplash* const numbers = emitter ? emitter->GetComponent<SewerSplash>() : nullptr;
    // If the template or its splash component can't be found, the component stays on the rig with
    // the values it has.
    if (numbers) splash->Clone(*numbers);
}

void RemoveSplash::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* const rig = RigOfPlayer(other);
    if (SewerSplash* const splash = rig ? rig->GetComponent<SewerSplash>() : nullptr) gameObject().world().Destroy(splash);
}
