/*
 * Components that place or adjust an object are added to objects in a small world, and the result
 * is read from the transform, the renderer or the particle count. Some work on creation and are
 * checked before a frame runs, while others need Steps. Those that remove themselves are followed
 * through a Ref or looked up again with GetComponent.
 */
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/particle_system.h"
#include "minigame/effects/fall_to_ground_level.h"
#include "minigame/effects/get_on_floor_level.h"
#include "minigame/effects/set_render_queue.h"
#include "minigame/effects/unscaled_particle_system.h"
#include "minigame/support/minigame_world.h"

namespace {

using Zorvik::MiniGame::FallToGroundLevel;
using Zorvik::MiniGame::GetOnFloorLevel;
using Zorvik::MiniGame::SetRenderQueue;
using Zorvik::MiniGame::UnscaledParticleSystem;

class PlacementEffects : public test::MiniGameWorld {};

TEST_F(PlacementEffects, ADecalLiesFlatOnTheFloorKeepingItsHeading) {
    engine::GameObject* const decal = world.CreateGameObject("Decal");
    decal->transform().SetPosition({2.0f, 3.0f, 4.0f});
    decal->transform().SetEulerAngles({10.0f, 40.0f, 20.0f});
    decal->AddComponent<GetOnFloorLevel>();
    Steps(1);
    // Height becomes 0.01, a hair above the floor, while x and z stay as they were.
    EXPECT_EQ(decal->transform().position(), engine::Vector3(2.0f, 0.01f, 4.0f));
    // The heading of 40 survives, the pitch of 10 is replaced by 270 and the roll of 20 is
    // dropped. Comparing the angle between the rotations avoids depending on how Euler angles are
    // read back.
    EXPECT_LT(engine::Quat::Angle(decal->transform().rotation(), engine::Quat::Euler(270.0f, 40.0f, 0.0f)), 0.1f);
}

TEST_F(PlacementEffects, AFallAcceleratesStopsAtTheFloorAndRemovesItself) {
    engine::GameObject* const high = world.CreateGameObject("High");
    high->transform().SetPosition({1.0f, 5.0f, 1.0f});
    const engine::Ref<FallToGroundLevel> falling = high->AddComponent<FallToGroundLevel>();
    Steps(30);
    // Half a second of 9.81 acceleration, integrated per frame.
    EXPECT_NEAR(high->transform().position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    // A fall from 5 takes about 1.01 s, or 61 frames, so after 70 the object has landed. The exact
    // 0 shows that the last step does not carry it below the floor.
    Steps(40);
    EXPECT_FLOAT_EQ(high->transform().position().y, 0.0f);
    // The component goes shortly after landing, and the object itself stays.
    Steps(2);
    EXPECT_EQ(falling.Get(), nullptr);

    engine::GameObject* const ground = world.CreateGameObject("Ground");
    const engine::Ref<FallToGroundLevel> done = ground->AddComponent<FallToGroundLevel>();
    Steps(1);
    EXPECT_EQ(done.Get(), nullptr) << "already at height 0: gone in its first frame";
}

TEST_F(PlacementEffects, AnInstantDropHappensOnCreation) {
    engine::GameObject* const source = world.CreateTemplateObject("Drop");
    source->transform().SetPosition({0.0f, 7.0f, 0.0f});
    // The flag has to be on the template, since the height is checked straight after Instantiate,
    // before any frame.
    source->AddComponent<FallToGroundLevel>()->instantly = true;
    engine::GameObject* const live = world.Instantiate(*source);
    EXPECT_FLOAT_EQ(live->transform().position().y, 0.0f);
    Steps(1);
    EXPECT_EQ(live->GetComponent<FallToGroundLevel>(), nullptr);
}

TEST_F(PlacementEffects, TheRenderQueueReachesHiddenChildren) {
    engine::GameObject* const root = world.CreateGameObject("Root");
    engine::GameObject* const hidden = world.CreateGameObject("Hidden");
    hidden->transform().SetParent(&root->transform(), false);
    hidden->SetActive(false);
    auto* const renderer = hidden->AddComponent<engine::MeshRenderer>();
    // Added last, when the hidden child and its renderer are already in place, because no frame
    // runs before the queue is checked.
    root->AddComponent<SetRenderQueue>();
    EXPECT_EQ(renderer->renderQueue(), SetRenderQueue::kDefaultQueue);
}

TEST_F(PlacementEffects, AnUnscaledParticleSystemPlaysOnWhileTheGameIsPaused) {
    engine::GameObject* const sparkle = world.CreateGameObject("Sparkle");
    auto* const particles = sparkle->AddComponent<engine::ParticleSystem>();
    particles->rateOverTime = 60.0f;
    // A lifetime of 5 s outlasts the run, so no particle dies before the count.
    particles->startLifetime = 5.0f;
    sparkle->AddComponent<UnscaledParticleSystem>();
    engine::Time::SetTimeScale(0.0f);
    Steps(30);
    // Half a second at 60 per second gives about 30 particles, and 20 leaves a margin. On scaled
    // time there would be none.
    EXPECT_GT(particles->particleCount(), 20);
}

}  // namespace
