#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "physics_fixture.h"

namespace {

using engine::Vector3;

class RunnerBody : public test::PhysicsTest {};

// A capsule resized and recentred while it lives is what the next query sees.
TEST_F(RunnerBody, ACapsuleResizedAtRunTimeIsWhatTheNextRayHits) {
    engine::GameObject* object = Make("capsule", {0, 0, 0});
    auto* capsule = object->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(2.0f);
    capsule->SetCenter({0, 1, 0});
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    capsule->SetHeight(1.0f);
    capsule->SetCenter({0, 0.5f, 0});
    ASSERT_TRUE(physics.Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    capsule->SetIsTrigger(true);
    EXPECT_FALSE(physics.Raycast({0, 5, 0}, {0, -1, 0}, hit, 10.0f, engine::Layers::kAllLayers,
                                 engine::QueryTriggerInteraction::Ignore));
}

// The order a runner relies on: its FixedUpdate sets the body's velocity, the step moves the
// body and reports its contacts, then a routine waiting for the physics step resumes.
class StepOrder : public engine::Component {
    ENGINE_COMPONENT(StepOrder)
public:
    std::vector<std::string> journal;
    void FixedUpdate() override { journal.push_back("FixedUpdate"); }
    void OnCollisionEnter(const engine::Collision& collision) override {
        journal.push_back("CollisionEnter:" + std::to_string(collision.contactCount() > 0) + ":" +
                          std::to_string(collision.relativeVelocity.z < 0.0f));
    }
    engine::Routine AfterSteps() {
        for (;;) {
            co_await engine::WaitForFixedUpdate();
            journal.push_back("Routine");
        }
    }
};

TEST_F(RunnerBody, RoutinesWaitingForThePhysicsStepResumeAfterItsContacts) {
    Box("wall", {0, 0, 1.05f}, {2, 2, 0.2f});
    auto* ball = Sphere("ball", {0, 0, 0.5f}, 0.5f);  // already touching the wall
    Body(*ball)->SetVelocity({0, 0, 20});
    auto* order = ball->gameObject().AddComponent<StepOrder>();
    order->StartCoroutine(order->AfterSteps());
    Steps(2);
    const std::vector<std::string> expected{"FixedUpdate", "CollisionEnter:1:1", "Routine", "FixedUpdate", "Routine"};
    EXPECT_EQ(order->journal, expected);
}

}  // namespace
