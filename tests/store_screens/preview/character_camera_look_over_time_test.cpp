/*
 * Checks that the component swings a head look's weight between 0 and 1 on a repeating schedule
 * that begins with a pause. Frames have a fixed length of 0.02 seconds, so game time is a count of
 * frames. The durations are drawn within limits, so the sample times are derived from lookTime and
 * notLookTime.
 */
#include "store_screens/preview/character_camera_look_over_time.h"

#include <gtest/gtest.h>

#include "character/ik/character_ik_head_look.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

using ZK::GUI::CharacterCameraLookOverTime;

class CharacterCameraLookOverTimeTest : public ::testing::Test {
protected:
    CharacterCameraLookOverTimeTest() {
        world.SetFrameDelta(0.02);
        engine::GameObject* const character = world.CreateGameObject("Character");
        head = character->AddComponent<ZK::CharacterIKHeadLook>();
        // Full weight at the start makes the first turn away visible as a drop to 0.
        head->SetWeight(1.0f);
        look = character->AddComponent<CharacterCameraLookOverTime>();
        world.Step();
    }
    // Steps whole frames until `seconds` of game time passed.
    void Run(const double seconds) { world.StepFrames(static_cast<int>(seconds / 0.02 + 0.5)); }

    engine::World world;
    // Declared after world so that it is destroyed before the world it refers to.
    engine::World::Scope scope{world};
    ZK::CharacterIKHeadLook* head = nullptr;
    CharacterCameraLookOverTime* look = nullptr;
};

TEST_F(CharacterCameraLookOverTimeTest, TurnsAwayFirstThenKeepsTheTwoDrawnDurations) {
    look->LookOverTime(1.0f, 3.0f, 1.0f, 3.0f, 0.5f);
    const float lookTime = look->lookTime();
    const float notLookTime = look->notLookTime();
    EXPECT_GE(lookTime, 1.0f);
    EXPECT_LE(lookTime, 3.0f);
    EXPECT_GE(notLookTime, 1.0f);
    EXPECT_LE(notLookTime, 3.0f);
    Run(0.6);
    EXPECT_EQ(head->weight(), 0.0f) << "the glances begin with the turn away";
    // Two full cycles: the head looks during each look time and is away during each pause.
    double elapsed = 0.6;
    // With a pause of 1.5 and a look of 2 seconds the samples fall at 2.2 (looking), 4.2 (away),
    // 5.7 and 7.7. Each lies 0.7 seconds after a turn begins: past the 0.5 second turn, with 0.2
    // to spare for rounding to frames, and before the next turn, at least 1 second away.
    for (int cycle = 0; cycle < 2; ++cycle) {
        const double cycleStart = static_cast<double>(cycle) * (lookTime + notLookTime);
        Run(cycleStart + notLookTime + 0.7 - elapsed);
        elapsed = cycleStart + notLookTime + 0.7;
        EXPECT_EQ(head->weight(), 1.0f) << "cycle " << cycle;
        Run(cycleStart + notLookTime + lookTime + 0.7 - elapsed);
        elapsed = cycleStart + notLookTime + lookTime + 0.7;
        EXPECT_EQ(head->weight(), 0.0f) << "cycle " << cycle;
        EXPECT_EQ(look->lookTime(), lookTime);
        EXPECT_EQ(look->notLookTime(), notLookTime);
    }
}

TEST_F(CharacterCameraLookOverTimeTest, DoesNothingWithoutAHeadLook) {
    auto* const alone = world.CreateGameObject("Board")->AddComponent<CharacterCameraLookOverTime>();
    alone->LookOverTime(1.0f, 3.0f, 1.0f, 3.0f, 0.5f);
    // A draw would have given at least 1, so 0 shows that no durations were chosen.
    EXPECT_EQ(alone->lookTime(), 0.0f);
}

}  // namespace
