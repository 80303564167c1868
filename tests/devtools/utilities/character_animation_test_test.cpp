/*
 * Checks a component that places a runner from a template under itself and offers switches to try
 * out game events on it. The tests set its public fields, step the world once, and read back the
 * switches, the runner's motor and the time scale. Events are observed through the global
 * messenger.
 */
#include "devtools/utilities/character_animation_test.h"

#include <gtest/gtest.h>

#include "devtools/debug_menu/debug_menu_world.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/levels/level.h"
#include "run/runner/zorvik_character.h"

namespace {

// The game's runner template placed by the test component, in a world of game types.
class CharacterAnimationTestTest : public test::DebugMenuWorld {
protected:
    CharacterAnimationTest& Place() {
        engine::GameObject* const holder = world.CreateGameObject("Holder");
        // Away from the origin, so that a runner at local zero can be told from one left at world
        // zero.
        holder->transform().SetPosition({4, 0, 0});
        auto* const test = holder->AddComponent<CharacterAnimationTest>();
        // Template and time scale are set before the step, because the tests expect the runner to
        // exist as soon as this returns.
        test->charToTest = world.resources().LoadTemplate("Prefabs/Runner/Runner");
        test->m_timeScale = 0.5f;
        Steps(1);
        return *test;
    }
};

TEST_F(CharacterAnimationTestTest, PlacesTheRunnerUnderItselfWithItsMotorOff) {
    const CharacterAnimationTest& test = Place();
    const ZorvikCharacter* const runner = test.runner();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->transform().parent(), &test.transform());
    EXPECT_EQ(runner->transform().localPosition(), glm::vec3(0.0f));
    ASSERT_NE(runner->motor(), nullptr);
    EXPECT_FALSE(runner->motor()->gameObject().activeSelf());
    ASSERT_NE(runner->motor()->rigidbody(), nullptr);
    EXPECT_TRUE(runner->motor()->rigidbody()->isKinematic());
}

TEST_F(CharacterAnimationTestTest, EachSwitchActsOnceAndSetsTheTimeScale) {
    CharacterAnimationTest& test = Place();
    ASSERT_NE(test.runner(), nullptr);
    int completed = 0;
    // Kept in a variable because the same callback is needed to remove the listener. It captures a
    // local counter by reference, so it must be gone from the messenger before the test returns.
    const auto noteCompleted = Callback<Level*>::Bind(&completed, [&completed](Level* const&) { ++completed; });
    Messenger::AddListener<Level*>(TovoEvent::MissionModeEvents::MissionCompleted, noteCompleted);
    test.testHighscore = true;
    test.testGameOver = true;
    test.testDoubleCoins = true;
    Steps(1);
    // The switches are one-shot: a single step acts on all three and clears them.
    EXPECT_FALSE(test.testHighscore);
    EXPECT_FALSE(test.testGameOver);
    EXPECT_FALSE(test.testDoubleCoins);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);

    test.testFinishMission = true;
    Steps(1);
    EXPECT_FALSE(test.testFinishMission);
    // The count covers both steps, so the three earlier switches raised no completion.
    EXPECT_EQ(completed, 1);
    // Finishing the mission reverses the state after placing: the motor is on and its body is no
    // longer kinematic.
    EXPECT_TRUE(test.runner()->motor()->gameObject().activeSelf());
    EXPECT_FALSE(test.runner()->motor()->rigidbody()->isKinematic());
    Messenger::RemoveListener<Level*>(TovoEvent::MissionModeEvents::MissionCompleted, noteCompleted);
}

}  // namespace
