/*
 * Puts obstacle modules on a street and fills in the curve and id that a street needs. Awake and
 * Reset share one fill step that replaces only what is missing, so authored values survive
 * loading.
 */
#include "track/street/street_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "track/obstacles/obstacle_module.h"

void StreetController::SpawnObstacles(const ObstacleModule* moduleTemplate) {
    if (!moduleTemplate) return;
    engine::GameObject* instance = gameObject().world().Instantiate(moduleTemplate->gameObject());
    auto* module = instance ? instance->GetComponent<ObstacleModule>() : nullptr;
    if (!module) return;
    // The module is set up on this street before the broadcast, so listeners receive one that has
    // already been initialised.
    module->Initialize(*this);
    Messenger::Broadcast<ObstacleModule*>(TovoEvent::SpawnerEvents::ObstacleSpawned, module);
}

void StreetController::Reset() {
    // Dropping the curve first forces the fill step to search again; the id is not cleared, so an
    // existing one is kept.
    m_pathCurve = nullptr;
    m_enviromentType = EnviromentType();
    m_allowedNextEnviromentTypes = EnviromentType();
    FillMissingCurveAndId();
}

void StreetController::Awake() { FillMissingCurveAndId(); }

void StreetController::FillMissingCurveAndId() {
    if (!m_pathCurve) m_pathCurve = gameObject().GetComponentInChildren<engine::BezierSplineComponent>(true);
    // Reached with a null curve only when the search above found none, so a street that has a
    // curve does not get a second one.
    if (!m_pathCurve) m_pathCurve = gameObject().AddComponent<engine::BezierSplineComponent>();
    if (m_streetId.empty()) m_streetId = std::to_string(GetInstanceID());
}

void StreetController::Describe(engine::TypeBuilder<StreetController>& type) {
    type.Field("m_streetId", &StreetController::m_streetId)
        .Field("m_enviromentType", &StreetController::m_enviromentType)
        .Field("m_allowedNextEnviromentTypes", &StreetController::m_allowedNextEnviromentTypes)
        .Field("m_streetLength", &StreetController::m_streetLength)
        .Field("m_laneDistance", &StreetController::m_laneDistance)
        .Field("m_spawnDistance", &StreetController::m_spawnDistance)
        .Field("m_middleX", &StreetController::m_middleX)
        .Field("m_minLane", &StreetController::m_minLane)
        .Field("m_maxLane", &StreetController::m_maxLane)
        .Field("m_pathCurve", &StreetController::m_pathCurve)
        .Field("m_gameModeFlags", &StreetController::m_gameModeFlags)
        .Field("m_jetpackInteraction", &StreetController::m_jetpackInteraction);
}
