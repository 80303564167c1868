#pragma once

#include "character/particles/particle_motion_accumulator.h"
#include "engine/core/type_registry.h"

// Steps its particle system by hand, kept paused: after every frame's updates it moves the
// particles by the rigid body's movement since the last step, scaled per local axis by the
// curves at each particle's normalised age, then advances the system by the time that
// movement took. Playing the system starts the cycle over; a finished cycle stops it.
class ParticleInheritVelocityAxisOverLifetime : public ParticleMotionAccumulator {
    ENGINE_COMPONENT(ParticleInheritVelocityAxisOverLifetime)
public:
    static void Describe(engine::TypeBuilder<ParticleInheritVelocityAxisOverLifetime>& type);

    void Awake() override;
    void LateUpdate() override;

private:
    void MoveParticles(engine::ParticleSystem& system, int count);
};
