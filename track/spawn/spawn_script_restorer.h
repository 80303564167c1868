#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// On a street's trigger: the first contact of the runner asks the spawner to bring back the
// script parked under a resource folder (SpawnerEvents.RestorePreviousSpawner), then the
// restorer removes itself.
class SpawnScriptRestorer : public engine::Component {
    ENGINE_COMPONENT(SpawnScriptRestorer)
public:
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<SpawnScriptRestorer>& type);

private:
    std::string m_newSpawnListFolder;
    bool m_sent = false;
};
