#include "run/runner/character_accelerometer_input.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "runner_fixture.h"

namespace {

// Frames of one 0.02 s physics step each; the device rests tilted at (0.2, -0.9) when the input
// starts.
class CharacterAccelerometerInputTest : public test::RunnerTest {
protected:
    CharacterAccelerometerInputTest() : input(world.input()) {
        Street(200.0f);
        SpawnRunner();
        input.SetAcceleration({0.2f, -0.9f, 0.0f});
        tilt = runner->gameObject().AddComponent<CharacterAccelerometerInput>();
        Steps(1);
    }

    engine::Input& input;
    CharacterAccelerometerInput* tilt = nullptr;
};

TEST_F(CharacterAccelerometerInputTest, TheRestTiltSteersNothing) {
    Steps(10);
    EXPECT_EQ(tilt->axis(), glm::vec2(0.0f));
    EXPECT_EQ(runner->currentLane(), 0.0f);
}

TEST_F(CharacterAccelerometerInputTest, TheSmoothedTiltTimesTheSensitivityMovesTheTargetLaneEveryStep) {
    input.SetAcceleration({0.25f, -0.9f, 0.0f});
    // The smoothed tilt moves 0.02 / 0.5 = 0.04 a frame toward 0.05: 0.04, then 0.05.
    Steps(1);
    EXPECT_NEAR(tilt->axis().x, 0.4f, 1e-5f);
    Steps(1);
    EXPECT_NEAR(tilt->axis().x, 0.5f, 1e-5f);
    // Each step the lane moves by axis x 10 x 0.02, from the axis of the frame before.
    EXPECT_NEAR(runner->currentLane(), 0.08f, 1e-5f);
    Steps(2);
    EXPECT_NEAR(runner->currentLane(), 0.28f, 1e-5f);
}

TEST_F(CharacterAccelerometerInputTest, TheAxisIsClampedToOneAndYHasNoSensitivity) {
    input.SetAcceleration({-0.8f, 0.1f, 0.0f});
    Steps(60);
    EXPECT_EQ(tilt->axis(), glm::vec2(-1.0f, 0.0f));
    const float lane = runner->currentLane();
    Steps(1);
    EXPECT_NEAR(runner->currentLane() - lane, -0.2f, 1e-5f);
}

}  // namespace
