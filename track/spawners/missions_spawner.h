#pragma once

#include "engine/core/type_registry.h"
#include "track/spawners/scripted_street_spawner.h"

// The street spawner of mission levels: it chooses its script at every GameStart (the scene's
// level's own script when it has one), starts a flight only for a jetpack timer with time left,
// and puts a landing module only on the street on which the flight ends. A level may bring its
// own underground scripts.
class MissionsSpawner : public ScriptedStreetSpawner {
    ENGINE_COMPONENT(MissionsSpawner)
public:
    static void Describe(engine::TypeBuilder<MissionsSpawner>& type) { type.Base<ScriptedStreetSpawner>(); }

protected:
    void OnGameStart() override;
    bool LandsOnNewStreet(float runnerDistance, float landDistance, float pathLength,
                          const StreetController& street) const override;
    bool StartsJetpack(CollectableType type, float time) const override;
    // The current level's own sewer or subway folder in place of the shared one, when it names one.
    std::string ScriptFolder(const std::string& path) const override;
};
