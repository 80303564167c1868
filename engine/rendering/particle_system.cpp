/*
 * Runs a particle emitter on the CPU. Update and Simulate both feed Advance, which ages and moves
 * the live particles and then, only while playing, runs the clock; the clock turns elapsed time
 * into Emit calls for the steady rate and for the bursts it passes. The state decides how much of
 * this happens: paused freezes everything, while stopped only ends the clock, so live particles
 * still play out.
 */
#include "engine/rendering/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/color_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/record_codec.h"
#include "engine/core/world.h"
#include "engine/rendering/camera_render_system.h"

namespace engine {

float Particle::LifeLeft() const {
    // Returning early also avoids a division by zero below. Otherwise a particle with 0.125 of its
    // 0.5 seconds left gives 0.25.
    if (startLifetime <= 0.0f) return 0.0f;
    return std::clamp(remainingLifetime / startLifetime, 0.0f, 1.0f);
}

Color Particle::drawnColor() const {
    Color shown = Color::FromColor32(startColor);
    shown.a *= LifeLeft();
    return shown;
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("color", &ParticleSystem::color)
        .Field("burst", &ParticleSystem::burst)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("playbackSpeed", &ParticleSystem::playbackSpeed)
        .Field("randomSeed", &ParticleSystem::randomSeed);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() { gameObject().world().rendering().AddParticleSystem(*this); }

void ParticleSystem::OnDisable() { gameObject().world().rendering().RemoveParticleSystem(*this); }

void ParticleSystem::Update() {
    // Only a pause skips the step; a stopped system still has to move and age the particles it has
    // left.
    if (m_state == State::Paused) return;
    Advance(static_cast<float>(gameObject().world().time().deltaTime) * playbackSpeed);
}

void ParticleSystem::Play() {
    // Playing again while already playing or paused keeps the clock and the fractional debt, but
    // still emits `burst` once more.
    if (m_state == State::Stopped) {
        m_time = 0.0f;
        m_rateDue = 0.0f;
    }
    m_state = State::Playing;
    Emit(burst);
}

void ParticleSystem::Pause() { m_state = State::Paused; }

void ParticleSystem::Stop() { m_state = State::Stopped; }

void ParticleSystem::Emit(const int count) {
    if (count <= 0) return;
    m_emittedCount += count;
    const int room = std::max(0, maxParticles - particleCount());
    const int made = std::min(count, room);
    const Vector3 origin = transform().position();
    for (int i = 0; i < made; ++i) {
        Particle particle;
        particle.position = origin;
        // Directions are spread over the number really made, so an emission cut short by the limit
        // still covers the whole sphere.
        particle.velocity = Direction(i, made) * startSpeed;
        particle.rotation = startRotation;
        particle.startLifetime = startLifetime;
        particle.remainingLifetime = startLifetime;
        particle.startColor = color.ToColor32();
        particle.startSize = startSize;
        particle.startSize3D = Vector3(startSize);
        // The running count gives successive particles successive seeds: with room enough, a first
        // emission of 3 adds 0, 1 and 2 to `randomSeed`, and the next starts at 3.
        particle.randomSeed = randomSeed + static_cast<std::uint32_t>(m_emittedCount - made + i);
        m_particles.push_back(particle);
    }
}

void ParticleSystem::Clear() { m_particles.clear(); }

void ParticleSystem::Simulate(const float seconds, const bool withChildren, const bool restart) {
    if (restart) {
        Clear();
        m_time = 0.0f;
        m_rateDue = 0.0f;
    }
    // Simulating runs the clock whatever the state was.
    m_state = State::Playing;
    // The seconds are used as given; `playbackSpeed` scales only the steps made by Update.
    if (seconds > 0.0f) Advance(seconds);
    // This also replaces the stopped state that a clock without looping sets when it reaches its
    // end.
    m_state = State::Paused;
    if (!withChildren) return;
    for (const Transform* child : transform().children()) {
        std::vector<ParticleSystem*> below;
        child->gameObject().GetComponentsInChildren(below, true);
        // The list already holds the deeper descendants, so the call passes false; otherwise they
        // would be advanced more than once.
        for (ParticleSystem* system : below) system->Simulate(seconds, false, restart);
    }
}

// The inner max keeps the upper bound from dropping below 0 for a negative duration, which
// std::clamp does not allow.
void ParticleSystem::SetTime(const float seconds) { m_time = std::clamp(seconds, 0.0f, std::max(0.0f, duration)); }

int ParticleSystem::GetParticles(const std::span<Particle> out) const {
    const std::size_t count = std::min(out.size(), m_particles.size());
    std::copy_n(m_particles.begin(), count, out.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(const std::span<const Particle> particles) {
    // A negative limit is raised to 0 before the cast, as it would otherwise become a huge
    // unsigned number.
    const std::size_t count = std::min(particles.size(), static_cast<std::size_t>(std::max(0, maxParticles)));
    m_particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
}

// Ageing comes before emission, so particles emitted in this step start at the origin with their
// full lifetime.
void ParticleSystem::Advance(const float seconds) {
    for (Particle& particle : m_particles) {
        particle.remainingLifetime -= seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.angularVelocity * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
    if (m_state == State::Playing) AdvanceClock(seconds);
}

void ParticleSystem::AdvanceClock(const float seconds) {
    const float from = m_time;
    float to = m_time + seconds;
    if (emissionEnabled) {
        EmitBursts(from, std::min(to, duration));
        // Fractions carry over between steps: at 10 a second and steps of 0.25 the debt reaches
        // 2.5, 2 are emitted and 0.5 stays; the next step reaches 3.0 and emits 3.
        m_rateDue += rateOverTime * seconds;
        const int due = static_cast<int>(m_rateDue);
        m_rateDue -= static_cast<float>(due);
        Emit(due);
    }
    if (to < duration) {
        m_time = to;
        return;
    }
    // A duration of 0 or less ends here even when looping, since the fmod below needs a positive
    // divisor.
    if (!loop || duration <= 0.0f) {
        m_time = std::max(0.0f, duration);
        m_state = State::Stopped;
        return;
    }
    // With a duration of 5, a clock at 4.75 stepping by 0.5 reaches 5.25 and wraps to 0.25; the
    // bursts up to 5 were handled above, those from 0 to 0.25 follow here.
    to = std::fmod(to, duration);
    if (emissionEnabled) EmitBursts(0.0f, to);
    m_time = to;
}

void ParticleSystem::EmitBursts(const float from, const float to) {
    for (const ParticleBurst& each : bursts) {
        // The interval leaves out its start and includes its end: a burst at 1.0 fires in the step
        // from 0.5 to 1.0, not in the one from 1.0 to 1.5. A burst at 0 could never lie after the
        // start, so it has its own test.
        const bool reached = each.time == 0.0f ? from == 0.0f && to >= 0.0f : each.time > from && each.time <= to;
        if (!reached) continue;
        Emit(each.maxCount > each.minCount ? gameObject().world().random().Range(each.minCount, each.maxCount)
                                           : each.minCount);
    }
}

Vector3 ParticleSystem::Direction(const int index, const int count) {
    constexpr float kGoldenAngle = 2.39996323f;
    // Heights are the middles of equal bands between 1 and -1, and equal bands of a sphere have
    // equal area. For 2 particles they are 0.5 and -0.5; the golden angle turns each one away from
    // the last.
    const float y = 1.0f - 2.0f * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    // The max guards the square root against a tiny negative value from rounding.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
    const float angle = kGoldenAngle * static_cast<float>(index);
    return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

}  // namespace engine
