/*
 * Takes over a particle system's bursts: enabling copies the burst list and silences the system's
 * own emission, then each late update compares the system's clock with the burst times and emits
 * what is due. One used flag per burst, kept parallel to the copied list, stops a burst from
 * repeating within a loop.
 */
#include "character/particles/particle_burst_random_color.h"

#include <algorithm>

#include "engine/core/color_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"

void ParticleBurstRandomColor::Describe(engine::TypeBuilder<ParticleBurstRandomColor>& type) {
    DescribeParticleSystemField(type)
        .Field("m_colors", &ParticleBurstRandomColor::m_colors);
}

void ParticleBurstRandomColor::OnEnable() {
    engine::ParticleSystem* const system = particleSystem();
    if (!system) return;
    system->emissionEnabled = false;
    // Since this is a copy, bursts changed on the system later are not seen until the component is
    // enabled again.
    m_bursts = system->bursts;
    m_burstUsed.assign(m_bursts.size(), false);
    m_lastTime = system->time();
}

void ParticleBurstRandomColor::LateUpdate() {
    engine::ParticleSystem* const system = particleSystem();
    if (!system) return;
    const float now = system->time();
    if ((system->loop && now < m_lastTime) || now > system->duration) std::fill(m_burstUsed.begin(), m_burstUsed.end(), false);
    for (std::size_t i = 0; i < m_bursts.size(); ++i) {
        // A burst is due once its time has been reached, not only on an exact match, so a long
        // frame can fire several together.
        if (m_burstUsed[i] || m_bursts[i].time > now) continue;
        Fire(*system, m_bursts[i]);
        m_burstUsed[i] = true;
    }
    m_lastTime = now;
}

void ParticleBurstRandomColor::Fire(engine::ParticleSystem& system, const engine::ParticleBurst& burst) {
    engine::RandomGenerator& random = gameObject().world().random();
    const int count = random.Range(burst.minCount, burst.maxCount);
    for (int i = 0; i < count; ++i) {
        // Without colours the system keeps its own start colour.
        if (!m_colors.empty()) system.color = m_colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(m_colors.size())))];
        // The colour belongs to the system, so particles are emitted singly to let each take its
        // own draw; the last colour drawn stays on the system.
        system.Emit(1);
    }
}
