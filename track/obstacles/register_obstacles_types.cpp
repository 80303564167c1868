/*
 * Makes the obstacle components known to the engine's type registry through one function with one
 * call for each type.
 */
#include "track/obstacles/register_obstacles_types.h"

#include "engine/core/type_registry.h"
#include "track/obstacles/bola_controller.h"
#include "track/obstacles/carnivorous_plant_controller.h"
#include "track/obstacles/coco_controller.h"
#include "track/obstacles/cruiser_vehicle_controller.h"
#include "track/obstacles/custom_jump_obstacle.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/obstacle_module.h"
#include "track/obstacles/obstacle_module_controller.h"
#include "track/obstacles/runtime_object_replacer.h"
#include "track/obstacles/set_ramp_animation.h"
#include "track/obstacles/skate_ramp_jump.h"
#include "track/obstacles/stone_fall_controller.h"
#include "track/obstacles/tovo_controller.h"
#include "track/obstacles/tovo_controller_path.h"
#include "track/obstacles/tovo_spawn_obstacle_path.h"

// Nothing here discovers types by itself: a new component needs both its header above and a line
// in this list. RegisterComponent is a template taking the type as its argument, which is why the
// full headers are included rather than forward declarations. Plain enums such as ReplaceCallback
// are not components and have no entry.
void RegisterTrackObstaclesTypes() {
    engine::RegisterComponent<ObstacleController>();
    engine::RegisterComponent<ObstacleModule>();
    engine::RegisterComponent<ObstacleModuleController>();
    engine::RegisterComponent<RuntimeObjectReplacer>();
    engine::RegisterComponent<TovoController>();
    engine::RegisterComponent<CocoController>();
    engine::RegisterComponent<CarnivorousPlantController>();
    engine::RegisterComponent<CruiserVehicleController>();
    engine::RegisterComponent<TovoControllerPath>();
    engine::RegisterComponent<TovoSpawnObstaclePath>();
    engine::RegisterComponent<BolaController>();
    engine::RegisterComponent<CustomJumpObstacle>();
    engine::RegisterComponent<SkateRampJump>();
    engine::RegisterComponent<StoneFallController>();
    engine::RegisterComponent<SetRampAnimation>();
}
