/*
 * Chooses a mission's street script at game start and answers the base spawner's questions about
 * jetpack flights and script folders. OnGameStart sets the script before ResetSpawner, which takes
 * the first street from it.
 */
#include "track/spawners/missions_spawner.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "run/rules/levels/level.h"
#include "run/rules/mission_game_rules.h"
#include "track/spawn/spawn_script.h"
#include "track/street/street_controller.h"

void MissionsSpawner::OnGameStart() {
    // The scene's level runs its own script; without one, a random default script.
    const Level* const level = gameObject().world().FindObjectOfType<Level>();
    if (const SpawnScript* const levelScript = level ? level->spawnScript() : nullptr) {
        UseScript(*levelScript);
    } else {
        SetRandomSpawnScript(std::string(TrackTexts::kDefaultSpawnScriptDir), SpawnScriptReplaceOptions::None);
    }
    ResetSpawner();
    DynamicSpawnStart();
}

bool MissionsSpawner::LandsOnNewStreet(float /*runnerDistance*/, const float landDistance, const float pathLength,
                                       const StreetController& street) const {
    // The new street spans the last streetLength of the path: with a street of 50 and a path of
    // 300, landings from 250 to 300 count, both ends included.
    return pathLength - street.streetLength() <= landDistance && landDistance <= pathLength;
}

bool MissionsSpawner::StartsJetpack(const CollectableType type, const float time) const {
    return type == CollectableType::Jetpack && time > 0.0f;
}

std::string MissionsSpawner::ScriptFolder(const std::string& path) const {
    // The level comes from the current mission rules here, not from the scene search of
    // OnGameStart. With no rules or no level the shared folder stays.
    const ZK::MissionGameRules* const rules = ZK::MissionGameRules::current();
    const Level* const level = rules ? rules->currentLevel() : nullptr;
    if (!level) return path;
    if (path == TrackTexts::kSewerSpawnScriptDir && !level->spawnScriptSewerDir().empty()) return level->spawnScriptSewerDir();
    if (path == TrackTexts::kSubwaySpawnScriptDir && !level->spawnScriptSubwayDir().empty()) return level->spawnScriptSubwayDir();
    return path;
}
