#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"

namespace engine {

// A particle emitter's state: playing or stopped, and the bursts asked of it. Headless it only
// records them, so tests can read what an effect was asked to do.
class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    void Awake() override;

    void Play() { m_isPlaying = true; }
    void Stop() { m_isPlaying = false; }
    // Emits count particles at once, playing or not; negative counts are ignored.
    void Emit(int count);

    bool isPlaying() const { return m_isPlaying; }
    // Every particle emitted by Emit since the system was created.
    std::int64_t emittedCount() const { return m_emittedCount; }

    bool playOnAwake = true;
    Color color = Color::white();

private:
    bool m_isPlaying = false;
    std::int64_t m_emittedCount = 0;
};

}  // namespace engine
