#include "engine/rendering/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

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
