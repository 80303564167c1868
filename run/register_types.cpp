#include "run/register_types.h"

#include "character/register_types.h"
#include "economy/register_types.h"
#include "engine/core/type_registry.h"
#include "engine/register_engine_types.h"
#include "foundation/events/subscriber_payloads.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "run/achievements/achievement.h"
#include "run/achievements/achievement_manager.h"
#include "run/achievements/buy_any_product_no_iap_achievement.h"
#include "run/achievements/level_complete_achievement.h"
#include "run/achievements/set_complete_achievement.h"
#include "run/achievements/sets_obtained_achievement.h"
#include "run/analytics/analytics_listener.h"
#include "run/boards/board.h"
#include "run/boards/board_handler.h"
#include "run/boards/common_board_handler.h"
#include "run/boards/skate_board.h"
#include "run/boards/super_board.h"
#include "run/boards/super_board_handler.h"
#include "run/camera/camera_controller.h"
#include "run/game_manager/game_manager.h"
#include "run/kinematics/enemy_follower_ai.h"
#include "run/kinematics/kinematics_manager.h"
#include "run/kinematics/monkey_controller.h"
#include "run/leaderboard/leaderboard_manager.h"
#include "run/missions/register_station_types.h"
#include "run/pickups/attachable_collectable.h"
#include "run/pickups/bonus_state_spring.h"
#include "run/pickups/boots.h"
#include "run/pickups/boots_handler.h"
#include "run/pickups/coin.h"
#include "run/pickups/coin_handler.h"
#include "run/pickups/coin_magnet.h"
#include "run/pickups/coin_magnet_boots.h"
#include "run/pickups/coin_multiplier.h"
#include "run/pickups/coin_multiplier_handler.h"
#include "run/pickups/collectable.h"
#include "run/pickups/destroy_on_jetpack_ends.h"
#include "run/pickups/distance_multiplier.h"
#include "run/pickups/distance_multiplier_handler.h"
#include "run/pickups/jetpack.h"
#include "run/pickups/jetpack_handler.h"
#include "run/pickups/magnet_handler.h"
#include "run/pickups/non_attachable_collectable.h"
#include "run/pickups/power_up.h"
#include "run/pickups/spring.h"
#include "run/pickups/spring_handler.h"
#include "run/pickups/spring_vapor.h"
#include "run/punch/boomerang_handler.h"
#include "run/punch/boomerang_movement.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/game_rules.h"
#include "run/rules/game_starter.h"
#include "run/rules/highscore_checker.h"
#include "run/rules/levels/city.h"
#include "run/rules/levels/level.h"
#include "run/rules/levels/objective.h"
#include "run/rules/levels/world.h"
#include "run/rules/mission_game_rules.h"
#include "run/rules/objectives/character_condition_objective_counter.h"
#include "run/rules/objectives/conditional_objective_counter.h"
#include "run/rules/objectives/dodge_obstacle_objective_counter.h"
#include "run/rules/objectives/duck_under_objective_counter.h"
#include "run/rules/objectives/enter_balcony_objective_counter.h"
#include "run/rules/objectives/jump_over_objective_counter.h"
#include "run/rules/objectives/objective_counter.h"
#include "run/rules/objectives/pass_obstacle_objetive_counter.h"
#include "run/rules/objectives/pass_well_jungle_objetive_counter.h"
#include "run/rules/objectives/run_distance_over_objective_counter.h"
#include "run/rules/objectives/spring_objetive_counter.h"
#include "run/rules/offline_game_rules.h"
#include "run/rules/set_current_game_rules.h"
#include "run/rules/test_game_rules.h"
#include "run/runner/balance_start.h"
#include "run/runner/character_accelerometer_input.h"
#include "run/runner/character_balance_input.h"
#include "run/runner/character_keyboard_input.h"
#include "run/runner/distance_counter.h"
#include "run/runner/distance_speed_multiplier.h"
#include "run/runner/input_listener.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/read_controls.h"
#include "run/runner/zorvik_character.h"
#include "run/sound/register_sound_types.h"
#include "services/register_types.h"
#include "track/register_types.h"

namespace {

// Mission levels, their grouping and their objective counters.
void RegisterMissionTypes() {
    // Editor-placed subscribers hand collectables to the counters.
    SubscriberPayloads::Register<Collectable*>("Collectable");
    engine::RegisterComponent<Level>();
    engine::RegisterComponent<City>();
    engine::RegisterComponent<World>();
    engine::RegisterComponent<Objective>();
    engine::RegisterComponent<ObjectiveCounter>();
    engine::RegisterComponent<ConditionalObjectiveCounter>();
    engine::RegisterComponent<CharacterConditionObjectiveCounter>();
    engine::RegisterComponent<DodgeObstacleObjectiveCounter>();
    engine::RegisterComponent<DuckUnderObjectiveCounter>();
    engine::RegisterComponent<EnterBalconyObjectiveCounter>();
    engine::RegisterComponent<JumpOverObjectiveCounter>();
    engine::RegisterComponent<PassObstacleObjetiveCounter>();
    engine::RegisterComponent<PassWellJungleObjetiveCounter>();
    engine::RegisterComponent<RunDistanceOverObjectiveCounter>();
    engine::RegisterComponent<SpringObjetiveCounter>();
}

}  // namespace

void RegisterRunTypes() {
    // The runner template holds the rig.
    RegisterCharacterTypes();
    RegisterRunSoundTypes();
    engine::RegisterComponent<AnalyticsListener>();
    engine::RegisterComponent<Tovo::Achievement::AchievementManager>();
    engine::RegisterComponent<Tovo::Achievement::Achievement>();
    engine::RegisterComponent<Tovo::Achievement::LevelCompleteAchievement>();
    engine::RegisterComponent<Tovo::Achievement::SetCompleteAchievement>();
    engine::RegisterComponent<Tovo::Achievement::SetsObtainedAchievement>();
    engine::RegisterComponent<Tovo::Achievement::BuyAnyProductNoIAPAchievement>();
    engine::RegisterComponent<LeaderboardManager>();
    engine::RegisterComponent<KinematicRigidbodyCharacterMotor>();
    engine::RegisterComponent<ZorvikCharacter>();
    engine::RegisterComponent<CameraController>();
    engine::RegisterComponent<KinematicsManager>();
    engine::RegisterComponent<MonkeyController>();
    engine::RegisterComponent<EnemyFollowerAI>();
    engine::RegisterComponent<GameRules>();
    engine::RegisterComponent<ZK::OfflineGameRules>();
    engine::RegisterComponent<ZK::EndlessGameRules>();
    engine::RegisterComponent<ZK::MissionGameRules>();
    engine::RegisterComponent<ZK::GameStarter>();
    engine::RegisterComponent<ZK::Endless::HighscoreChecker>();
    engine::RegisterComponent<SetCurrentGameRules>();
    engine::RegisterComponent<ZK::TestGameRules>();
    engine::RegisterComponent<GameManager>();
    engine::RegisterComponent<InputListener>();
    engine::RegisterComponent<ReadControls>();
    engine::RegisterComponent<DistanceCounter>();
    engine::RegisterComponent<DistanceSpeedMultiplier>();
    engine::RegisterComponent<CharacterAccelerometerInput>();
    engine::RegisterComponent<CharacterBalanceInput>();
    engine::RegisterComponent<BalanceStart>();
    engine::RegisterComponent<CharacterKeyboardInput>();
    engine::RegisterComponent<PowerUp>();
    engine::RegisterComponent<Collectable>();
    engine::RegisterComponent<AttachableCollectable>();
    engine::RegisterComponent<NonAttachableCollectable>();
    engine::RegisterComponent<Coin>();
    engine::RegisterComponent<CoinMultiplier>();
    engine::RegisterComponent<DistanceMultiplier>();
    engine::RegisterComponent<Spring>();
    engine::RegisterComponent<BonusStateSpring>();
    engine::RegisterComponent<SpringVapor>();
    engine::RegisterComponent<Boots>();
    engine::RegisterComponent<CoinHandler>();
    engine::RegisterComponent<BootsHandler>();
    engine::RegisterComponent<MagnetHandler>();
    engine::RegisterComponent<CoinMultiplierHandler>();
    engine::RegisterComponent<DistanceMultiplierHandler>();
    engine::RegisterComponent<SpringHandler>();
    engine::RegisterComponent<CoinMagnet>();
    engine::RegisterComponent<CoinMagnetBoots>();
    engine::RegisterComponent<JetpackHandler>();
    RegisterMissionTypes();
    RegisterStationTypes();
    engine::RegisterComponent<Jetpack>();
    engine::RegisterComponent<DestroyOnJetpackEnds>();
    engine::RegisterComponent<Board>();
    engine::RegisterComponent<SkateBoard>();
    engine::RegisterComponent<SuperBoard>();
    engine::RegisterComponent<ZK::BoardHandler>();
    engine::RegisterComponent<ZK::CommonBoardHandler>();
    engine::RegisterComponent<ZK::SuperBoardHandler>();
    engine::RegisterComponent<BoomerangHandler>();
    engine::RegisterComponent<BoomerangMovement>();
}

void RegisterGameplayTypes() {
    engine::RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterGuiTypes();
    RegisterEconomyTypes();
    RegisterServicesTypes();
    RegisterRunTypes();
    RegisterTrackTypes();
}
