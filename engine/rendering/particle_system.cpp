#include "engine/rendering/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/color_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/camera_render_system.h"

namespace engine {

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("color", &ParticleSystem::color)
        .Field("burst", &ParticleSystem::burst)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() { gameObject().world().rendering().AddParticleSystem(*this); }

void ParticleSystem::OnDisable() { gameObject().world().rendering().RemoveParticleSystem(*this); }

void ParticleSystem::Play() {
    m_isPlaying = true;
    Emit(burst);
}

void ParticleSystem::Emit(const int count) {
    if (count <= 0) return;
    m_emittedCount += count;
    m_bursts[m_nextBurst] = {transform().position(), gameObject().world().time().time, count};
    m_nextBurst = (m_nextBurst + 1) % kMaxBursts;
}

void ParticleSystem::Clear() { m_bursts.fill({}); }

Vector3 ParticleSystem::Direction(const int index, const int count) {
    constexpr float kGoldenAngle = 2.39996323f;
    const float y = 1.0f - 2.0f * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
    const float angle = kGoldenAngle * static_cast<float>(index);
    return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

}  // namespace engine
