/*
 * Copies the particle system's state into plain public fields after each frame's updates. Describe
 * registers just the inherited motion fields, so the copied values are not part of the described
 * data.
 */
#include "character/particles/particle_system_debug.h"

#include "engine/core/animation_curve_codec.h"
#include "engine/core/ref_codec.h"

void ParticleSystemDebug::Describe(engine::TypeBuilder<ParticleSystemDebug>& type) {
    DescribeMotionFields<ParticleSystemDebug>(type);
}

void ParticleSystemDebug::LateUpdate() {
    const engine::ParticleSystem* const system = particleSystem();
    // Without a system the fields keep their last values.
    if (!system) return;
    particleSystemTime = system->time();
    particleSystemDuration = system->duration;
    particleSystemisPlaying = system->isPlaying();
    particleSystemisStopped = system->isStopped();
    particleSystemisPaused = system->isPaused();
    particleCount = system->particleCount();
}
