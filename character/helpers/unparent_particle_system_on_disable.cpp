/*
 * Releases particle systems from their object when it is switched off, so that particles in flight
 * can finish elsewhere.
 */
#include "character/helpers/unparent_particle_system_on_disable.h"

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"

void UnparentParticleSystemOnDisable::Describe(engine::TypeBuilder<UnparentParticleSystemOnDisable>& type) {
    type.Field("m_particleSystems", &UnparentParticleSystemOnDisable::m_particleSystems)
        .Field("m_newParent", &UnparentParticleSystemOnDisable::m_newParent)
        .Field("m_destroyAfter", &UnparentParticleSystemOnDisable::m_destroyAfter)
        .Field("m_playbackSpeed", &UnparentParticleSystemOnDisable::m_playbackSpeed);
}

// Nothing limits this to one run: a later disable repeats it for the systems that still exist, and
// enabling again restores neither parent nor emission.
void UnparentParticleSystemOnDisable::OnDisable() {
    engine::GameObject* const parent = m_newParent.Get();
    for (const engine::Ref<engine::ParticleSystem>& each : m_particleSystems) {
        engine::ParticleSystem* const system = each.Get();
        if (!system) continue;
        system->transform().SetParent(parent ? &parent->transform() : nullptr);
        system->emissionEnabled = false;
        system->playbackSpeed = m_playbackSpeed;
        // The delay applies to the system's whole game object, and 0 requests destruction without
        // any delay.
        if (m_destroyAfter >= 0.0f) gameObject().world().Destroy(&system->gameObject(), m_destroyAfter);
    }
}
