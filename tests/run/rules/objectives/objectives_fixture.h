#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/register_types.h"
#include "run/register_types.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "run/support/run_services.h"
#include "run/support/runner_rules.h"
#include "testing/register_testing_types.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/tovo_controller.h"
#include "track/track_fixture.h"

namespace test {

// Rules with a runner, as the mission rules have once the run has begun.
// A world with a path, rules and their runner standing at the path's start facing along it.
// The runner does not move by itself: tests put it at a distance.
class ObjectivesTest : public TrackTest {
protected:
    ObjectivesTest() {
        engine::RegisterPhysicsTypes();
        RegisterFoundationTypes();
        RegisterRunTypes();
        RegisterTestingTypes();
        rules = world.CreateGameObject("Rules")->AddComponent<RunnerRules>();
        const engine::GameObject* const runnerTemplate = world.resources().LoadTemplate("Prefabs/Runner/Runner");
        EXPECT_NE(runnerTemplate, nullptr);
        if (runnerTemplate) rules->runner = world.Instantiate(*runnerTemplate)->GetComponent<ZorvikCharacter>();
    }

    // A counter on an object of its own; its Start runs at the next frame.
    template <class T>
    T* Counter() {
        T* const counter = world.CreateGameObject("Counter")->AddComponent<T>();
        counter->SetOnQuantityUpdated(Callback<>::Bind(&updates, [this] { ++updates; }));
        return counter;
    }
    // An obstacle with a box collider on layer "Obstacle".
    ObstacleController* Obstacle(const std::string& name, const engine::Vector3& position) {
        engine::GameObject* const object = world.CreateGameObject(name);
        object->SetLayer(engine::Layers::NameToLayer("Obstacle"));
        object->transform().SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
        return object->AddComponent<ObstacleController>();
    }
    ObstacleController* Vehicle(const std::string& name, const engine::Vector3& position, float speed) {
        ObstacleController* const obstacle = Obstacle(name, position);
        obstacle->gameObject().AddComponent<TovoController>()->SetSpeed(speed);
        return obstacle;
    }
    engine::GameObject* Child(engine::GameObject& parent, const std::string& name, const engine::Vector3& position = {}) {
        engine::GameObject* const child = world.CreateGameObject(name);
        child->transform().SetParent(&parent.transform(), false);
        child->transform().SetPosition(position);
        return child;
    }
    // The runner at that distance of the straight path, then one frame.
    void RunnerAt(float distance) {
        rules->runner->SetCurrentDistance(distance);
        rules->runner->transform().SetPosition({0.0f, 0.0f, distance});
        world.Step();
    }
    static void Broadcast(std::uint32_t id, engine::GameObject* object) {
        Messenger::Broadcast<engine::GameObject*>(id, object);
    }

    RunServices services{world};
    RunnerRules* rules = nullptr;
    int updates = 0;
};

}  // namespace test
