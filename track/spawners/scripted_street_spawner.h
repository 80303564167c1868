#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/string_hash.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/collectable_type.h"
#include "track/spawn/spawn_script_replace_options.h"
#include "track/spawners/obstacle_clearing.h"
#include "track/spawners/spawner.h"
#include "track/track_texts.h"

class PathController;
class SpawnScript;

// What the endless and the missions spawners share: from GameStart on, a routine resumed once
// per frame appends at most one street whenever the path's end comes within reach of the
// runner, removes the streets far behind it and puts one obstacle module (a landing module at
// the end of a jetpack flight or after Continue) on each new street. A spawn script owned by
// the spawner chooses streets and modules; street triggers swap it for a random script of
// another folder and later bring it back where it left off.
class ScriptedStreetSpawner : public Spawner {
    ENGINE_COMPONENT(ScriptedStreetSpawner)
public:
    // The base Initialize, then the event subscriptions (once, however often it is called).
    void Initialize(PrefabManager* prefabManager, ZorvikCharacter* runner) override;
    // Builds the path's first street anew.
    void ResetSpawner() override;
    // Removes the subscriptions; the spawn routine runs on.
    void Stop() override;
    // Destroys at once every obstacle within radius of the check transform that is not
    // indestructible, each once however many of its colliders overlap.
    void DeleteObstacles(float radius) override;
    // Resumes and appends a street with a landing module at the next frame, however far
    // ahead the path reaches.
    void Continue() override;

    // Parks the current script under its folder (destroying a script parked there before) and
    // runs a random script of the folder; a folder without scripts is logged and the current
    // one kept.
    void SetRandomSpawnScript(const std::string& path, SpawnScriptReplaceOptions options);
    // Brings back the script parked under key where it left off, destroying the current one;
    // a key with nothing parked is logged and the current one kept.
    void RestorePreviousSpawnScript(const std::string& key);
    // The global distance where a jetpack flight started now ends: the distance covered during
    // the flight time at the runner's speed, plus a quarter of the distance covered while
    // falling freely from the runner's height.
    float GetJetpackEndDistance();
    // Restarts the spawn routine.
    void DynamicSpawnStart();
    // One frame of the spawn routine: appends a street when one is due; true when it did.
    bool SpawnStep();

    SpawnScript* spawnScript() const { return m_spawnScript.Get(); }
    const std::string& currentSpawnScriptDir() const { return m_currentSpawnScriptDir; }
    // The parked scripts by the folder they were running from.
    const engine::StringMap<engine::Ref<SpawnScript>>& queuedSpawnScripts() const { return m_queuedSpawnScripts; }
    bool jetpackMode() const { return m_jetpackMode; }
    float jetpackLandDistance() const { return m_jetpackLandDistance; }
    bool forceSpawn() const { return m_ForceSpawn; }
    float minSpawnDistance() const { return m_minSpawnDistance; }
    float destroyDistance() const { return m_destroyDistance; }

    void OnDisable() override { Stop(); }

    static void Describe(engine::TypeBuilder<ScriptedStreetSpawner>& type);

protected:
    virtual void OnGameStart() = 0;
    // Whether a jetpack flight landing at landDistance ends on the street just appended.
    virtual bool LandsOnNewStreet(float runnerDistance, float landDistance, float pathLength,
                                  const StreetController& street) const = 0;
    // Whether this timer set starts a jetpack flight.
    virtual bool StartsJetpack(CollectableType type, float time) const = 0;
    // Told of every street the routine appends, before it joins the path.
    virtual void OnStreetSpawned(StreetController& /*street*/) {}
    // The folder a random script is taken from when the path asks for this one.
    virtual std::string ScriptFolder(const std::string& path) const { return path; }

    // Makes an instance of the template, under the spawner, the current script.
    void UseScript(const SpawnScript& scriptTemplate);

private:
    void Subscribe(bool add);
    void OnCharacterInstanceChanged(ZorvikCharacter* runner);
    void OnCollectableTimerSet(CollectableType type, float time);
    void OnJetpackEquipped();
    void OnJetpackOver();
    // An instance of the script's next street, remembered as the last street; none (the
    // frame is skipped) when there is no script or it finds no street.
    StreetController* NextStreetInstance();
    // The path of this world, or none.
    PathController* Path() const;
    engine::Routine SpawnRoutine();

    float m_minSpawnDistance = 100.0f;
    float m_destroyDistance = 30.0f;
    engine::Coroutine m_spawnRoutine;
    engine::StringMap<engine::Ref<SpawnScript>> m_queuedSpawnScripts;
    engine::Ref<SpawnScript> m_spawnScript;
    bool m_jetpackMode = false;
    float m_jetpackLandDistance = 0.0f;
    bool m_ForceSpawn = false;
    std::string m_currentSpawnScriptDir{TrackTexts::kDefaultSpawnScriptDir};
    bool m_subscribed = false;
    ObstacleClearing m_clearing;
};
