#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/particle_system.h"

// When disabled, hands the listed particle systems to `m_newParent` (the scene root when
// none) with their emission off and their playback at `m_playbackSpeed`, so the particles
// already out play on, and destroys each `m_destroyAfter` seconds later (never when negative).
class UnparentParticleSystemOnDisable : public engine::Component {
    ENGINE_COMPONENT(UnparentParticleSystemOnDisable)
public:
    static void Describe(engine::TypeBuilder<UnparentParticleSystemOnDisable>& type);
    void OnDisable() override;

    std::vector<engine::Ref<engine::ParticleSystem>> m_particleSystems;
    engine::Ref<engine::GameObject> m_newParent;
    float m_destroyAfter = 2.0f;
    float m_playbackSpeed = 1.0f;
};
