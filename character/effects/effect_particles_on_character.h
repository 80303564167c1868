#pragma once

#include "character/effects/particles_effect.h"

namespace ZK {

// Particles on one of the runner's bones. Under a jetpack or a board that the effect is not
// meant for, nothing of the chain runs.
class EffectParticlesOnCharacter : public ParticlesEffect {
    ENGINE_COMPONENT(EffectParticlesOnCharacter)
public:
    static void Describe(engine::TypeBuilder<EffectParticlesOnCharacter>& type);

    void Execute(ZorvikCharacter& character) override;

private:
    engine::HumanBodyBones m_bone = engine::HumanBodyBones::Hips;
    bool m_playOnJetPack = false;
    bool m_playOnBoard = false;
};

}  // namespace ZK
