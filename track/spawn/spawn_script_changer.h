#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "track/spawn/spawn_script_replace_options.h"

// On a street's trigger: the first contact of the runner asks the spawner to run a random
// script of another resource folder (SpawnerEvents.SetRandomSpawner), then the changer removes
// itself.
class SpawnScriptChanger : public engine::Component {
    ENGINE_COMPONENT(SpawnScriptChanger)
public:
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<SpawnScriptChanger>& type);

private:
    std::string m_newSpawnListFolder;
    SpawnScriptReplaceOptions options = SpawnScriptReplaceOptions::None;
    bool m_sent = false;
};
