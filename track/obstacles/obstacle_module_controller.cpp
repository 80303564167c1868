/*
 * Takes a snapshot of the runner and of the spawnables below the module when the component starts.
 * Nothing refreshes it afterwards, so objects added later do not appear in the list.
 */
#include "track/obstacles/obstacle_module_controller.h"

#include "engine/core/world.h"
#include "run/runner/zorvik_character.h"
#include "track/spawners/spawnable.h"

void ObstacleModuleController::Start() {
    const ZorvikCharacter* runner = gameObject().world().FindObjectOfType<ZorvikCharacter>();
    m_checkTransform = runner ? &runner->gameObject() : nullptr;
    std::vector<Spawnable*> found;
    gameObject().GetComponentsInChildren(found, true);
    // Replaces the whole list, wrapping the raw pointers in engine references.
    m_spawnables.assign(found.begin(), found.end());
}

void ObstacleModuleController::Despawn() { gameObject().world().Destroy(&gameObject()); }

void ObstacleModuleController::Describe(engine::TypeBuilder<ObstacleModuleController>& type) {
    type.Field("m_obstacleModuleId", &ObstacleModuleController::m_obstacleModuleId)
        .Field("m_streetTypeId", &ObstacleModuleController::m_streetTypeId);
}
