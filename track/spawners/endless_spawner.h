#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "track/spawners/scripted_street_spawner.h"

// The street spawner of endless runs: it chooses its first script when initialised (the
// tutorial script while the basic tutorial is pending), tells of every street it appends, and
// puts landing modules on every street appended between the runner and the flight's end.
class EndlessSpawner : public ScriptedStreetSpawner {
    ENGINE_COMPONENT(EndlessSpawner)
public:
    void Initialize(PrefabManager* prefabManager, ZorvikCharacter* runner) override;

    SpawnScript* tutorialSpawnScript() const { return m_tutorialSpawnScript.Get(); }
    void SetTutorialSpawnScript(SpawnScript* scriptTemplate);

    static void Describe(engine::TypeBuilder<EndlessSpawner>& type);

protected:
    void OnGameStart() override;
    bool LandsOnNewStreet(float runnerDistance, float landDistance, float pathLength,
                          const StreetController& street) const override;
    bool StartsJetpack(CollectableType type, float time) const override;
    void OnStreetSpawned(StreetController& street) override;

private:
    engine::Ref<SpawnScript> m_tutorialSpawnScript;
};
