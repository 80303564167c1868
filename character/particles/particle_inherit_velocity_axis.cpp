/*
 * Shifts the live particles by a share of the body's velocity in each physics step. The particles
 * are read into a buffer, moved and written back, which leaves their own velocities alone.
 */
#include "character/particles/particle_inherit_velocity_axis.h"

#include <algorithm>
#include <span>

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"

void ParticleInheritVelocityAxis::Describe(engine::TypeBuilder<ParticleInheritVelocityAxis>& type) {
    DescribeRigidbodyField(type)
        .Field("m_inheritVelocityScale", &ParticleInheritVelocityAxis::m_inheritVelocityScale);
}

void ParticleInheritVelocityAxis::Awake() {
    const engine::ParticleSystem* const system = particleSystem();
    // The buffer gets its size here only, so raising the system's maximum later does not enlarge
    // it.
    m_particles.resize(system ? static_cast<std::size_t>(std::max(0, system->maxParticles)) : 0);
}

void ParticleInheritVelocityAxis::FixedUpdate() {
    const engine::Rigidbody* const body = rigidbody();
    engine::ParticleSystem* const system = particleSystem();
    if (!body || !system) return;
    const engine::Transform& frame = body->transform();
    // Scaling happens in the body's frame: for an unrotated body, velocity (3, 0, 4) with scale
    // (1, 1, 0) leaves (3, 0, 0).
    const engine::Vector3 local = frame.InverseTransformDirection(body->velocity()) * m_inheritVelocityScale;
    const engine::Vector3 step = frame.TransformDirection(local) * static_cast<float>(gameObject().world().time().fixedDeltaTime);
    const int count = system->GetParticles(m_particles);
    for (int i = 0; i < count; ++i) m_particles[static_cast<std::size_t>(i)].position += step;
    // Only the first `count` entries are current; those after them are leftovers from earlier
    // steps.
    system->SetParticles(std::span<const engine::Particle>(m_particles.data(), static_cast<std::size_t>(count)));
}
