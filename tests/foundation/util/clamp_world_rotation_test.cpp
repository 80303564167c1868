/*
 * Turns a parent to three headings, steps the world after each, and checks that the child's world
 * rotation still matches the angles set on its component.
 */
#include "foundation/util/clamp_world_rotation.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "util_world.h"

namespace {

class ClampedRotation : public util_test::UtilWorld {};

TEST_F(ClampedRotation, HoldsTheWorldRotationWhateverTheParentDoes) {
    engine::GameObject* parent = world.CreateGameObject("Parent");
    engine::GameObject* child = world.CreateGameObject("Child");
    child->transform().SetParent(&parent->transform());
    child->AddComponent<ZK::ClampWorldRotation>()->m_eulerWorldRotation = {0.0f, 45.0f, 0.0f};

    for (const float turn : {30.0f, 120.0f, 270.0f}) {
        // The pitch of 10 tilts the parent too, so correcting the heading alone would not pass.
        parent->transform().SetRotation(engine::Quat::Euler(10.0f, turn, 0.0f));
        world.Step();
        EXPECT_NEAR(engine::Quat::Angle(child->transform().rotation(), engine::Quat::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 1e-2f)
            << turn;
    }
}

}  // namespace
