/*
 * Gives kinematics tests a runner on a straight path and rules that return it as the character. A
 * test calls SetUpRun first and Run after it, since Run uses the runner that SetUpRun spawns;
 * SpawnMonkey adds a chaser whose distance can then be measured.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "run/kinematics/monkey_controller.h"
#include "run/rules/game_rules.h"
#include "run/runner/runner_fixture.h"

namespace test {

// Rules that only name the test's runner.
class NamingRules : public GameRules {
public:
    // Empty until SetUpRun fills it, so character() returns null before that.
    engine::Ref<ZorvikCharacter> runner;
    ZorvikCharacter* character() const override { return runner.Get(); }
};

// A runner running on a long straight path under rules that name it, and the monkey template.
class KinematicsTest : public RunnerTest {
protected:
    static constexpr float kRunnerSpeed = 10.0f;

    void SetUpRun() {
        for (int i = 0; i < 4; ++i) Street(250.0f, -7.5f, 7.5f);
        SpawnRunner();
        rules = world.CreateGameObject("Rules")->AddComponent<NamingRules>();
        rules->runner = runner;
        Steps(2);
    }
    void Run() {
        runner->SetCurrentSpeed(kRunnerSpeed);
        runner->StartMovement();
    }
    MonkeyController* SpawnMonkey() {
        const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Kinematics/Monkey");
        // ASSERT_NE cannot be used in a function that returns a value, so a missing template is
        // reported here and the caller gets null.
        EXPECT_NE(source, nullptr);
        if (!source) return nullptr;
        engine::GameObject* object = world.Instantiate(*source, engine::Vec3::zero, engine::Quat::identity);
        EXPECT_FALSE(object->activeSelf()) << "the template starts inactive";
        object->SetActive(true);
        monkey = object->GetComponent<MonkeyController>();
        return monkey;
    }
    // Positive while the monkey is behind: runner at 50 and monkey at 44 give 6. Needs a monkey
    // from SpawnMonkey.
    float Gap() const { return runner->currentDistance() - monkey->motor()->currentDistance(); }
    engine::Animator* RunnerAnimator() const { return runner->armature()->animator(); }

    NamingRules* rules = nullptr;
    MonkeyController* monkey = nullptr;
};

}  // namespace test
