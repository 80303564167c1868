#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "run/rules/revive_type.h"
#include "track/spawners/obstacle_clearing.h"
#include "track/spawners/spawner.h"

class PathController;

// A spawner for tracks authored as a fixed sequence: from GameStart on it appends the
// registry's street templates in their authored order (wrapping at the end), each with a
// random fitting obstacle module, and after a bonus section replaces the last street with the
// next one of the sequence.
class SecuentialSpawner : public Spawner {
    ENGINE_COMPONENT(SecuentialSpawner)
public:
    static void Describe(engine::TypeBuilder<SecuentialSpawner>& type);

    // The base Initialize, then the event subscriptions (once, however often it is called).
    void Initialize(PrefabManager* prefabManager, ZorvikCharacter* runner) override;
    // Starts the sequence anew with its first two streets.
    void ResetSpawner() override;
    // Removes the subscriptions.
    void Stop() override;
    // Restarts the spawn routine.
    void DynamicSpawnStart();
    // Puts the next template in place of the path's last street and restarts the routine.
    void ContinueSpawnEndless();
    // One frame of the spawn routine: appends a street when one is due; true when it did.
    bool SpawnStep();

    int currentIndex() const { return m_currentIndex; }

    void OnDisable() override { Stop(); }

private:
    void Subscribe(bool add);
    void OnGameStart();
    // Clears the destructible obstacles within 50 of the runner at the end of the frame; not
    // the DeleteObstacles slot, which does nothing here.
    void OnRevive(ReviveType reviveType);
    void OnCharacterInstanceChanged(ZorvikCharacter* runner);
    // An instance of the next template of the sequence, remembered as the last street.
    StreetController* NextStreetInstance();
    // Puts a random module of the registry that fits the street on it.
    void SpawnRandomObstacles(StreetController& street);
    PathController* Path() const;
    engine::Routine SpawnRoutine();

    float m_minSpawnDistance = 100.0f;
    float m_destroyDistance = 30.0f;
    engine::Coroutine m_spawnRoutine;
    int m_currentIndex = 0;
    bool m_subscribed = false;
    ObstacleClearing m_clearing;
};
