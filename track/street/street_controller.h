#pragma once

#include <string>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "track/environment/enviroment_type.h"
#include "track/environment/game_mode_flags.h"
#include "track/environment/jetpack_interaction.h"

class ObstacleModule;

// One piece of road: the data by which the generator chains it and the runner follows it. Its
// centre line is a Bézier curve in world space whose length is stored with it; lane k lies k
// lane distances from the centre line, to the right for positive k.
class StreetController : public engine::Component {
    ENGINE_COMPONENT(StreetController)
public:
    const std::string& streetId() const { return m_streetId; }
    void SetStreetId(std::string id) { m_streetId = std::move(id); }
    const EnviromentType& enviromentType() const { return m_enviromentType; }
    void SetEnviromentType(const EnviromentType& type) { m_enviromentType = type; }
    const EnviromentType& allowedNextEnviromentTypes() const { return m_allowedNextEnviromentTypes; }
    void SetAllowedNextEnviromentTypes(const EnviromentType& types) { m_allowedNextEnviromentTypes = types; }
    float laneDistance() const { return m_laneDistance; }
    void SetLaneDistance(float distance) { m_laneDistance = distance; }
    float spawnDistance() const { return m_spawnDistance; }
    void SetSpawnDistance(float distance) { m_spawnDistance = distance; }
    int maxLane() const { return m_maxLane; }
    void SetMaxLane(int lane) { m_maxLane = lane; }
    engine::BezierSplineComponent* pathCurve() const { return m_pathCurve.Get(); }
    void SetPathCurve(engine::BezierSplineComponent* curve) { m_pathCurve = curve; }
    GameModeFlags gameModeFlags() const { return m_gameModeFlags; }
    void SetGameModeFlags(GameModeFlags flags) { m_gameModeFlags = flags; }
    JetpackInteraction jetpackInteraction() const { return m_jetpackInteraction; }
    void SetJetpackInteraction(JetpackInteraction interaction) { m_jetpackInteraction = interaction; }
    float streetLength() const { return m_streetLength; }
    float middleX() const { return m_middleX; }
    int minLane() const { return m_minLane; }
    engine::Transform& thisTransform() const { return transform(); }

    // Instantiates the module template, lets it settle on this street and broadcasts
    // SpawnerEvents.ObstacleSpawned with the new module; none spawns nothing.
    void SpawnObstacles(const ObstacleModule* moduleTemplate);
    // The authoring set-up: the curve found on the street or below it (or a new one), empty
    // environment types, and an id from the instance id when there is none.
    void Reset();

    static void Describe(engine::TypeBuilder<StreetController>& type);
    // Loaded streets get the set-up's curve and id when their data lacks them.
    void Awake() override;

private:
    void FillMissingCurveAndId();

    std::string m_streetId;
    EnviromentType m_enviromentType;
    EnviromentType m_allowedNextEnviromentTypes;
    float m_streetLength = 0.0f;
    float m_laneDistance = 3.0f;
    float m_spawnDistance = 100.0f;
    float m_middleX = 0.0f;
    int m_minLane = -1;
    int m_maxLane = 1;
    engine::Ref<engine::BezierSplineComponent> m_pathCurve;
    GameModeFlags m_gameModeFlags = GameModeFlags::None;
    JetpackInteraction m_jetpackInteraction = JetpackInteraction::Normal;
};
