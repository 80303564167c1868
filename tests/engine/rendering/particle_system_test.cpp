/*
 * Drives particle systems through exact time steps and checks their clock, their emission and the
 * particles left alive. Two numbers are followed throughout: the emitted count, which records what
 * was asked for and only grows here, and the particle count, which drops on clearing, on expiry
 * and at the maximum. The fixture's tests configure a system while it is stopped, then play it,
 * emit by hand or simulate it, and read the result after the world has stepped.
 */
#include "engine/rendering/particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/math/vector.h"

namespace {

TEST(ParticleSystem, PlaysOnAwakeUnlessToldNot) {
    engine::World world;
    auto* playing = world.CreateGameObject("a")->AddComponent<engine::ParticleSystem>();
    EXPECT_TRUE(playing->isPlaying());

    // The object is switched off before the component is added, so that playOnAwake can be cleared
    // before the system wakes. On an active object, as above, it is already playing when
    // AddComponent returns.
    engine::GameObject* inactive = world.CreateGameObject("b");
    inactive->SetActive(false);
    auto* quiet = inactive->AddComponent<engine::ParticleSystem>();
    quiet->playOnAwake = false;
    inactive->SetActive(true);
    EXPECT_FALSE(quiet->isPlaying());
    quiet->Play();
    EXPECT_TRUE(quiet->isPlaying());
    quiet->Stop();
    EXPECT_FALSE(quiet->isPlaying());
}

TEST(ParticleSystem, RecordsBurstsWhetherPlayingOrNot) {
    engine::World world;
    auto* particles = world.CreateGameObject("a")->AddComponent<engine::ParticleSystem>();
    particles->Stop();
    particles->Emit(2);
    // Negative and zero requests add nothing to the record, so the total is 2 + 1 = 3.
    particles->Emit(-4);
    particles->Emit(0);
    particles->Emit(1);
    EXPECT_EQ(particles->emittedCount(), 3);
    EXPECT_FALSE(particles->isPlaying());
}

}  // namespace

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // Raises the limit on the time one step may cover, so that steps as long as 1.5 seconds reach
    // the systems uncut.
    ParticleSystemTest() { world.time().maximumDeltaTime = 10.0; }

    // Adds the component to an inactive object and activates it only once playOnAwake is set,
    // since waking is when that flag is read. By default the system comes back stopped, and a test
    // can fill in its fields before calling Play.
    engine::ParticleSystem* Add(bool playOnAwake = false) {
        engine::GameObject* object = world.CreateGameObject("Effect");
        object->SetActive(false);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->playOnAwake = playOnAwake;
        object->SetActive(true);
        return system;
    }

    engine::World world;
};

TEST_F(ParticleSystemTest, PlayingEmitsItsBurstAndClearTakesTheLiveParticlesAway) {
    engine::ParticleSystem* particles = Add();
    particles->burst = 5;
    EXPECT_EQ(particles->emittedCount(), 0);
    particles->Play();
    EXPECT_EQ(particles->emittedCount(), 5);
    EXPECT_EQ(particles->particleCount(), 5);
    particles->Clear();
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_EQ(particles->emittedCount(), 5) << "the record of what was emitted stays";
}

TEST_F(ParticleSystemTest, ParticlesFlyOutShrinkAndFadeOverTheirLifetime) {
    engine::ParticleSystem* particles = Add();
    particles->transform().SetPosition({1.0f, 2.0f, 3.0f});
    particles->startLifetime = 1.0f;
    particles->startSpeed = 2.0f;
    particles->startSize = 0.5f;
    particles->Emit(4);
    world.Step(0.5);
    ASSERT_EQ(particles->particleCount(), 4);
    for (const engine::Particle& p : particles->particles()) {
        // A speed of 2 for 0.5 seconds carries each particle 1 unit from the emitter, in whatever
        // direction it left.
        EXPECT_NEAR(engine::Distance(p.position, engine::Vector3(1.0f, 2.0f, 3.0f)), 1.0f, 1e-4f);
        EXPECT_NEAR(p.remainingLifetime, 0.5f, 1e-5f);
        // Half the lifetime is left, so the size is 0.5 * 0.5 = 0.25 and the alpha has fallen from
        // 1 to 0.5.
        EXPECT_NEAR(p.drawnSize(), 0.25f, 1e-5f);
        EXPECT_NEAR(p.drawnColor().a, 0.5f, 1e-5f);
    }
    // This step uses up the remaining 0.5 seconds, and particles with no life left are removed.
    world.Step(0.5);
    EXPECT_EQ(particles->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmissionStopsAtTheMaximumButEveryAskIsCounted) {
    engine::ParticleSystem* particles = Add();
    particles->maxParticles = 5;
    particles->Emit(3);
    // Only two of these four find room beside the first three, yet the record takes the whole
    // request: 3 + 4 = 7.
    particles->Emit(4);
    EXPECT_EQ(particles->particleCount(), 5);
    EXPECT_EQ(particles->emittedCount(), 7);
    std::vector<engine::Particle> many(8);
    particles->SetParticles(many);
    EXPECT_EQ(particles->particleCount(), 5) << "set particles are capped as well";
}

TEST_F(ParticleSystemTest, ALoopingClockWrapsAndAOneShotStopsAtItsDuration) {
    struct Case {
        bool loop;
        float expectedTime;
        bool playing;
    };
    // The two steps add up to 2.5 seconds against a duration of 2. The looping clock wraps to 0.5,
    // while the other is held at 2 and stops.
    for (const Case& c : {Case{true, 0.5f, true}, Case{false, 2.0f, false}}) {
        engine::ParticleSystem* particles = Add();
        particles->duration = 2.0f;
        particles->loop = c.loop;
        particles->Play();
        world.Step(1.5);
        EXPECT_NEAR(particles->time(), 1.5f, 1e-5f);
        world.Step(1.0);
        EXPECT_NEAR(particles->time(), c.expectedTime, 1e-5f) << "loop " << c.loop;
        EXPECT_EQ(particles->isPlaying(), c.playing);
        EXPECT_EQ(particles->isStopped(), !c.playing);
    }
}

TEST_F(ParticleSystemTest, BurstsFireAsTheClockPassesThemInEveryLoopOnlyWithEmissionOn) {
    engine::ParticleSystem* particles = Add();
    particles->duration = 1.0f;
    particles->startLifetime = 10.0f;
    particles->bursts = {{0.0f, 2, 2}, {0.5f, 3, 3}};
    particles->Play();
    world.Step(0.25);
    EXPECT_EQ(particles->emittedCount(), 2) << "the burst at 0 fires on the first step";
    // The clock runs from 0.25 to 0.75 and passes the burst at 0.5, so 2 + 3 = 5.
    world.Step(0.5);
    EXPECT_EQ(particles->emittedCount(), 5);
    world.Step(0.5);  // wraps to 0.25: the burst at 0 again
    EXPECT_EQ(particles->emittedCount(), 7);

    // The next step passes 0.5 again, from 0.25 to 0.75, but with emission off that burst adds
    // nothing.
    particles->emissionEnabled = false;
    world.Step(0.5);
    EXPECT_EQ(particles->emittedCount(), 7);
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsWholeParticlesAndCarriesTheRest) {
    engine::ParticleSystem* particles = Add();
    particles->startLifetime = 10.0f;
    particles->rateOverTime = 10.0f;
    particles->Play();
    // 10 per second for 0.25 seconds is 2.5: two are emitted and the half is carried over. The
    // next step makes 2.5 + 0.5 = 3, for a total of 5.
    world.Step(0.25);
    EXPECT_EQ(particles->emittedCount(), 2);
    world.Step(0.25);
    EXPECT_EQ(particles->emittedCount(), 5);
}

TEST_F(ParticleSystemTest, PausedParticlesHoldStillUntilSimulated) {
    engine::ParticleSystem* particles = Add();
    particles->startLifetime = 2.0f;
    particles->Play();
    particles->Emit(1);
    particles->Pause();
    world.Step(0.5);
    EXPECT_NEAR(particles->particles()[0].remainingLifetime, 2.0f, 1e-6f);
    EXPECT_FLOAT_EQ(particles->time(), 0.0f);

    // Simulate moves a paused system by hand, clock and particles alike, and leaves it paused.
    particles->Simulate(0.5f);
    EXPECT_NEAR(particles->particles()[0].remainingLifetime, 1.5f, 1e-6f);
    EXPECT_NEAR(particles->time(), 0.5f, 1e-6f);
    EXPECT_TRUE(particles->isPaused());

    particles->Simulate(0.0f, false, true);
    EXPECT_EQ(particles->particleCount(), 0) << "a restart clears";
    EXPECT_FLOAT_EQ(particles->time(), 0.0f);
    EXPECT_TRUE(particles->isPaused());
    particles->Play();
    EXPECT_TRUE(particles->isPlaying());
}

TEST_F(ParticleSystemTest, SimulateWithChildrenStepsTheSystemsBelow) {
    engine::ParticleSystem* parent = Add();
    engine::ParticleSystem* child = Add();
    child->transform().SetParent(&parent->transform());
    child->Play();
    // The child is found through the transform hierarchy. It was playing, and ends up paused at
    // the simulated time just like its parent.
    parent->Simulate(0.25f, true, true);
    EXPECT_TRUE(child->isPaused());
    EXPECT_NEAR(child->time(), 0.25f, 1e-6f);
}

TEST_F(ParticleSystemTest, LiveParticlesReadAndWriteBack) {
    engine::ParticleSystem* particles = Add();
    engine::Particle particle;
    particle.position = {1.0f, 2.0f, 3.0f};
    particle.startLifetime = 4.0f;
    particle.remainingLifetime = 3.0f;
    particle.startColor = {10, 20, 30, 40};
    particles->SetParticles(std::vector<engine::Particle>{particle, particle});
    std::vector<engine::Particle> read(1);
    EXPECT_EQ(particles->GetParticles(read), 1) << "only as many as the buffer holds";
    EXPECT_EQ(read[0].position, particle.position);
    EXPECT_EQ(read[0].startColor, particle.startColor);
    // 3 of 4 seconds remain, a fraction of 0.75.
    EXPECT_NEAR(read[0].LifeLeft(), 0.75f, 1e-6f);
}

}  // namespace
