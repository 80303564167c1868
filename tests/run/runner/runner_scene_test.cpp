/*
 * Loads each small street scene, counts how many lane changes to the right are accepted from a
 * given start, and then checks that the runner moves along the path. Types are registered before
 * the scene is loaded, and two frames pass before its objects are looked up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/physics/register_physics_types.h"
#include "run/register_types.h"
#include "testing/register_testing_types.h"
#include "run/runner/zorvik_character.h"
#include "track/path/path_controller.h"
#include "track/register_types.h"

namespace {

// The small street scenes: the runner on lane 0 of four 50-unit streets, the floor widened to
// the scene's lanes.
struct SceneCase {
    const char* scene;
    int startLane;
    float startHeight;
    int lanesRight;  // lane changes to the right that succeed from the start lane
};

class RunnerScenes : public ::testing::TestWithParam<SceneCase> {};

TEST_P(RunnerScenes, LaneChangesStopWhereTheFloorEnds) {
    engine::RegisterPhysicsTypes();
    RegisterTrackTypes();
    RegisterRunTypes();
    RegisterTestingTypes();
    engine::World world;
    world.LoadScene(GetParam().scene);
    world.StepFrames(2);
    ZorvikCharacter* runner = world.FindObjectOfType<ZorvikCharacter>();
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(PathController::Instance(), nullptr);
    EXPECT_NEAR(PathController::Instance()->maxLength(), 200.0f, 1e-3f);
    const SceneCase& c = GetParam();
    // Position and lane are set together so that body and motor agree: lane 1 is x 3.
    runner->transform().SetPosition({3.0f * static_cast<float>(c.startLane), c.startHeight, 0.0f});
    runner->SetCurrentLane(static_cast<float>(c.startLane));
    // No step runs between the moves, so this counts accepted targets, not distance covered; the
    // cap of 5 ends the loop if no lane is refused.
    int moved = 0;
    while (moved < 5 && runner->MoveRight()) ++moved;
    EXPECT_EQ(moved, c.lanesRight);

    runner->SetCurrentSpeed(10.0f);
    runner->StartMovement();
    // Two seconds at 60 frames a second, close to 20 units at speed 10, so the bound of 10 leaves
    // ample room.
    world.StepFrames(120);
    EXPECT_GT(runner->currentDistance(), 10.0f);
}

// The scene name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Scenes, RunnerScenes,
                         ::testing::Values(SceneCase{"RunnerStreet3Lanes", 0, 0.0f, 1},
                                           SceneCase{"RunnerStreet5Lanes", 0, 0.0f, 2},
                                           SceneCase{"RunnerLaneGap", 1, 0.0f, 0},
                                           SceneCase{"RunnerRoof", 1, 9.0f, 1}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
