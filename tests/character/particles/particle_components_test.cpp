/*
 * Tests components that sit beside a particle system and emit, tint, move, seed or preload its
 * particles, or read its state. Make returns an inactive object, a test adds and configures the
 * component, and SetActive(true) then wakes both together. Several effects happen during that
 * waking and are checked before any step; the others need the world to be stepped. Where a
 * component draws random numbers, the world's stream is seeded just before waking and a second
 * generator with the same seed predicts the draw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/particles/particle_burst_random_color.h"
#include "character/particles/particle_emit_distance_axis.h"
#include "character/particles/particle_inherit_velocity_axis.h"
#include "character/particles/particle_inherit_velocity_axis_over_lifetime.h"
#include "character/particles/particle_randomize_start_time.h"
#include "character/particles/particle_set_random_seed.h"
#include "character/particles/particle_set_start_particles.h"
#include "character/particles/particle_system_debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/particle_system.h"

namespace {

// A particle system on an object made inactive, so components can be added before it wakes.
class ParticleComponents : public ::testing::Test {
protected:
    // Lifts the cap on a frame's time, so that steps of up to half a second are not shortened.
    ParticleComponents() { world.time().maximumDeltaTime = 10.0; }

    // Each call points `system` at the newest particle system, so a test that calls this twice
    // loses the first one from that member.
    engine::GameObject* Make(bool playOnAwake = false) {
        engine::GameObject* object = world.CreateGameObject("Effect");
        object->SetActive(false);
        system = object->AddComponent<engine::ParticleSystem>();
        system->playOnAwake = playOnAwake;
        // A lifetime of 100 s outlasts every test, so particle counts are not lowered by particles
        // dying.
        system->startLifetime = 100.0f;
        return object;
    }

    engine::World world;
    engine::ParticleSystem* system = nullptr;
};

TEST_F(ParticleComponents, EmitDistanceAxisTurnsDistanceIntoParticlesAndKeepsTheRest) {
    engine::GameObject* object = Make();
    auto* emitter = object->AddComponent<ParticleEmitDistanceAxis>();
    // Without a rigidbody the component measures the movement of the object's own transform.
    emitter->m_useRigidbody = false;
    emitter->m_particlesPerDistance = {2.0f, 0.0f, 0.0f};
    object->SetActive(true);
    // One frame passes at the origin, so the move that follows counts as distance travelled.
    world.Step();
    object->transform().SetPosition({1.3f, 0.5f, 0.0f});
    world.Step();
    // At 2 particles per unit, each one uses up 0.5. Moving 1.3 along x gives two, uses 1.0 and
    // leaves 0.3.
    EXPECT_EQ(system->emittedCount(), 2) << "y has no rate";
    EXPECT_NEAR(emitter->m_distance.x, 0.3f, 1e-5f);
    EXPECT_NEAR(emitter->m_distance.y, 0.5f, 1e-5f) << "distance on an axis without a rate is kept";
    object->transform().SetPosition({1.8f, 0.5f, 0.0f});
    world.Step();
    // The 0.3 left over and the new 0.5 make 0.8, which is enough for one particle and leaves 0.3
    // again.
    EXPECT_EQ(system->emittedCount(), 3) << "0.3 kept + 0.5 makes one more";
    EXPECT_NEAR(emitter->m_distance.x, 0.3f, 1e-5f);
}

TEST_F(ParticleComponents, EmitDistanceAxisWithoutARigidBodyAmongTheParentsEmitsNothing) {
    engine::GameObject* object = Make();
    auto* emitter = object->AddComponent<ParticleEmitDistanceAxis>();
    // With these rates the move of 5 on each axis would be worth 30 particles, so a count of 0
    // cannot come from too short a distance.
    emitter->m_particlesPerDistance = {2.0f, 2.0f, 2.0f};
    object->SetActive(true);
    world.Step();
    object->transform().SetPosition({5.0f, 5.0f, 5.0f});
    world.Step();
    EXPECT_EQ(emitter->refTransform(), nullptr);
    EXPECT_EQ(system->emittedCount(), 0);
}

TEST_F(ParticleComponents, BurstRandomColorFiresEachBurstOncePerLoopInItsColours) {
    engine::GameObject* object = Make();
    system->duration = 1.0f;
    // Each entry holds a time, a minimum and a maximum. The bounds below treat the maximum as
    // exclusive, so the second burst gives 2 to 4 particles and both together 5 to 7, while equal
    // limits give exactly 3.
    system->bursts = {{0.0f, 3, 3}, {0.5f, 2, 5}};
    auto* bursts = object->AddComponent<ParticleBurstRandomColor>();
    const engine::Color gold{1.0f, 0.8f, 0.0f, 1.0f};
    bursts->m_colors = {gold};
    object->SetActive(true);
    // The system's own emission is switched off on waking, so the bursts are not fired a second
    // time by the system.
    EXPECT_FALSE(system->emissionEnabled);
    system->Play();
    world.Step(0.1);
    EXPECT_EQ(system->particleCount(), 3);
    world.Step(0.5);
    // The size of the second burst is random, so the total is kept to measure the next loop
    // against.
    const int afterBoth = system->particleCount();
    EXPECT_GE(afterBoth, 5);
    EXPECT_LE(afterBoth, 7);
    for (const engine::Particle& p : system->particles()) EXPECT_EQ(p.startColor, gold.ToColor32());
    // The clock goes from 0.6 to 1.1, past the duration of 1, so it stands at 0.1 in the new loop.
    // The burst at 0.5 is not due yet, and only three particles are added.
    world.Step(0.5);  // wraps: a new loop fires the burst at 0 again
    EXPECT_EQ(system->particleCount(), afterBoth + 3);
}

TEST_F(ParticleComponents, InheritVelocityAxisCarriesParticlesWithTheScaledBodyVelocity) {
    engine::GameObject* body = world.CreateGameObject("Body");
    auto* rigidbody = body->AddComponent<engine::Rigidbody>();
    // A kinematic body is not driven by gravity, so the velocity set below stays as given.
    rigidbody->SetIsKinematic(true);
    engine::GameObject* object = Make();
    object->transform().SetParent(&body->transform());
    auto* inherit = object->AddComponent<ParticleInheritVelocityAxis>();
    inherit->SetInheritVelocityScale({1.0f, 0.0f, 0.5f});
    object->SetActive(true);
    system->Emit(1);
    // The emitted particle is replaced by one with known values, so that its start position and
    // lifetime do not depend on the emitter's shape.
    system->SetParticles(std::vector<engine::Particle>{[] {
        engine::Particle p;
        p.startLifetime = p.remainingLifetime = 100.0f;
        return p;
    }()});
    rigidbody->SetVelocity({2.0f, 3.0f, 4.0f});
    system->Pause();  // only the component moves it
    // Frame and fixed step are equally long, so the expected shift is one step of 0.02 s.
    world.time().fixedDeltaTime = 0.02;
    world.Step(0.02);
    ASSERT_EQ(system->particleCount(), 1);
    const engine::Vector3 moved = system->particles()[0].position;
    // The body's (2, 3, 4) scaled by (1, 0, 0.5) is (2, 0, 2), and over 0.02 s that moves the
    // particle by (0.04, 0, 0.04).
    EXPECT_NEAR(moved.x, 2.0f * 0.02f, 1e-4f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    EXPECT_NEAR(moved.z, 2.0f * 0.02f, 1e-4f);
}

TEST_F(ParticleComponents, OverLifetimeKeepsTheSystemPausedAndStepsItItself) {
    engine::GameObject* object = Make();
    system->duration = 1.0f;
    system->loop = false;
    object->AddComponent<ParticleInheritVelocityAxisOverLifetime>();
    object->SetActive(true);
    EXPECT_TRUE(system->isPaused()) << "simulated for 0 s when created";
    system->Play();
    world.Step(0.25);
    EXPECT_TRUE(system->isPaused()) << "playing starts the cycle over, paused";
    EXPECT_NEAR(system->time(), 0.25f, 1e-5f);
    world.Step(0.25);
    EXPECT_NEAR(system->time(), 0.5f, 1e-5f) << "advanced by hand by the frame time";
    // Four more frames take the clock from 0.5 to beyond the duration of 1. Looping is off, so the
    // cycle ends there.
    for (int i = 0; i < 4; ++i) world.Step(0.25);
    EXPECT_TRUE(system->isStopped()) << "a finished cycle without particles stops the system";
}

TEST_F(ParticleComponents, ARandomSeedIsDrawnFromTheWorldsStreamAndTheSystemStartsAfresh) {
    engine::GameObject* object = Make();
    auto* seeder = object->AddComponent<ParticleSetRandomSeed>();
    seeder->useRandom = true;
    // These particles exist only so that the restart has something to clear.
    system->Emit(3);
    world.random().InitState(7);
    engine::RandomGenerator copy(7);
    object->SetActive(true);
    // The draw is widened to double before the multiplication and the fraction is then cut off.
    // Multiplying in float would round differently and give another seed.
    EXPECT_EQ(system->randomSeed, static_cast<std::uint32_t>(static_cast<double>(copy.value()) * 487622304.0));
    EXPECT_TRUE(system->isPlaying()) << "restarted and played";
    EXPECT_EQ(system->particleCount(), 0) << "the restart cleared the old particles";

    // From here `system` is the second object's. The first case has to be finished before this
    // call.
    engine::GameObject* fixed = Make();
    auto* fixedSeed = fixed->AddComponent<ParticleSetRandomSeed>();
    fixedSeed->m_seed = 1234;
    fixed->SetActive(true);
    EXPECT_EQ(system->randomSeed, 1234u);
}

TEST_F(ParticleComponents, RandomStartTimeSetsTheClockWithinTheDuration) {
    engine::GameObject* object = Make();
    system->duration = 4.0f;
    object->AddComponent<ParticleRandomizeStartTime>();
    world.random().InitState(3);
    engine::RandomGenerator copy(3);
    object->SetActive(true);
    // A duration other than 1 shows that the draw is scaled: a draw of 0.25 would put the clock at
    // 1 s.
    EXPECT_FLOAT_EQ(system->time(), copy.value() * 4.0f);
}

TEST_F(ParticleComponents, StartParticlesBecomeTheLiveParticlesFieldByField) {
    engine::GameObject* object = Make();
    auto* start = object->AddComponent<ParticleSetStartParticles>();
    ParticleSerializable stored;
    stored.position = {1, 2, 3};
    stored.velocity = {0, 1, 0};
    stored.lifetime = 2.0f;
    stored.startLifetime = 5.0f;
    stored.startColor = {1, 2, 3, 4};
    stored.startSize = 0.3f;
    stored.randomSeed = 99;
    start->m_startParticles = {stored, stored};
    object->SetActive(true);
    // The pause keeps the step from ageing or moving the particles, so the stored values can be
    // compared exactly.
    system->Pause();
    world.Step();
    ASSERT_EQ(system->particleCount(), 2);
    const engine::Particle& p = system->particles()[0];
    EXPECT_EQ(p.position, stored.position);
    // The stored `lifetime` is the time remaining, and `startLifetime` the full span. Different
    // values, 2 and 5, would expose the two being mixed up.
    EXPECT_FLOAT_EQ(p.remainingLifetime, 2.0f);
    EXPECT_FLOAT_EQ(p.startLifetime, 5.0f);
    EXPECT_EQ(p.startColor, stored.startColor);
    EXPECT_EQ(p.randomSeed, 99u);
}

TEST_F(ParticleComponents, DebugReadsTheSystemAndChangesNothing) {
    engine::GameObject* object = Make();
    system->duration = 3.0f;
    auto* debug = object->AddComponent<ParticleSystemDebug>();
    object->SetActive(true);
    system->Play();
    system->Emit(2);
    world.Step(0.5);
    // The component's public fields are compared after a frame, when they hold the clock,
    // duration, play state and count of the system beside it.
    EXPECT_NEAR(debug->particleSystemTime, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(debug->particleSystemDuration, 3.0f);
    EXPECT_TRUE(debug->particleSystemisPlaying);
    EXPECT_FALSE(debug->particleSystemisPaused);
    EXPECT_EQ(debug->particleCount, 2);
}

}  // namespace
