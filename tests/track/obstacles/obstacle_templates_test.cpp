/*
 * Loads the authored obstacle templates from the resources, instantiates them in a bare world and
 * checks that the expected components and references came along. The fixture registers the
 * component types first, then Load turns a name into a live object. No frame is stepped, so what
 * the tests see is the state right after instantiation.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/helpers/register_effect_helper_types.h"
#include "engine/animation/animator.h"
#include "engine/animation/register_animation_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/register_rendering_types.h"
#include "engine/resources/resources.h"
#include "support/log_capture.h"
#include "track/obstacles/bola_controller.h"
#include "track/obstacles/carnivorous_plant_controller.h"
#include "track/obstacles/coco_controller.h"
#include "track/obstacles/cruiser_vehicle_controller.h"
#include "track/obstacles/custom_jump_obstacle.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/skate_ramp_jump.h"
#include "track/obstacles/stone_fall_controller.h"
#include "track/obstacles/tovo_controller_path.h"
#include "track/obstacles/tovo_spawn_obstacle_path.h"
#include "run/sound/register_sound_types.h"
#include "track/register_types.h"

namespace {

class ObstacleTemplates : public ::testing::Test {
protected:
    // The world member is already constructed when this body runs, and the registrations are done
    // before any test calls Load. A template that uses a component from a further group needs that
    // group registered here as well.
    ObstacleTemplates() {
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderingTypes();
        engine::RegisterAnimationTypes();
        engine::RegisterAudioTypes();
        RegisterTrackTypes();
        RegisterRunSoundTypes();  // the vehicles' horns
        RegisterEffectHelperTypes();  // the truck's near material
    }
    // The authored template instantiated; null when it does not load.
    engine::GameObject* Load(const std::string& name) {
        const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Track/Obstacles/" + name);
        return source ? world.Instantiate(*source) : nullptr;
    }

    engine::World world;
};

// Wraps the component check in a plain function, so that a table row can hold a component type as
// a function pointer.
template <class T>
bool Has(const engine::GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

TEST_F(ObstacleTemplates, EachLoadsWithoutComplaintAsAnObstacleWithItsBehaviour) {
    struct Case {
        const char* name;
        bool (*has)(const engine::GameObject&);
    };
    const Case cases[] = {
        {"Tovo", &Has<TovoController>},
        {"Coco", &Has<CocoController>},
        {"Cruiser", &Has<CruiserVehicleController>},
        {"PathTruck", &Has<TovoSpawnObstaclePath>},
        {"Bola", &Has<BolaController>},
        {"CarnivorousPlant", &Has<CarnivorousPlantController>},
        {"CustomJumpFence", &Has<CustomJumpObstacle>},
        {"SkateRamp", &Has<SkateRampJump>},
        {"StoneFall", &Has<StoneFallController>},
        {"Cone", &Has<ObstacleController>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture per row, opened before Load, ties a logged message to the template that
        // caused it.
        test::LogCapture log;
        const engine::GameObject* object = Load(c.name);
        // The assertion ends the whole test, so rows after a template that fails to load are not
        // tried; the checks below dereference the object.
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(c.has(*object));
        EXPECT_NE(object->GetComponent<ObstacleController>(), nullptr);
        // The first log line is read only when the expectation fails, which is exactly when the
        // list is not empty.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    }
}

TEST_F(ObstacleTemplates, TheVehiclesCarryTheirBodiesAndAnimators) {
    const engine::GameObject* car = Load("Tovo");
    ASSERT_NE(car, nullptr);
    // The car's body may sit on a child, so the search covers the children too, while Coco's
    // animator has to be on the root.
    EXPECT_NE(car->GetComponentInChildren<engine::Rigidbody>(), nullptr);
    EXPECT_GT(car->GetComponent<TovoController>()->speed(), 0.0f);
    const engine::GameObject* coco = Load("Coco");
    ASSERT_NE(coco, nullptr);
    EXPECT_NE(coco->GetComponent<engine::Animator>(), nullptr);
    const engine::GameObject* truck = Load("PathTruck");
    ASSERT_NE(truck, nullptr);
    const auto* path = truck->GetComponent<TovoControllerPath>();
    ASSERT_NE(path, nullptr);
    // Points and distances are parallel lists: entry i of one belongs to entry i of the other. The
    // last distance is therefore the length of the whole path, compared exactly below.
    EXPECT_EQ(path->points().size(), path->pointDistances().size());
    for (const auto& point : path->points()) EXPECT_NE(point.Get(), nullptr);
    EXPECT_NE(path->tovoRb(), nullptr);
    EXPECT_EQ(path->pathDistance(), path->pointDistances().back());
    EXPECT_EQ(truck->GetComponent<TovoSpawnObstaclePath>()->obstaclesPoints().size(), 2u);
}

}  // namespace
