#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "run/rules/revive_type.h"
#include "track/spawners/obstacle_clearing.h"
#include "track/spawners/spawner.h"

class BonusSpawnList;
class PathController;

// The spawner of a bonus section: from EnterBonus on it repeats the first street of its bonus
// list, each copy with a module of the list other than the one before. The list is the
// skate-park tutorial's until that tutorial is done, else a random one of its lists.
class BonusSpawner : public Spawner {
    ENGINE_COMPONENT(BonusSpawner)
public:
    static void Describe(engine::TypeBuilder<BonusSpawner>& type);

    // The base Initialize, the section's list and the event subscriptions.
    void Initialize(PrefabManager* prefabManager, ZorvikCharacter* runner) override;
    void ResetSpawner() override { m_currentIndex = 0; }
    // Removes the subscriptions.
    void Stop() override;
    // Clears the destructible obstacles within radius of the runner at the end of the frame.
    void DeleteObstacles(float radius) override;
    // Restarts the spawn routine.
    void DynamicSpawnStart();
    // One frame of the spawn routine: appends a street when one is due; true when it did.
    bool SpawnStep();

    BonusSpawnList* spawnList() const { return m_spawnList.Get(); }
    bool isFirstSpawn() const { return m_isFirstSpawn; }
    int currentIndex() const { return m_currentIndex; }
    void SetSpawnLists(std::vector<engine::Ref<BonusSpawnList>> lists) { m_spawnLists = std::move(lists); }
    void SetTutorialSpawnScript(BonusSpawnList* list) { m_TutorialSpawnScript = list; }

    void OnDisable() override { Stop(); }

private:
    void Subscribe(bool add);
    void ChooseList();
    void OnEnterBonus();
    void OnRevive(ReviveType reviveType);
    PathController* Path() const;
    engine::Routine SpawnRoutine();

    float m_minSpawnDistance = 100.0f;
    float m_destroyDistance = 30.0f;
    std::vector<engine::Ref<BonusSpawnList>> m_spawnLists;
    engine::Coroutine m_spawnRoutine;
    engine::Ref<BonusSpawnList> m_spawnList;
    bool m_isFirstSpawn = true;
    engine::Ref<BonusSpawnList> m_TutorialSpawnScript;
    int m_currentIndex = 0;
    bool m_subscribed = false;
    ObstacleClearing m_clearing;
};
