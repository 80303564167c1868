#include "engine/rendering/particle_system.h"

#include "engine/core/color_codec.h"

namespace engine {

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field("playOnAwake", &ParticleSystem::playOnAwake).Field("color", &ParticleSystem::color);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Emit(const int count) {
    if (count > 0) m_emittedCount += count;
}

}  // namespace engine
