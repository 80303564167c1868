#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// One live particle, as the window backend draws it: a camera-facing square.
struct Particle {
    Vector3 position{0.0f};
    float size = 0.0f;
    Color color;
};

// A particle emitter: playing or stopped, and the bursts asked of it. Headless it only records
// them, so tests can read what an effect was asked to do; in a window each burst flies out from
// where it was emitted and fades over its lifetime. Playing emits `burst` particles at once.
class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    // Bursts shown at once; an older one gives way to a new one.
    static constexpr std::size_t kMaxBursts = 8;

    static void Describe(TypeBuilder<ParticleSystem>& type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    void Stop() { m_isPlaying = false; }
    // Emits count particles at once, playing or not; negative counts are ignored.
    void Emit(int count);
    // Takes away every live particle.
    void Clear();

    bool isPlaying() const { return m_isPlaying; }
    // Every particle emitted by Emit since the system was created.
    std::int64_t emittedCount() const { return m_emittedCount; }

    // Calls visit(const Particle&) for every particle alive at game time `now`.
    template <class Visit>
    void ForEachParticle(double now, Visit&& visit) const;

    bool playOnAwake = true;
    Color color = Color::white();
    int burst = 0;
    float startLifetime = 0.5f;
    float startSpeed = 2.0f;
    float startSize = 0.15f;

private:
    struct Burst {
        Vector3 origin{0.0f};
        double startTime = 0.0;
        int count = 0;
    };
    // The flight direction of particle `index` of a burst of `count`: spread evenly over a sphere.
    static Vector3 Direction(int index, int count);

    bool m_isPlaying = false;
    std::int64_t m_emittedCount = 0;
    std::array<Burst, kMaxBursts> m_bursts{};
    std::size_t m_nextBurst = 0;
};

template <class Visit>
void ParticleSystem::ForEachParticle(const double now, Visit&& visit) const {
    if (startLifetime <= 0.0f) return;
    for (const Burst& each : m_bursts) {
        const float age = static_cast<float>(now - each.startTime);
        if (each.count <= 0 || age < 0.0f || age >= startLifetime) continue;
        const float left = 1.0f - age / startLifetime;
        const Color faded{color.r, color.g, color.b, color.a * left};
        for (int i = 0; i < each.count; ++i) {
            visit(Particle{each.origin + Direction(i, each.count) * (startSpeed * age), startSize * left, faded});
        }
    }
}

}  // namespace engine
