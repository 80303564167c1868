/*
 * Drives a particle system by hand so that body movement can be passed on to particles by age. The
 * base class supplies the accumulated offset and time and the particle buffer; each late update
 * either restarts the accumulation, stops a finished system, or moves the particles and simulates.
 * The moving and simulating apply only while the system is paused.
 */
#include "character/particles/particle_inherit_velocity_axis_over_lifetime.h"

#include <span>

#include "engine/core/animation_curve_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"

void ParticleInheritVelocityAxisOverLifetime::Describe(engine::TypeBuilder<ParticleInheritVelocityAxisOverLifetime>& type) {
    DescribeMotionFields<ParticleInheritVelocityAxisOverLifetime>(type);
}

void ParticleInheritVelocityAxisOverLifetime::Awake() {
    ParticleMotionAccumulator::Awake();
    if (engine::ParticleSystem* const system = particleSystem()) system->Simulate(0.0f, false, false);
}

void ParticleInheritVelocityAxisOverLifetime::LateUpdate() {
    engine::ParticleSystem* const system = particleSystem();
    if (!system) return;
    const float frame = static_cast<float>(gameObject().world().time().deltaTime);
    if (system->isPlaying()) {
        // Movement gathered before this point is dropped, so it does not shift the particles of a
        // system that is playing.
        ZeroAccumulators();
        system->Simulate(frame, false, true);
        return;
    }
    const int count = system->GetParticles(m_particles);
    // No particles left, paused and past its duration: the system has finished, and only then is
    // it stopped.
    if (count == 0 && system->isPaused() && system->time() >= system->duration) {
        ZeroAccumulators();
        system->Stop();
        return;
    }
    if (!system->isPaused()) return;
    if (accumOffset == engine::Vector3(0.0f)) {
        system->Simulate(frame, false, false);
        return;
    }
    // Moving has to come first: it reads `accumOffset`, which is cleared next, and `count`
    // describes the buffer as it was before the simulation adds or removes particles.
    MoveParticles(*system, count);
    accumOffset = engine::Vector3(0.0f);
    system->Simulate(accumDeltaTime, false, false);
    accumDeltaTime = 0.0f;
}

void ParticleInheritVelocityAxisOverLifetime::MoveParticles(engine::ParticleSystem& system, const int count) {
    // The body's movement in its own frame; without a body it is taken as given, in world axes.
    const engine::Rigidbody* const body = rigidbody();
    const engine::Vector3 local = body ? body->transform().InverseTransformDirection(accumOffset) : accumOffset;
    for (int i = 0; i < count; ++i) {
        engine::Particle& particle = m_particles[static_cast<std::size_t>(i)];
        // A particle without a lifetime has no age to scale by.
        if (particle.startLifetime <= 0.0f) continue;
        // Age runs from 0 at birth to 1 at death: with a lifetime of 4 and 3 remaining it is 0.25,
        // the point where the curves are read.
        const float age = 1.0f - particle.remainingLifetime / particle.startLifetime;
        // More time remaining than the start lifetime gives a negative age, and such a particle is
        // left where it is.
        if (age < 0.0f) continue;
        const engine::Vector3 scaled = local * engine::Vector3(m_x.Evaluate(age), m_y.Evaluate(age), m_z.Evaluate(age));
        // The curves scale along the body's own axes, so the result is turned back to world axes
        // before it is added.
        particle.position += body ? body->transform().TransformDirection(scaled) : scaled;
    }
    system.SetParticles(std::span<const engine::Particle>(m_particles.data(), static_cast<std::size_t>(count)));
}
