/*
 * Plays a particle system found inside a placed instance that is made on the first play and
 * replayed while it lasts.
 */
#include "character/effects/particles_effect.h"

namespace ZK {

void ParticlesEffect::PlayUnder(engine::Transform& parent) {
    if (!instance()) {
        engine::GameObject* const made = InstanceUnder(parent);
        // The lookup runs just once per instance; a null result makes later plays do nothing.
        m_particles = made ? made->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
    }
    if (engine::ParticleSystem* const system = m_particles.Get()) system->Play();
}

void ParticlesEffect::Stop() {
    if (engine::ParticleSystem* const system = m_particles.Get()) system->Stop();
}

void ParticlesEffect::Destroy() {
    Effect::Destroy();
    if (!m_particles) return;
    DestroyInstance();
    m_particles = nullptr;
}

}  // namespace ZK
