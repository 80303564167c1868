#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "track/environment/enviroment_type.h"
#include "track/environment/game_mode_flags.h"
#include "track/environment/jetpack_interaction.h"

class StreetController;

// A template holding a group of obstacles designed for one kind of street. A street spawns
// one and hands itself over: the module becomes the street's child, decides once whether the
// whole group is mirrored, and places each obstacle on the street's curve from its module
// coordinates, so one template fits straight and curved streets alike. The game modes and
// the jetpack interaction travel with the module; neither its choice nor its placement reads them.
class ObstacleModule : public engine::Component {
    ENGINE_COMPONENT(ObstacleModule)
public:
    const std::string& obstacleModuleId() const { return m_obstacleModuleId; }
    void SetObstacleModuleId(std::string id) { m_obstacleModuleId = std::move(id); }
    const EnviromentType& enviromentType() const { return m_enviromentType; }
    void SetEnviromentType(const EnviromentType& type) { m_enviromentType = type; }
    float flipChance() const { return m_flipChance; }
    void SetFlipChance(float chance) { m_flipChance = chance; }
    GameModeFlags gameModeFlags() const { return m_gameModeFlags; }
    void SetGameModeFlags(GameModeFlags flags) { m_gameModeFlags = flags; }
    JetpackInteraction jetpackInteraction() const { return m_jetpackInteraction; }
    void SetJetpackInteraction(JetpackInteraction interaction) { m_jetpackInteraction = interaction; }

    // Parents the module to the street (identity local pose), mirrors it when one random draw
    // in 0..1 is at most the flip chance, and places every direct child with an
    // ObstacleController on the street.
    virtual void Initialize(StreetController& street);
    // Places every direct child with an ObstacleController on the street, position then rotation.
    void AdjustToStreet(const StreetController& street);
    // The authoring set-up: empty types, flip chance 0.5, and an id from the instance id when
    // there is none.
    void Reset();

    static void Describe(engine::TypeBuilder<ObstacleModule>& type);

private:
    // Logs an error once per placement that a street of length 0 puts every obstacle at its start.
    void LogWhenStreetHasNoLength(const StreetController& street) const;

    std::string m_obstacleModuleId;
    EnviromentType m_enviromentType;
    float m_flipChance = 0.5f;
    GameModeFlags m_gameModeFlags = GameModeFlags::None;
    JetpackInteraction m_jetpackInteraction = JetpackInteraction::Normal;
};
