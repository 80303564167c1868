#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/particle_system.h"

// The particles a runner shows when it grabs a power-up: the first particle system on its
// object or among its children, stopped when the effect is made and played on each grab.
class PowerupGrabEffect : public engine::Component {
    ENGINE_COMPONENT(PowerupGrabEffect)
public:
    void Awake() override {
        if (engine::ParticleSystem* const particles = particleSystem()) particles->Stop();
    }
    void Play() {
        if (engine::ParticleSystem* const particles = particleSystem()) particles->Play();
    }
    // Looked up at first use: the effect's children may come after its own components.
    engine::ParticleSystem* particleSystem() {
        if (!m_particleSystem) m_particleSystem = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
        return m_particleSystem.Get();
    }

private:
    engine::Ref<engine::ParticleSystem> m_particleSystem;
};
