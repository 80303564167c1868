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
    particles->Emit(-4);
    particles->Emit(0);
    particles->Emit(1);
    EXPECT_EQ(particles->emittedCount(), 3);
    EXPECT_FALSE(particles->isPlaying());
}

}  // namespace

namespace {

int LiveParticles(const engine::ParticleSystem& particles, double now) {
    int count = 0;
    particles.ForEachParticle(now, [&count](const engine::Particle&) { ++count; });
    return count;
}

TEST(ParticleSystem, PlayingEmitsItsBurstAndClearTakesTheLiveParticlesAway) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("a");
    object->SetActive(false);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->burst = 5;
    object->SetActive(true);
    EXPECT_EQ(particles->emittedCount(), 0);
    particles->Play();
    EXPECT_EQ(particles->emittedCount(), 5);
    EXPECT_EQ(LiveParticles(*particles, world.time().time), 5);
    particles->Clear();
    EXPECT_EQ(LiveParticles(*particles, world.time().time), 0);
    EXPECT_EQ(particles->emittedCount(), 5) << "the record of what was emitted stays";
}

TEST(ParticleSystem, ParticlesFlyOutShrinkAndFadeOverTheirLifetime) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("a");
    object->transform().SetPosition({1.0f, 2.0f, 3.0f});
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->startLifetime = 1.0f;
    particles->startSpeed = 2.0f;
    particles->startSize = 0.5f;
    particles->Emit(4);
    const double start = world.time().time;
    std::vector<engine::Particle> seen;
    particles->ForEachParticle(start + 0.5, [&seen](const engine::Particle& p) { seen.push_back(p); });
    ASSERT_EQ(seen.size(), 4u);
    for (const engine::Particle& p : seen) {
        EXPECT_NEAR(engine::Distance(p.position, engine::Vector3(1.0f, 2.0f, 3.0f)), 1.0f, 1e-4f);
        EXPECT_NEAR(p.size, 0.25f, 1e-5f);
        EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
    }
    EXPECT_EQ(LiveParticles(*particles, start + 1.0), 0);
}

TEST(ParticleSystem, OnlyTheNewestBurstsStayLive) {
    engine::World world;
    auto* particles = world.CreateGameObject("a")->AddComponent<engine::ParticleSystem>();
    for (std::size_t i = 0; i < engine::ParticleSystem::kMaxBursts + 3; ++i) particles->Emit(1);
    EXPECT_EQ(LiveParticles(*particles, world.time().time), static_cast<int>(engine::ParticleSystem::kMaxBursts));
    EXPECT_EQ(particles->emittedCount(), static_cast<std::int64_t>(engine::ParticleSystem::kMaxBursts + 3));
}

}  // namespace
