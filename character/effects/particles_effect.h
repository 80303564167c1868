#pragma once

#include "character/effects/effect_placement.h"
#include "engine/rendering/particle_system.h"

namespace ZK {

// A placed effect whose instance carries a particle system: played on each run of the effect,
// stopped by Stop; Destroy removes the instance when it had one.
class ParticlesEffect : public PlacedEffect {
    ENGINE_COMPONENT(ParticlesEffect)
public:
    static void Describe(engine::TypeBuilder<ParticlesEffect>& type) { type.Base<PlacedEffect>(); }

    void Stop() override;
    void Destroy() override;

    engine::ParticleSystem* particles() const { return m_particles.Get(); }

protected:
    // Makes the instance under `parent` once, then plays its particle system when it has one.
    void PlayUnder(engine::Transform& parent);

private:
    engine::Ref<engine::ParticleSystem> m_particles;
};

}  // namespace ZK
