#pragma once

#include "character/particles/particle_motion_accumulator.h"
#include "engine/core/type_registry.h"

// Shows its particle system's clock, states and particle count after every frame, for the
// developer; it changes nothing.
class ParticleSystemDebug : public ParticleMotionAccumulator {
    ENGINE_COMPONENT(ParticleSystemDebug)
public:
    static void Describe(engine::TypeBuilder<ParticleSystemDebug>& type);
    void LateUpdate() override;

    float particleSystemTime = 0.0f;
    float particleSystemDuration = 0.0f;
    bool particleSystemisPlaying = false;
    bool particleSystemisStopped = false;
    bool particleSystemisPaused = false;
    int particleCount = 0;
};
