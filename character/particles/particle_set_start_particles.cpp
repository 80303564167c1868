/*
 * Turns the stored records into engine particles and hands them to the system in one call at
 * Start.
 */
#include "character/particles/particle_set_start_particles.h"

#include "engine/core/color_codec.h"
#include "engine/core/record_codec.h"
#include "engine/core/ref_codec.h"

// Copies field by field, where the stored `lifetime` becomes the remaining lifetime. A field added
// to the record has to be added here too, or its stored value never reaches the system.
engine::Particle ParticleSerializable::ToParticle() const {
    engine::Particle particle;
    particle.angularVelocity = angularVelocity;
    particle.angularVelocity3D = angularVelocity3D;
    particle.remainingLifetime = lifetime;
    particle.position = position;
    particle.randomSeed = randomSeed;
    particle.rotation = rotation;
    particle.rotation3D = rotation3D;
    particle.startColor = startColor;
    particle.startLifetime = startLifetime;
    particle.startSize = startSize;
    particle.startSize3D = startSize3D;
    particle.velocity = velocity;
    return particle;
}

void ParticleSetStartParticles::Describe(engine::TypeBuilder<ParticleSetStartParticles>& type) {
    DescribeParticleSystemField(type)
        .Field("m_startParticles", &ParticleSetStartParticles::m_startParticles);
}

void ParticleSetStartParticles::Start() {
    engine::ParticleSystem* const system = particleSystem();
    // An empty list returns early, so the system keeps the particles it has instead of being given
    // none.
    if (!system || m_startParticles.empty()) return;
    std::vector<engine::Particle> particles;
    particles.reserve(m_startParticles.size());
    for (const ParticleSerializable& stored : m_startParticles) particles.push_back(stored.ToParticle());
    system->SetParticles(particles);
}
