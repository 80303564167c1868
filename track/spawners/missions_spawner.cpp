#include "track/spawners/missions_spawner.h"

#include <string>

#include "track/street/street_controller.h"

void MissionsSpawner::OnGameStart() {
    // Without a level script of its own the level runs a random default script.
    SetRandomSpawnScript(std::string(TrackTexts::kDefaultSpawnScriptDir), SpawnScriptReplaceOptions::None);
    ResetSpawner();
    DynamicSpawnStart();
}

bool MissionsSpawner::LandsOnNewStreet(float /*runnerDistance*/, const float landDistance, const float pathLength,
                                       const StreetController& street) const {
    return pathLength - street.streetLength() <= landDistance && landDistance <= pathLength;
}

bool MissionsSpawner::StartsJetpack(const CollectableType type, const float time) const {
    return type == CollectableType::Jetpack && time > 0.0f;
}
