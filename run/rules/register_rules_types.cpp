/*
 * Makes the run rules, mission levels and objective counters known to the engine by type, through
 * a single function. It also registers two pointer payloads by text name for subscribers placed in
 * the editor. A new component class of this folder needs its include and its own registration line
 * here.
 */
#include "run/rules/register_rules_types.h"

#include "engine/core/type_registry.h"
#include "foundation/events/subscriber_payloads.h"
#include "run/pickups/collectable.h"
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

void RegisterRunRulesTypes() {
    // Mission levels, their grouping and their objective counters. Editor-placed subscribers
    // hand collectables to the counters and a level's progress to the in-run mission panel.
    SubscriberPayloads::Register<Collectable*>("Collectable");
    // Level is registered twice for different uses: here as an event payload, a raw pointer, and
    // below as a component. Collectable gets only the payload entry.
    SubscriberPayloads::Register<Level*>("Level");
    engine::RegisterComponent<Level>();
    engine::RegisterComponent<City>();
    // This is the World of the levels folder, not engine::World, which instantiates and destroys
    // objects.
    engine::RegisterComponent<World>();
    engine::RegisterComponent<Objective>();
    engine::RegisterComponent<ObjectiveCounter>();
    engine::RegisterComponent<ConditionalObjectiveCounter>();
    engine::RegisterComponent<CharacterConditionObjectiveCounter>();
    engine::RegisterComponent<DodgeObstacleObjectiveCounter>();
    engine::RegisterComponent<DuckUnderObjectiveCounter>();
    engine::RegisterComponent<EnterBalconyObjectiveCounter>();
    engine::RegisterComponent<JumpOverObjectiveCounter>();
    // The spelling "Objetive" belongs to the class and its header, here and in the two similar
    // names below.
    engine::RegisterComponent<PassObstacleObjetiveCounter>();
    engine::RegisterComponent<PassWellJungleObjetiveCounter>();
    engine::RegisterComponent<RunDistanceOverObjectiveCounter>();
    engine::RegisterComponent<SpringObjetiveCounter>();
    engine::RegisterComponent<GameRules>();
    // Its direct base, RunnerGameRules, has no line here, although it describes its own fields on
    // top of GameRules.
    engine::RegisterComponent<ZK::OfflineGameRules>();
    engine::RegisterComponent<ZK::EndlessGameRules>();
    engine::RegisterComponent<ZK::MissionGameRules>();
    engine::RegisterComponent<ZK::GameStarter>();
    // Qualification differs from line to line: this class sits in ZK::Endless, while GameRules and
    // SetCurrentGameRules are global.
    engine::RegisterComponent<ZK::Endless::HighscoreChecker>();
    engine::RegisterComponent<SetCurrentGameRules>();
    engine::RegisterComponent<ZK::TestGameRules>();
}
