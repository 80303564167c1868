#include "track/register_types.h"

#include "engine/components/bezier_spline_component.h"
#include "engine/core/type_registry.h"
#include "track/bonus/a_bonus_rules.h"
#include "track/bonus/a_bonus_setting.h"
#include "track/bonus/skate_park_bonus_rules.h"
#include "track/bonus/skate_park_bonus_setting.h"
#include "track/bonus/skatepark_block_controls.h"
#include "track/bonus/skatepark_finish_line.h"
#include "track/chance/chance_spawner.h"
#include "track/chance/object_spawner_helper.h"
#include "track/chance/power_up_spawn_point.h"
#include "track/coins/coin_spawner_arc.h"
#include "track/coins/coin_spawner_flat.h"
#include "track/coins/coin_spawner_flat_base.h"
#include "track/coins/coin_spawner_flat_boomerang.h"
#include "track/coins/coin_spawner_jetpack.h"
#include "track/coins/coin_spawner_manager.h"
#include "track/obstacles/bola_controller.h"
#include "track/obstacles/carnivorous_plant_controller.h"
#include "track/obstacles/coco_controller.h"
#include "track/obstacles/cruiser_vehicle_controller.h"
#include "track/obstacles/custom_jump_obstacle.h"
#include "track/obstacles/set_ramp_animation.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/obstacle_module.h"
#include "track/obstacles/obstacle_module_controller.h"
#include "track/obstacles/runtime_object_replacer.h"
#include "track/obstacles/skate_ramp_jump.h"
#include "track/obstacles/stone_fall_controller.h"
#include "track/obstacles/tovo_controller.h"
#include "track/obstacles/tovo_controller_path.h"
#include "track/obstacles/tovo_spawn_obstacle_path.h"
#include "track/path/path_controller.h"
#include "track/registry/prefab_manager.h"
#include "track/spawn/last_street_type_condition.h"
#include "track/spawn/spawn_script.h"
#include "track/spawn/spawn_script_changer.h"
#include "track/spawn/spawn_script_condition.h"
#include "track/spawn/spawn_script_restorer.h"
#include "track/spawn/spawn_trigger.h"
#include "track/spawn/tutorial_completed_condition.h"
#include "track/spawners/bonus_spawn_list.h"
#include "track/spawners/bonus_spawner.h"
#include "track/spawners/endless_spawner.h"
#include "track/spawners/environment_spawner_test.h"
#include "track/spawners/missions_spawner.h"
#include "track/spawners/secuential_spawner.h"
#include "track/spawners/spawnable.h"
#include "track/spawners/spawner.h"
#include "track/street/street_add_to_path.h"
#include "track/street/street_controller.h"
#include "track/street/street_curve_changer.h"
#include "track/tutorial/board_tutorial_trigger.h"
#include "track/tutorial/prevent_lose_trigger.h"
#include "track/tutorial/skate_park_tutorial_point.h"
#include "track/tutorial/tutorial_message_on_trigger.h"

void RegisterTrackTypes() {
    engine::RegisterComponent<engine::BezierSplineComponent>();
    engine::RegisterComponent<StreetController>();
    engine::RegisterComponent<StreetCurveChanger>();
    engine::RegisterComponent<StreetAddToPath>();
    engine::RegisterComponent<PathController>();
    engine::RegisterComponent<PrefabManager>();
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
    engine::RegisterComponent<ABonusRules>();
    engine::RegisterComponent<ABonusSetting>();
    engine::RegisterComponent<SkateParkBonusRules>();
    engine::RegisterComponent<SkateParkBonusSetting>();
    engine::RegisterComponent<SkateparkBlockControls>();
    engine::RegisterComponent<SkateparkFinishLine>();
    engine::RegisterComponent<SetRampAnimation>();
    engine::RegisterComponent<BonusSpawnList>();
    engine::RegisterComponent<BonusSpawner>();
    engine::RegisterComponent<SpawnScript>();
    engine::RegisterComponent<SpawnScriptCondition>();
    engine::RegisterComponent<LastStreetTypeCondition>();
    engine::RegisterComponent<TutorialCompletedCondition>();
    engine::RegisterComponent<SpawnScriptChanger>();
    engine::RegisterComponent<SpawnScriptRestorer>();
    engine::RegisterComponent<SpawnTrigger>();
    engine::RegisterComponent<CoinSpawnerManager>();
    engine::RegisterComponent<CoinSpawnerFlatBase>();
    engine::RegisterComponent<CoinSpawnerFlat>();
    engine::RegisterComponent<CoinSpawnerFlatBoomerang>();
    engine::RegisterComponent<CoinSpawnerArc>();
    engine::RegisterComponent<CoinSpawnerJetpack>();
    engine::RegisterComponent<PowerUpSpawnPoint>();
    engine::RegisterComponent<ChanceSpawner>();
    engine::RegisterComponent<Spawnable>();
    engine::RegisterComponent<ObjectSpawnerHelper>();
    engine::RegisterComponent<ChanceObjectSpawnerHelper>();
    engine::RegisterComponent<Spawner>();
    engine::RegisterComponent<EndlessSpawner>();
    engine::RegisterComponent<MissionsSpawner>();
    engine::RegisterComponent<SecuentialSpawner>();
    engine::RegisterComponent<ZK::Balance::EnvironmentSpawnerTest>();
    engine::RegisterComponent<TutorialMessageOnTrigger>();
    engine::RegisterComponent<BoardTutorialTrigger>();
    engine::RegisterComponent<PreventLoseTrigger>();
    engine::RegisterComponent<SkateParkTutorialPoint>();
}
