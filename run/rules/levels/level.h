#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/rules/levels/level_data.h"
#include "run/rules/levels/level_stars.h"
#include "track/chance/power_up_probability.h"

class ObjectiveCounter;
class SpawnScript;

// A mission level, the component of a level template found by resource path under "Levels/".
// It holds the level's number, name and id, three star thresholds, the objective counter that
// measures the run, the level's street scripts and extra power-up odds. Remote configuration
// may replace the counter and the thresholds. During a run it turns the counter's quantity
// into progress in stars, keeps a new best and raises the mission events.
class Level : public engine::Component {
    ENGINE_COMPONENT(Level)
public:
    static void Describe(engine::TypeBuilder<Level>& type);

    // The level template at "Levels/" + path with the remote overrides and the saved state
    // applied to the template itself; none when there is no such object template or the path
    // leaves the data folder.
    static Level* Load(std::string_view path);

    int levelNumber() const { return m_levelNumber; }
    void SetLevelNumber(int number) { m_levelNumber = number; }
    const std::string& levelName() const { return m_levelName; }
    void SetLevelName(std::string name) { m_levelName = std::move(name); }
    const std::string& levelId() const { return m_levelId; }
    int firstStarQuantity() const { return m_firstStarQuantity; }
    int secondStarQuantity() const { return m_secondStarQuantity; }
    int thirdStarQuantity() const { return m_thirdStarQuantity; }
    ObjectiveCounter* objectiveCounter() const { return m_objectiveCounter.Get(); }
    SpawnScript* spawnScript() const { return m_spawnScript.Get(); }
    const std::string& spawnScriptSubwayDir() const { return m_spawnScriptSubwayDir; }
    const std::string& spawnScriptSewerDir() const { return m_spawnScriptSewerDir; }
    const PowerUpProbability& powerUpProbabilityExtra() const { return m_PowerUpProbabilityExtra; }
    float progress() const { return m_progress; }
    float timeToShowObjective() const { return m_timeToShowObjective; }
    void SetTimeToShowObjective(float seconds) { m_timeToShowObjective = seconds; }

    // The saved state, made (and read) on first use.
    LevelData& levelData();
    // The counter's quantity; 0 without a counter.
    float progressQuantity() const;
    // The counter's description; empty without a counter.
    std::string objectiveDescription() const;
    bool unlocked() { return levelData().unlocked(); }
    float maxProgress() { return levelData().progress(); }

    // Remote counter and thresholds, when remote configuration has valid ones.
    void LoadRemoteConfig();
    void ReloadData() { levelData().LoadLevelData(); }
    // Saves both entries and writes the store's file when one changed.
    void SaveData() { levelData().SaveLevelData(); }
    // Unlocks and saves the level, raises MissionUnlocked and records it as the last one
    // completed (written at the store's next save).
    void Unlock();
    // 0 to 3 by the thresholds the counter's quantity has reached.
    int GetNumberStars() const;
    // The counter's update: progress in stars, a new best and the mission events.
    void OnQuantityUpdated();

    // The live level: remote overrides, its own counter instance and its saved state.
    void Awake() override;
    // Saves the saved state.
    void OnDestroy() override;

private:
    LevelStars::Thresholds thresholds() const { return {m_firstStarQuantity, m_secondStarQuantity, m_thirdStarQuantity}; }
    void LoadRemoteObjective();
    void LoadRemoteStars();
    void InstantiateCounter();

    int m_levelNumber = 0;
    std::string m_levelName;
    std::string m_levelId;
    int m_firstStarQuantity = 0;
    int m_secondStarQuantity = 0;
    int m_thirdStarQuantity = 0;
    engine::Ref<ObjectiveCounter> m_objectiveCounter;
    engine::Ref<SpawnScript> m_spawnScript;
    std::unique_ptr<LevelData> m_levelData;
    float m_progress = 0.0f;
    float m_timeToShowObjective = 75.0f;
    std::string m_spawnScriptSubwayDir;
    std::string m_spawnScriptSewerDir;
    PowerUpProbability m_PowerUpProbabilityExtra;
};
