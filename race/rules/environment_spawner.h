#pragma once

#include "track/spawners/spawner.h"

// The race's street spawner: the base spawner on an emptied path, able to append a random
// street of the registry.
class EnvironmentSpawner : public Spawner {
    ENGINE_COMPONENT(EnvironmentSpawner)
public:
    static void Describe(engine::TypeBuilder<EnvironmentSpawner>& type);

    // The base Initialize, then the path is cleared.
    void Initialize(PrefabManager* prefabManager, ZorvikCharacter* runner) override;
    void Stop() override { Spawner::Stop(); }
    // A uniformly random street of a uniformly random non-empty group, appended to the path and
    // returned; null when every group is empty (or there is no registry or path).
    StreetController* SpawnRandomEnvironment();
};
