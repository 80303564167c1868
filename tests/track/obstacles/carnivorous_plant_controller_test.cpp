/*
 * Tests how a plant chooses between stopping a runner and eating it, and which animator trigger
 * follows from each choice. The first test asks for the collision type by position alone, on a
 * plant without an animator. The PlantAnimation fixture then wires in a real animator, calls the
 * plant's methods directly and reads back the triggers that were set.
 */
#include "track/obstacles/carnivorous_plant_controller.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/register_animation_types.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/register_physics_types.h"
#include "track/register_types.h"
#include "track/registry_fixture.h"

namespace {

using Type = CarnivorousPlantController::CollisionTypes;

TEST(CarnivorousPlantController, StopsARunnerUpToTwoUnitsAwayAndEatsAFartherOne) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Plant");
    object->transform().SetPosition({1, 0, 50});
    const auto* plant = object->AddComponent<CarnivorousPlantController>();
    struct Case {
        engine::Vector3 runner;
        Type type;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The plant stands at z 50, so z 48 is exactly 2 units away and still counts as a front
    // collision, while 47.99 is 2.01 away and is eaten. The last runner has a NaN x beside an
    // ordinary z of 47: comparisons with NaN are false, so neither range claims it.
    const Case cases[] = {
        {{1, 0, 48.5f}, Type::FrontCollision},
        {{1, 0, 48}, Type::FrontCollision},
        {{1, 0, 47.99f}, Type::Eat},
        {{1, 0, 47.9f}, Type::Eat},
        {{1, 0, 47}, Type::Eat},
        {{nan, 0, 47}, Type::IDontKnow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runner.z);
        EXPECT_EQ(plant->GetCollisionType(c.runner), c.type);
    }
    plant->PlayAnimation(Type::Eat);  // without an animator: nothing
}

// A plant whose animator has the three triggers it fires.
class PlantAnimation : public ::testing::Test {
protected:
    PlantAnimation() {
        engine::RegisterAnimationTypes();
        engine::RegisterPhysicsTypes();
        RegisterTrackTypes();
        // The graph has a single state and no transitions, and these tests never step the world,
        // so a trigger stays set until Fired reads it.
        controller = engine::AnimatorController::FromText("Animators/Plant", R"({
          "parameters": [{"name": "impact", "type": "trigger"}, {"name": "eat", "type": "trigger"},
                         {"name": "notEaten", "type": "trigger"}],
          "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})");
        engine::GameObject* object = world.CreateGameObject("Plant");
        animator = object->AddComponent<engine::Animator>();
        // The animator receives a raw pointer. The fixture's unique_ptr owns the controller and
        // has to keep it alive while the animator is in use.
        animator->SetController(controller.get());
        plant = object->AddComponent<CarnivorousPlantController>();
        test::SetField(*plant, "m_animator", engine::Ref<engine::Animator>(animator));
    }
    // Reports each trigger that is set, in the fixed order impact, eat, notEaten. Comparing the
    // whole list also catches a trigger that should not have fired.
    std::vector<std::string> Fired() const {
        std::vector<std::string> fired;
        for (const char* name : {"impact", "eat", "notEaten"}) {
            if (animator->GetBool(name)) fired.push_back(name);
        }
        return fired;
    }
    engine::Collider* Collider(const char* tag) {
        engine::GameObject* object = world.CreateGameObject(tag);
        object->SetTag(tag);
        return object->AddComponent<engine::BoxCollider>();
    }

    engine::World world;
    std::unique_ptr<engine::AnimatorController> controller;
    engine::Animator* animator = nullptr;
    CarnivorousPlantController* plant = nullptr;
};

TEST_F(PlantAnimation, EachCollisionTypeFiresItsTrigger) {
    struct Case {
        Type type;
        std::vector<std::string> fired;
    };
    const Case cases[] = {{Type::FrontCollision, {"impact"}}, {Type::Eat, {"eat"}}, {Type::IDontKnow, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Clears the trigger left by the previous case. Without this the Eat case would report
        // impact as well as eat.
        animator->Rebind();
        plant->PlayAnimation(c.type);
        EXPECT_EQ(Fired(), c.fired);
    }
}

TEST_F(PlantAnimation, TheRunnerGettingPastThroughItsTriggerFiresNotEaten) {
    // The untagged collider goes first, while no trigger is set. After the Player collider
    // notEaten stays set, and a wrong reaction to the untagged one could not be told apart.
    plant->OnTriggerEnter(*Collider("Untagged"));
    EXPECT_TRUE(Fired().empty());
    plant->OnTriggerEnter(*Collider("Player"));
    EXPECT_EQ(Fired(), std::vector<std::string>{"notEaten"});
}

}  // namespace
