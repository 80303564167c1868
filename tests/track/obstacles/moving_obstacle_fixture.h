#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "run/runner/runner_fixture.h"
#include "run/support/runner_rules.h"
#include "track/obstacles/obstacle_controller.h"

namespace test {

// A runner named by the current rules on a long straight street, its speed set by a speed
// source (20 unless changed), and helpers for obstacles placed by their module position.
class MovingObstacleTest : public RunnerTest {
protected:
    MovingObstacleTest() {
        Street(600.0f);
        SpawnRunner();
        runner->gameObject().SetTag("Player");
        speed = runner->gameObject().AddComponent<SpeedSource>();
        speed->value = 20.0f;
        runner->AddSpeedGetter(speed->OverwriteEntry());
        rules = world.CreateGameObject("Rules")->AddComponent<RunnerRules>();
        rules->runner = runner;
        rules->Initialize();
    }

    // An object at its module position with an ObstacleController and, when asked, a child
    // carrying a rigid body.
    engine::GameObject* Obstacle(const std::string& name, const engine::Vector3& modulePosition, bool withBody) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(modulePosition);
        object->AddComponent<ObstacleController>()->SetModulePosition(modulePosition);
        if (withBody) {
            engine::GameObject* body = world.CreateGameObject(name + " body");
            body->transform().SetParent(&object->transform(), false);
            body->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        }
        return object;
    }

    engine::GameObject* Point(const std::string& name, const engine::Vector3& at) {
        engine::GameObject* point = world.CreateGameObject(name);
        point->transform().SetPosition(at);
        return point;
    }

    SpeedSource* speed = nullptr;
    RunnerRules* rules = nullptr;
};

}  // namespace test
