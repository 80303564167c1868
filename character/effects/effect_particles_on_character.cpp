/*
 * Plays particles on a chosen bone unless the runner's gear rules them out.
 */
#include "character/effects/effect_particles_on_character.h"

#include "run/runner/zorvik_character.h"

namespace ZK {

void EffectParticlesOnCharacter::Describe(engine::TypeBuilder<EffectParticlesOnCharacter>& type) {
    type.Base<ParticlesEffect>()
        .Field("bone", &EffectParticlesOnCharacter::m_bone)
        .Field("playOnJetPack", &EffectParticlesOnCharacter::m_playOnJetPack)
        .Field("playOnBoard", &EffectParticlesOnCharacter::m_playOnBoard);
}

void EffectParticlesOnCharacter::Execute(ZorvikCharacter& character) {
    // Both guards return before the base call, which is what cuts off the later effects; a missing
    // bone skips these particles alone. With both items equipped, both flags must be set.
    if (character.isJetPackEquipped() && !m_playOnJetPack) return;
    if (character.isBoardEquipped() && !m_playOnBoard) return;
    if (engine::Transform* const bone = BoneOf(character, m_bone)) PlayUnder(*bone);
    Effect::Execute(character);
}

}  // namespace ZK
