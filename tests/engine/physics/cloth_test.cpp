/*
 * Checks that a cloth gathers simulated time only while it is enabled, and that enabling it again
 * sets that time back to zero.
 */
#include "engine/physics/cloth.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/register_physics_types.h"

namespace {

TEST(Cloth, SimulatesOnFixedStepsWhileEnabledAndStartsAfreshWhenEnabledAgain) {
    engine::RegisterPhysicsTypes();
    engine::World world;
    engine::Cloth* const cloth = world.CreateGameObject("Cape")->AddComponent<engine::Cloth>();
    world.StepFrames(6);
    const float simulated = cloth->simulatedTime();
    EXPECT_GT(simulated, 0.0f);

    cloth->SetEnabled(false);
    world.StepFrames(6);
    EXPECT_FLOAT_EQ(cloth->simulatedTime(), simulated) << "a disabled cloth stands still";

    cloth->SetEnabled(true);
    // Read before any further frame runs, so the reset must come from enabling itself and not from
    // the next step.
    EXPECT_FLOAT_EQ(cloth->simulatedTime(), 0.0f) << "back at its rest pose";
    world.StepFrames(3);
    EXPECT_GT(cloth->simulatedTime(), 0.0f) << "simulating again on the next fixed steps";
}

}  // namespace
