/*
 * Checks an enemy that chases the runner, using a motor that records what it is asked for, so that
 * the velocity can be compared with figures worked out by hand. A broadcast event gives the
 * follower its target, and stepping the world then turns it and makes it ask for movement scaled
 * by its speed. Further tests let that speed glide between two values and query the colliders
 * around the follower.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/register_physics_types.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/kinematics/enemy_follower_ai.h"
#include "run/register_types.h"
#include "run/runner/character_motor.h"
#include "run/runner/zorvik_character.h"

namespace {

using engine::Vector3;

// Keeps the last movement asked of it.
class RecordingMotor : public CharacterMotor {
    ENGINE_COMPONENT(RecordingMotor)
public:
    // Overwrites the last request and counts it, so a zero velocity counts as a move too.
    void Move(const Vector3& localMovementVelocity) override {
        moved = localMovementVelocity;
        ++moves;
    }
    Vector3 moved{0.0f};
    int moves = 0;
};

class EnemyFollowerTest : public ::testing::Test {
protected:
    // The follower stays at the origin with the runner 10 ahead on z; tests that need a sideways
    // offset move the follower themselves.
    EnemyFollowerTest() {
        engine::RegisterPhysicsTypes();
        RegisterRunTypes();
        engine::GameObject* object = world.CreateGameObject("Follower");
        motor = object->AddComponent<RecordingMotor>();
        follower = object->AddComponent<EnemyFollowerAI>();
        follower->SetMotor(motor);
        runner = world.CreateGameObject("Runner");
        runner->AddComponent<ZorvikCharacter>();
        runner->transform().SetPosition({0.0f, 0.0f, 10.0f});
    }

    engine::World world;
    RecordingMotor* motor = nullptr;
    EnemyFollowerAI* follower = nullptr;
    engine::GameObject* runner = nullptr;
};

TEST_F(EnemyFollowerTest, WithoutTheMainSceneAnnouncementItNeverMoves) {
    // Starting the game is not enough to give a target, even after 30 steps of 0.02, or 0.6
    // seconds.
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameStart);
    for (int i = 0; i < 30; ++i) world.Step(0.02);
    EXPECT_EQ(follower->target(), nullptr);
    EXPECT_EQ(motor->moves, 0);
}

TEST_F(EnemyFollowerTest, OnceAnnouncedItRunsAtTheRunnerScaledByItsSpeed) {
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::MainInitialized);
    ASSERT_EQ(follower->target(), runner);
    // The runner is now at (-3, 0, 10) from the follower, a distance of sqrt(9 + 100), about
    // 10.44. The offset is not normalised before scaling: at speed 8 the request is about 83.5, so
    // it grows with the distance.
    follower->transform().SetPosition({3.0f, 0.0f, 0.0f});
    world.Step(0.02);
    EXPECT_GT(motor->moves, 0);
    const Vector3 forward = follower->transform().forward();
    EXPECT_NEAR(forward.x, -3.0f / std::sqrt(109.0f), 1e-4f) << "it faces the runner";
    const float length = std::sqrt(109.0f) * follower->speed();
    EXPECT_NEAR(motor->moved.z, length, 1e-3f) << "straight ahead in its own frame";
    EXPECT_NEAR(motor->moved.x, 0.0f, 1e-3f);
    follower->Halt();
    EXPECT_EQ(follower->target(), nullptr);
    // The motor's value changes only in Move and no step lies between, so Halt itself sends the
    // zero velocity.
    EXPECT_EQ(motor->moved, engine::Vec3::zero);
}

TEST_F(EnemyFollowerTest, SpeedGlidesLinearlyOverASecondAndAGlideReplacesTheLast) {
    ASSERT_FLOAT_EQ(follower->speed(), 8.0f);
    follower->MoveNear();
    // 25 steps of 0.02 are half of the one-second glide from 8 to 1, so about 4.5 is due. One step
    // changes the speed by 0.14, so the tolerance of 0.2 allows for being one step off.
    for (int i = 0; i < 25; ++i) world.Step(0.02);
    EXPECT_NEAR(follower->speed(), 8.0f + (1.0f - 8.0f) * 0.5f, 0.2f);
    follower->MoveAway();
    // Read before the next step: a value below 8 shows that the new glide starts from the current
    // speed and does not jump.
    const float from = follower->speed();
    // 1.2 seconds outlast the glide. Had the first glide gone on as well, it would have pulled the
    // speed towards 1.
    for (int i = 0; i < 60; ++i) world.Step(0.02);
    EXPECT_FLOAT_EQ(follower->speed(), 8.0f);
    EXPECT_LT(from, 8.0f);
}

TEST_F(EnemyFollowerTest, SearchTargetListsSolidCollidersOnTheMaskInRange) {
    const auto box = [this](const char* name, const Vector3& at, bool trigger) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->SetIsTrigger(trigger);
        return object;
    };
    box("Near", {1.0f, 0.0f, 0.0f}, false);
    // Within the radius of 3 like Near, so being a trigger is what keeps it out; Far fails on
    // distance alone.
    box("Trigger", {0.0f, 0.0f, 1.0f}, true);
    box("Far", {20.0f, 0.0f, 0.0f}, false);
    const std::vector<engine::Collider*> found = follower->SearchTarget(3.0f, engine::Layers::kAllLayers);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject().name(), "Near");
}

}  // namespace
