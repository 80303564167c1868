#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/string_hash.h"
#include "engine/core/type_registry.h"
#include "foundation/data/board_data_base.h"
#include "foundation/data/character_data_base.h"
#include "foundation/keys/board_type.h"
#include "foundation/keys/character_type.h"
#include "foundation/keys/power_up_type.h"
#include "track/environment/street_transition.h"
#include "track/registry/streets_by_type.h"

class ObstacleModule;
class PowerUp;
class StreetController;
class ZorvikCharacter;

// The registry of the object templates of one game scene: street templates grouped by
// environment type, transitions, obstacle and landing modules, race pickups and power-ups,
// and the two databases runners and boards are created from. The lists are authored; the
// component only builds its two look-up tables when it is created.
class PrefabManager : public engine::Component {
    ENGINE_COMPONENT(PrefabManager)
public:
    using PrefabMap = engine::StringMap<engine::Ref<engine::GameObject>>;

    // Templates by name; made empty on first access. Nothing fills it.
    PrefabMap& AllPrefabs();
    void SetAllPrefabs(PrefabMap prefabs) { m_allPrefabs = std::move(prefabs); }
    const StreetsByType& streetList() const { return m_streets; }
    void SetStreetList(StreetsByType streets) { m_streets = std::move(streets); }
    const std::vector<engine::Ref<ObstacleModule>>& obstacleList() const { return m_serializedObstacles; }
    void SetObstacleList(std::vector<engine::Ref<ObstacleModule>> modules) { m_serializedObstacles = std::move(modules); }
    const std::vector<StreetTransition>& transitionList() const { return m_serializedTransitions; }
    const std::vector<engine::Ref<ObstacleModule>>& landingObstacleList() const { return m_serializedLandingObstacles; }
    const std::vector<engine::Ref<engine::GameObject>>& multiplayerPickups() const { return m_serializedMultiplayerPickups; }
    Tovo::DAO::BoardDataBase* boardDataBase() const { return m_boardDataBase.Get(); }
    Tovo::DAO::CharacterDataBase* characterDataBase() const { return m_characterDataBase.Get(); }

    // The runner template of the character database; none without a database or a record.
    ZorvikCharacter* GetCharacter(CharacterType character) const;
    // The board template of the board database; none without a database or a record.
    engine::GameObject* GetBoard(BoardType board) const;
    // The authored street template at i modulo their count; none when there are none (or for
    // a negative i).
    StreetController* GetStreetAtIndex(int i) const;
    // Of the templates with that id, the last one in group order; none when no template has it.
    StreetController* GetStreet(std::string_view streetId) const;
    // A uniformly random obstacle module whose own type contains `type`; none when none fits.
    ObstacleModule* GetRandomObstacle(const EnviromentType& type);
    PowerUp* GetPowerUp(PowerUpType type) const;
    // The entry of AllPrefabs under the name, or none.
    engine::GameObject* GetPrefabByName(std::string_view name);
    // Asks both databases to unload their loaded content.
    void UnLoadResources();

    // Builds the street groups and the power-up table, then drops the authored power-up list.
    void Awake() override;

    static void Describe(engine::TypeBuilder<PrefabManager>& type);

private:
    std::optional<PrefabMap> m_allPrefabs;
    engine::Ref<Tovo::DAO::BoardDataBase> m_boardDataBase;
    engine::Ref<Tovo::DAO::CharacterDataBase> m_characterDataBase;
    std::vector<engine::Ref<StreetController>> m_serializedStreets;
    std::vector<StreetTransition> m_serializedTransitions;
    std::vector<engine::Ref<ObstacleModule>> m_serializedObstacles;
    std::vector<engine::Ref<ObstacleModule>> m_serializedLandingObstacles;
    std::vector<engine::Ref<engine::GameObject>> m_serializedMultiplayerPickups;
    std::vector<engine::Ref<PowerUp>> m_selializedPowerUp;
    StreetsByType m_streets;
    std::unordered_map<PowerUpType, engine::Ref<PowerUp>> m_powerUps;
    std::vector<ObstacleModule*> m_pickScratch;
};
