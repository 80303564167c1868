#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// One live particle, in world space. Drawn as a camera-facing square that shrinks and fades
// with the share of its lifetime left.
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float angularVelocity = 0.0f;
    Vector3 angularVelocity3D{0.0f};
    float rotation = 0.0f;  // degrees
    Vector3 rotation3D{0.0f};
    float startLifetime = 0.0f;
    float remainingLifetime = 0.0f;
    Color32 startColor{255, 255, 255, 255};
    float startSize = 0.0f;
    Vector3 startSize3D{0.0f};
    std::uint32_t randomSeed = 0;

    // The share of its lifetime still ahead, 0..1 (0 for a particle without a lifetime).
    float LifeLeft() const;
    float drawnSize() const { return startSize * LifeLeft(); }
    Color drawnColor() const;
};

// Particles emitted at once when the system's clock reaches `time`: a count from minCount
// included to maxCount excluded (minCount when they are equal).
struct ParticleBurst {
    float time = 0.0f;
    int minCount = 0;
    int maxCount = 0;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("time", &ParticleBurst::time)
            .Field("minCount", &ParticleBurst::minCount)
            .Field("maxCount", &ParticleBurst::maxCount);
    }
};

// A particle emitter holding up to `maxParticles` live particles. Each frame, unless paused, it
// moves them by their velocity and ages them; while playing its clock runs towards `duration`
// (wrapping when it loops, else it stops playing), and with emission on it emits
// `rateOverTime` particles a second and its bursts as the clock passes them. Emitted particles
// fly out from the object's position at `startSpeed`, spread evenly over a sphere.
// Simulate steps it by hand and leaves it paused. Playing emits `burst` particles at once.
class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // A stopped system starts its clock over; a paused one carries on.
    void Play();
    void Pause();
    // Ends emission; live particles play out.
    void Stop();
    // Emits count particles at once, playing or not, as far as room is left; negative counts
    // are ignored.
    void Emit(int count);
    // Takes away every live particle.
    void Clear();
    // Advances by `seconds` at once (with `restart` from a cleared start) and leaves the system
    // paused; `withChildren` does the same to the systems below it.
    void Simulate(float seconds, bool withChildren = false, bool restart = false);

    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }
    bool isStopped() const { return m_state == State::Stopped; }
    // Every particle emitted by Emit since the system was created.
    std::int64_t emittedCount() const { return m_emittedCount; }

    // The system's clock, 0..duration.
    float time() const { return m_time; }
    void SetTime(float seconds);

    int particleCount() const { return static_cast<int>(m_particles.size()); }
    // Copies up to out.size() live particles to the front of out; returns how many.
    int GetParticles(std::span<Particle> out) const;
    // The live particles become the given ones (as many as maxParticles allows).
    void SetParticles(std::span<const Particle> particles);
    std::span<const Particle> particles() const { return m_particles; }

    // The start colour of new particles.
    Color startColor() const { return color; }

    bool playOnAwake = true;
    Color color = Color::white();  // start colour
    int burst = 0;
    float startLifetime = 0.5f;
    float startSpeed = 2.0f;
    float startSize = 0.15f;
    float startRotation = 0.0f;  // degrees
    float duration = 5.0f;
    bool loop = true;
    int maxParticles = 1000;
    bool emissionEnabled = true;
    float rateOverTime = 0.0f;
    std::vector<ParticleBurst> bursts;
    float playbackSpeed = 1.0f;
    std::uint32_t randomSeed = 0;

private:
    enum class State { Stopped, Playing, Paused };

    // One step: particles age and move; a playing system's clock runs and emits.
    void Advance(float seconds);
    void AdvanceClock(float seconds);
    void EmitBursts(float from, float to);
    // The flight direction of particle `index` of `count`: spread evenly over a sphere.
    static Vector3 Direction(int index, int count);

    State m_state = State::Stopped;
    float m_time = 0.0f;
    float m_rateDue = 0.0f;  // particles owed by rateOverTime, fractional
    std::int64_t m_emittedCount = 0;
    std::vector<Particle> m_particles;
};

}  // namespace engine
