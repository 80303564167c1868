#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class Spawnable;

// A passive record on some module templates: the module's and its street type's ids, the runner
// it was placed for and the spawnable objects under it. It has no per-frame work.
class ObstacleModuleController : public engine::Component {
    ENGINE_COMPONENT(ObstacleModuleController)
public:
    const std::string& obstacleModuleId() const { return m_obstacleModuleId; }
    void SetObstacleModuleId(std::string id) { m_obstacleModuleId = std::move(id); }
    const std::string& streetTypeId() const { return m_streetTypeId; }
    void SetStreetTypeId(std::string id) { m_streetTypeId = std::move(id); }
    // The runner's object found when the component started; none before or without a runner.
    engine::GameObject* checkObject() const { return m_checkTransform.Get(); }
    // Every Spawnable under the module, inactive ones included, found when it started.
    const std::vector<engine::Ref<Spawnable>>& spawnables() const { return m_spawnables; }

    // Records the first runner of the scene and the module's spawnables.
    void Start() override;
    // Destroys the module's object.
    void Despawn();

    static void Describe(engine::TypeBuilder<ObstacleModuleController>& type);

private:
    std::string m_obstacleModuleId;
    std::string m_streetTypeId;
    engine::Ref<engine::GameObject> m_checkTransform;
    std::vector<engine::Ref<Spawnable>> m_spawnables;
};
