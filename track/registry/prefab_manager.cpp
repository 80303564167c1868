/*
 * Looks up templates in the authored lists and the two databases, and answers null when nothing
 * matches. GetPowerUp finds nothing until Awake has filled its table, and GetStreet needs the
 * groups that Awake or SetStreetList provides; GetStreetAtIndex and GetRandomObstacle read the
 * authored lists directly. The methods here that use a database fetch its pointer afresh and test
 * it first.
 */
#include "track/registry/prefab_manager.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "run/pickups/power_up.h"
#include "run/runner/zorvik_character.h"
#include "track/obstacles/obstacle_module.h"
#include "track/registry/random_choice.h"
#include "track/street/street_controller.h"

PrefabManager::PrefabMap& PrefabManager::AllPrefabs() {
    if (!m_allPrefabs) m_allPrefabs.emplace();
    return *m_allPrefabs;
}

ZorvikCharacter* PrefabManager::GetCharacter(const CharacterType character) const {
    Tovo::DAO::CharacterDataBase* database = m_characterDataBase.Get();
    return database ? database->GetZorvikCharacterById<ZorvikCharacter>(static_cast<int>(character)) : nullptr;
}

engine::GameObject* PrefabManager::GetBoard(const BoardType board) const {
    Tovo::DAO::BoardDataBase* database = m_boardDataBase.Get();
    return database ? database->GetBoardByBoardType<engine::GameObject>(static_cast<int>(board)) : nullptr;
}

StreetController* PrefabManager::GetStreetAtIndex(const int i) const {
    if (m_serializedStreets.empty()) return nullptr;
    // With 3 templates, i = 7 gives index 1. The remainder keeps the sign of i, so -1 stays -1 and
    // yields null instead of indexing the list.
    const int index = i % static_cast<int>(m_serializedStreets.size());
    return index < 0 ? nullptr : m_serializedStreets[static_cast<std::size_t>(index)].Get();
}

StreetController* PrefabManager::GetStreet(const std::string_view streetId) const {
    return m_streets.FindLastWithId(streetId);
}

ObstacleModule* PrefabManager::GetRandomObstacle(const EnviromentType& type) {
    // The pick overwrites m_pickScratch and advances the world's random generator, so a call is
    // not a pure look-up.
    return PickFittingModule(m_serializedObstacles, type, m_pickScratch, gameObject().world().random());
}

PowerUp* PrefabManager::GetPowerUp(const PowerUpType type) const {
    const auto found = m_powerUps.find(type);
    return found != m_powerUps.end() ? found->second.Get() : nullptr;
}

engine::GameObject* PrefabManager::GetPrefabByName(const std::string_view name) {
    const PrefabMap& prefabs = AllPrefabs();
    const auto found = prefabs.find(name);
    return found != prefabs.end() ? found->second.Get() : nullptr;
}

void PrefabManager::UnLoadResources() {
    if (Tovo::DAO::BoardDataBase* boards = m_boardDataBase.Get()) boards->UnLoadAllData();
    if (Tovo::DAO::CharacterDataBase* characters = m_characterDataBase.Get()) characters->UnLoadAllData();
}

void PrefabManager::Awake() {
    // Add does not check for duplicates, so without this clear a repeated build would list each
    // template twice.
    m_streets.Clear();
    m_streets.AddAll(m_serializedStreets);
    m_powerUps.clear();
    for (const engine::Ref<PowerUp>& powerUp : m_selializedPowerUp) {
        // try_emplace leaves an existing entry alone: of two templates with the same type, the
        // first in the list wins.
        if (PowerUp* live = powerUp.Get()) m_powerUps.try_emplace(live->powerUpType(), live);
    }
    // clear keeps the vector's capacity; shrink_to_fit asks for that memory back as well.
    m_selializedPowerUp.clear();
    m_selializedPowerUp.shrink_to_fit();
}

void PrefabManager::Describe(engine::TypeBuilder<PrefabManager>& type) {
    type.Field("m_boardDataBase", &PrefabManager::m_boardDataBase)
        .Field("m_characterDataBase", &PrefabManager::m_characterDataBase)
        .Field("m_serializedStreets", &PrefabManager::m_serializedStreets)
        .Field("m_serializedTransitions", &PrefabManager::m_serializedTransitions)
        .Field("m_serializedObstacles", &PrefabManager::m_serializedObstacles)
        .Field("m_serializedLandingObstacles", &PrefabManager::m_serializedLandingObstacles)
        .Field("m_serializedMultiplayerPickups", &PrefabManager::m_serializedMultiplayerPickups)
        .Field("m_selializedPowerUp", &PrefabManager::m_selializedPowerUp);
}
