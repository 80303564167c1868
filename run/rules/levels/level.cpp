/*
 * Turns the quantity measured by an objective counter into star progress and mission events for
 * one level. Load prepares a level template for reading, while Awake sets up the live level with a
 * counter instance of its own, which calls OnQuantityUpdated. Both apply the remote overrides
 * first and share the lazily made LevelData as the place of the best progress and the unlocked
 * flag. A new best is put there during the run and saved by SaveData, Unlock or OnDestroy.
 */
#include "run/rules/levels/level.h"

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/data/data_relative_path.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/rules/levels/level_texts.h"
#include "run/rules/objectives/objective_counter.h"
#include "services/remote_config/kx_remote_config.h"
#include "track/spawn/spawn_script.h"

namespace {

using MissionModeEvents = TovoEvent::MissionModeEvents;

// The template at folder + name; resource paths made from saved or remote text must stay
// inside the data folder.
engine::GameObject* LoadTemplateUnder(engine::World& world, const std::string_view folder, const std::string_view name) {
    // Only the name is checked, since the callers pass fixed folders.
    if (!IsDataRelativePath(name)) {
        engine::Log::Error(engine::FormatText(LevelTexts::kRefusedPathLog, {name}));
        return nullptr;
    }
    return world.resources().LoadTemplate(std::string(folder) + std::string(name));
}

}  // namespace

void Level::Describe(engine::TypeBuilder<Level>& type) {
    type.Field("m_levelNumber", &Level::m_levelNumber)
        .Field("m_levelName", &Level::m_levelName)
        .Field("m_levelId", &Level::m_levelId)
        .Field("m_firstStarQuantity", &Level::m_firstStarQuantity)
        .Field("m_secondStarQuantity", &Level::m_secondStarQuantity)
        .Field("m_thirdStarQuantity", &Level::m_thirdStarQuantity)
        .Field("m_objectiveCounter", &Level::m_objectiveCounter)
        .Field("m_spawnScript", &Level::m_spawnScript)
        .Field("m_timeToShowObjective", &Level::m_timeToShowObjective)
        .Field("m_spawnScriptSubwayDir", &Level::m_spawnScriptSubwayDir)
        .Field("m_spawnScriptSewerDir", &Level::m_spawnScriptSewerDir)
        .Field("m_PowerUpProbabilityExtra", &Level::m_PowerUpProbabilityExtra)
        .Method("Unlock", &Level::Unlock)
        .Method("OnQuantityUpdated", &Level::OnQuantityUpdated);
}

Level* Level::Load(const std::string_view path) {
    engine::World* const world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    engine::GameObject* const root = LoadTemplateUnder(*world, LevelTexts::kLevelsFolder, path);
    Level* const level = root ? root->GetComponent<Level>() : nullptr;
    if (!level) return nullptr;
    level->LoadRemoteConfig();
    // The first call of levelData already reads the saved state; the explicit reload matters when
    // the same template is loaded again and still holds its earlier LevelData.
    level->ReloadData();
    return level;
}

LevelData& Level::levelData() {
    // The storage keys are built from m_levelId at this moment, so the id must be filled in before
    // the first call.
    if (!m_levelData) m_levelData = std::make_unique<LevelData>(m_levelId, true);
    return *m_levelData;
}

float Level::progressQuantity() const {
    const ObjectiveCounter* const counter = m_objectiveCounter.Get();
    return counter ? counter->quantity() : 0.0f;
}

std::string Level::objectiveDescription() const {
    const ObjectiveCounter* const counter = m_objectiveCounter.Get();
    return counter ? counter->description() : std::string();
}

void Level::LoadRemoteConfig() {
    engine::Log::Info(engine::FormatText(LevelTexts::kLoadRemoteConfigLog, {m_levelId}));
    LoadRemoteObjective();
    LoadRemoteStars();
}

void Level::LoadRemoteObjective() {
    const std::string name = KxRemoteConfig::GetStringProperty(std::string(LevelTexts::kRemoteObjectivePrefix) + m_levelId);
    if (name.empty()) return;
    engine::Log::Info(engine::FormatText(LevelTexts::kObjectiveInfoFoundLog, {name}));
    engine::GameObject* const root = LoadTemplateUnder(gameObject().world(), LevelTexts::kObjectivesFolder, name);
    ObjectiveCounter* const counter = root ? root->GetComponent<ObjectiveCounter>() : nullptr;
    // On a refused path, a missing template or one without a counter, the authored counter stays
    // in use.
    if (!counter) {
        engine::Log::Warning(LevelTexts::kObjectiveNotLoadedLog);
        return;
    }
    // This is still a template; InstantiateCounter replaces it with a live instance.
    m_objectiveCounter = counter;
    engine::Log::Info(engine::FormatText(LevelTexts::kLoadedObjectiveLog, {root->name()}));
}

void Level::LoadRemoteStars() {
    const std::string text = KxRemoteConfig::GetStringProperty(std::string(LevelTexts::kRemoteStarsPrefix) + m_levelId);
    if (text.empty()) return;
    engine::Log::Info(engine::FormatText(LevelTexts::kStarInfoFoundLog, {text}));
    const std::optional<LevelStars::Thresholds> stars = LevelStars::ParseThresholds(text);
    // The thresholds change all together or not at all: text that does not parse leaves the three
    // authored values.
    if (!stars) return;
    m_firstStarQuantity = (*stars)[0];
    m_secondStarQuantity = (*stars)[1];
    m_thirdStarQuantity = (*stars)[2];
}

void Level::Unlock() {
    LevelData& data = levelData();
    data.SetUnlocked(true);
    data.SaveLevelData();
    // The flag is saved before the event, but the last completed level is recorded after it, so
    // handlers of MissionUnlocked still see the previous number there.
    Messenger::Broadcast<Level*>(MissionModeEvents::MissionUnlocked, this);
    FilePlayerPrefs::SetInt(LevelTexts::kLastLevelCompleteKey, m_levelNumber);
}

int Level::GetNumberStars() const { return LevelStars::NumberOfStars(progressQuantity(), thresholds()); }

void Level::OnQuantityUpdated() {
    // Three stars end the tracking, so MissionCompleted is raised once for this object and later
    // counter updates are ignored.
    if (m_progress >= 3.0f) return;
    // When no progress can be computed, the previous value stands.
    if (const std::optional<float> progress = LevelStars::Progress(progressQuantity(), thresholds())) m_progress = *progress;
    LevelData& data = levelData();
    // With a saved best of 2, progress 1.5 raises only MissionProgressUpdated; 2.4 becomes the new
    // best and raises MissionStarsUpdated before it; 3 raises both and then MissionCompleted.
    if (m_progress > data.progress()) {
        data.SetProgress(m_progress);
        Messenger::Broadcast<Level*>(MissionModeEvents::MissionStarsUpdated, this);
    }
    Messenger::Broadcast<Level*>(MissionModeEvents::MissionProgressUpdated, this);
    if (m_progress >= 3.0f) Messenger::Broadcast<Level*>(MissionModeEvents::MissionCompleted, this);
}

void Level::Awake() {
    // Has to precede InstantiateCounter: a remote counter set afterwards would replace the live
    // instance with a template that never reports to this level.
    LoadRemoteConfig();
    InstantiateCounter();
    levelData();
}

void Level::InstantiateCounter() {
    const ObjectiveCounter* const counterTemplate = m_objectiveCounter.Get();
    if (!counterTemplate) {
        engine::Log::Warning(engine::FormatText(LevelTexts::kNoCounterLog, {m_levelId}));
        return;
    }
    engine::GameObject* const instance = gameObject().world().Instantiate(counterTemplate->gameObject(), &transform());
    ObjectiveCounter* const counter = instance ? instance->GetComponent<ObjectiveCounter>() : nullptr;
    // From here the reference means the level's own instance, a child of its transform. If the
    // instance has no counter the reference becomes empty, and progressQuantity gives 0.
    m_objectiveCounter = counter;
    if (counter) counter->SetOnQuantityUpdated(Callback<>::Bind<&Level::OnQuantityUpdated>(this));
}

void Level::OnDestroy() {
    // State that was never asked for is not created just to be saved.
    if (m_levelData) m_levelData->SaveLevelData();
}
