/*
 * Starts the race's street spawning on an emptied path and can extend that path with a randomly
 * drawn street from the prefab registry.
 */
#include "race/rules/environment_spawner.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "track/path/path_controller.h"
#include "track/registry/prefab_manager.h"
#include "track/street/street_controller.h"

void EnvironmentSpawner::Describe(engine::TypeBuilder<EnvironmentSpawner>& type) { type.Base<Spawner>(); }

void EnvironmentSpawner::Initialize(PrefabManager* const prefabManager, ZorvikCharacter* const runner) {
    Spawner::Initialize(prefabManager, runner);
    if (PathController* const path = PathController::Instance()) path->Reset();
}

StreetController* EnvironmentSpawner::SpawnRandomEnvironment() {
    const PrefabManager* const registry = prefabManager();
    PathController* const path = PathController::Instance();
    if (!registry || !path) return nullptr;
    // Empty groups are left out before the draw, so the second draw always has at least one street
    // to choose from.
    std::vector<const StreetsByType::Group*> groups;
    for (const StreetsByType::Group& group : registry->streetList().groups()) {
        if (!group.streets.empty()) groups.push_back(&group);
    }
    if (groups.empty()) return nullptr;
    // The group is drawn first, so streets are not equally likely overall: with groups of one and
    // four streets, the single one has a chance of 1/2 and each of the others 1/8.
    const StreetsByType::Group& group = *groups[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(groups.size())))];
    const StreetController* const source =
        group.streets[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(group.streets.size())))].Get();
    // An empty street reference ends the call before anything is created or added to the path.
    if (!source) return nullptr;
    auto* const street = gameObject().world().Instantiate(source->gameObject())->GetComponent<StreetController>();
    path->AddToPath(street);
    return street;
}
