/*
 * Finds the particle system and rigid body on first use and keeps them; a lookup that finds
 * nothing is repeated on the next call.
 */
#include "character/particles/particle_component.h"

#include "engine/core/game_object.h"

engine::ParticleSystem* ParticleComponent::particleSystem() {
    if (!m_particleSystem) m_particleSystem = GetComponent<engine::ParticleSystem>();
    return m_particleSystem.Get();
}

engine::Rigidbody* ParticleComponent::rigidbody() {
    if (!m_rigidbody) m_rigidbody = gameObject().GetComponentInParent<engine::Rigidbody>();
    return m_rigidbody.Get();
}
