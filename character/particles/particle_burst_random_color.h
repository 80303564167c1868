#pragma once

#include <vector>

#include "character/particles/particle_component.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"

// Fires the system's bursts itself, one particle at a time, each with a start colour drawn from
// `m_colors`; the system's own emission is switched off. A looping system fires them again in
// every loop.
class ParticleBurstRandomColor : public ParticleComponent {
    ENGINE_COMPONENT(ParticleBurstRandomColor)
public:
    static void Describe(engine::TypeBuilder<ParticleBurstRandomColor>& type);

    void OnEnable() override;
    void LateUpdate() override;

    std::vector<engine::Color> m_colors{engine::Color::white()};
    std::vector<engine::ParticleBurst> m_bursts;
    std::vector<bool> m_burstUsed;
    float m_lastTime = 0.0f;

private:
    void Fire(engine::ParticleSystem& system, const engine::ParticleBurst& burst);
};
