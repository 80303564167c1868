#pragma once

#include "character/effects/particles_effect.h"

namespace ZK {

// Particles in front of the main camera, as a child of it.
class EffectParticlesOnCamera : public ParticlesEffect {
    ENGINE_COMPONENT(EffectParticlesOnCamera)
public:
    static void Describe(engine::TypeBuilder<EffectParticlesOnCamera>& type) { type.Base<ParticlesEffect>(); }

    void Execute(ZorvikCharacter& character) override;
};

}  // namespace ZK
