/*
 * Sizes a particle buffer and clears the sums on waking, then adds to them once per physics step;
 * they grow until ZeroAccumulators runs.
 */
#include "character/particles/particle_motion_accumulator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void ParticleMotionAccumulator::Awake() {
    const engine::ParticleSystem* const system = particleSystem();
    // Clamped before the cast, since a negative maximum would become a huge size.
    m_particles.resize(system ? static_cast<std::size_t>(std::max(0, system->maxParticles)) : 0);
    ZeroAccumulators();
}

void ParticleMotionAccumulator::FixedUpdate() {
    const engine::Rigidbody* const body = rigidbody();
    const engine::ParticleSystem* const system = particleSystem();
    // A step without body or pause leaves the sums as they are.
    if (!body || !system || !system->isPaused()) return;
    const float step = static_cast<float>(gameObject().world().time().fixedDeltaTime);
    accumOffset += body->velocity() * step;
    accumDeltaTime += step;
}

void ParticleMotionAccumulator::ZeroAccumulators() {
    accumOffset = engine::Vector3(0.0f);
    accumDeltaTime = 0.0f;
}
