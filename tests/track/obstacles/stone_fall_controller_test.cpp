/*
 * Drives a stone that falls when the runner enters its trigger. At start the activator is shifted
 * to suit the runner's speed and the fallen collider is hidden. An entry by the runner then plays
 * one of the named fall states, and the collider appears once the animator is back in its idle
 * state. The tests call the trigger handler directly and step the world to let the animation run.
 */
#include "track/obstacles/stone_fall_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/register_animation_types.h"
#include "engine/physics/capsule_collider.h"
#include "support/log_capture.h"
#include "track/obstacles/moving_obstacle_fixture.h"
#include "track/registry_fixture.h"

namespace {

// Idle in "notAnim"; each fall state lasts 0.1 s and goes back to it.
constexpr const char* kStoneGraph = R"({
  "layers": [{"name": "Base", "defaultState": "notAnim",
    "states": [{"name": "notAnim"}, {"name": "FallLeft", "length": 0.1}, {"name": "FallRight", "length": 0.1}],
    "transitions": [{"from": "FallLeft", "to": "notAnim", "exitTime": 1},
                    {"from": "FallRight", "to": "notAnim", "exitTime": 1}]}]})";

// A stone at z 200 facing the runner's way, with its activator 10 units before it and its
// fallen collider hidden under it.
class FallingStone : public test::MovingObstacleTest {
protected:
    // The references are written before the first step, because the stone's start moves the
    // activator and hides the collider through them.
    FallingStone() {
        engine::RegisterAnimationTypes();
        controller = engine::AnimatorController::FromText("Animators/Stone", kStoneGraph);
        engine::GameObject* object = world.CreateGameObject("Stone");
        object->transform().SetPosition({0, 0, 200});
        animator = object->AddComponent<engine::Animator>();
        animator->SetController(controller.get());
        activator = Point("Activator", {0, 0, 190});
        fallen = Point("Fallen", {0, 0, 200});
        stone = object->AddComponent<StoneFallController>();
        test::SetField(*stone, "m_animator", engine::Ref<engine::Animator>(animator));
        test::SetField(*stone, "m_triggerActivator", engine::Ref<engine::GameObject>(activator));
        test::SetField(*stone, "m_fallCollider", engine::Ref<engine::GameObject>(fallen));
    }
    // Passes the runner's own capsule, since the stone checks who entered.
    void Enter() { stone->OnTriggerEnter(*runner->gameObject().GetComponent<engine::CapsuleCollider>()); }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    // The fixture owns the graph while the animator is handed a bare pointer, so the graph has to
    // stay alive as long as the animator is stepped.
    std::unique_ptr<engine::AnimatorController> controller;
    engine::Animator* animator = nullptr;
    engine::GameObject* activator = nullptr;
    engine::GameObject* fallen = nullptr;
    StoneFallController* stone = nullptr;
};

TEST_F(FallingStone, TheActivatorMovesOutInProportionToTheSpeedOverTheBaseSpeed) {
    struct Case {
        float base;
        float current;
        float z;
    };
    // Base 10, speed 15: back by half of the designed 10 units.
    const Case cases[] = {{10, 10, 190}, {10, 15, 185}, {10, 20, 180}, {20, 10, 195}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        const engine::Vector3 at = stone->GetPositionBySpeed(activator->transform(), c.base, c.current);
        EXPECT_NEAR(at.z, c.z, 1e-4f);
        EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    }
}

TEST_F(FallingStone, StartPlacesTheActivatorFromTheRulesBaseSpeedAndTheRunnersSpeed) {
    // Both speeds are set before the first step, as that is when the activator is placed: 10 x 15
    // / 10 = 15 units before z 200.
    rules->SetBaseSpeed(10.0f);
    speed->value = 15.0f;
    Steps(1);
    EXPECT_NEAR(activator->transform().position().z, 185.0f, 1e-4f);
    EXPECT_FALSE(fallen->activeSelf()) << "hidden until the stone has fallen";
}

TEST_F(FallingStone, TheFirstEntryPlaysAFallAndShowsTheColliderOnceBackInNotAnim) {
    test::SetField(*stone, "m_fallAnimNames", std::vector<std::string>{"FallLeft", "FallRight"});
    Steps(1);
    Enter();
    EXPECT_TRUE(stone->isActiveTramp());
    const std::string fall = State();
    // Either name is accepted because the test leaves the choice between the two falls open.
    EXPECT_TRUE(fall == "FallLeft" || fall == "FallRight") << fall;
    Steps(2);
    EXPECT_FALSE(fallen->activeSelf()) << "still falling";
    Steps(10);
    EXPECT_EQ(State(), "notAnim");
    EXPECT_TRUE(fallen->activeSelf());
    // Hidden by hand so that a second fall would give itself away by showing the collider again.
    fallen->SetActive(false);
    Enter();
    Steps(12);
    EXPECT_EQ(State(), "notAnim") << "falls once";
    EXPECT_FALSE(fallen->activeSelf());
}

// No fall names are set here. The entry logs the stone's name and leaves it inactive, and the
// later steps confirm that the collider stays hidden as well.
TEST_F(FallingStone, WithoutFallStatesItDoesNotFallAndLogs) {
    test::LogCapture log;
    Steps(1);
    Enter();
    EXPECT_FALSE(stone->isActiveTramp());
    EXPECT_TRUE(log.Contains("StoneFallController 'Stone': no fall animations"));
    Steps(12);
    EXPECT_FALSE(fallen->activeSelf());
}

TEST_F(FallingStone, OnlyTheRunnerStartsTheFall) {
    test::SetField(*stone, "m_fallAnimNames", std::vector<std::string>{"FallLeft"});
    Steps(1);
    engine::GameObject* other = world.CreateGameObject("Other");
    // The other object has the same collider type as the runner, so only its owner can be the
    // reason that the stone stays put.
    stone->OnTriggerEnter(*other->AddComponent<engine::CapsuleCollider>());
    EXPECT_FALSE(stone->isActiveTramp());
    EXPECT_EQ(State(), "notAnim");
}

}  // namespace
