#include "track/obstacles/carnivorous_plant_controller.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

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
    const Case cases[] = {
        {{1, 0, 48.5f}, Type::FrontCollision},
        {{1, 0, 48}, Type::FrontCollision},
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

}  // namespace
