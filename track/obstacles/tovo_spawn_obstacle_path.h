#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class TovoControllerPath;

// Drops random obstacles behind a path vehicle as it travels: its settings are taken in order,
// one pending at a time, and a pending setting drops an obstacle at the spawner pivot once the
// vehicle has travelled past the setting's distance plus the pivot's offset from this object.
class TovoSpawnObstaclePath : public engine::Component {
    ENGINE_COMPONENT(TovoSpawnObstaclePath)
public:
    struct ObstacleSetting {
        engine::Ref<engine::GameObject> pivot;  // authored, not read
        float distance = 0.0f;

        static void DescribeRecord(engine::RecordBuilder<ObstacleSetting>& record) {
            record.Field("pivot", &ObstacleSetting::pivot).Field("distance", &ObstacleSetting::distance);
        }
    };

    static void Describe(engine::TypeBuilder<TovoSpawnObstaclePath>& type);

    const std::vector<ObstacleSetting>& obstaclesPoints() const { return m_obstaclesPoints; }
    int lastObstacleSettingIndex() const { return m_lastObstacleSettingIndex; }

    void Start() override;
    void Update() override;

private:
    void Drop();

    engine::Ref<TovoControllerPath> m_tovoController;
    std::vector<ObstacleSetting> m_obstaclesPoints;
    std::vector<engine::Ref<engine::GameObject>> m_obstaclePrefabs;
    engine::Ref<engine::GameObject> m_spawnerPivot;
    int m_lastObstacleSettingIndex = -1;
    std::optional<ObstacleSetting> currentObstacleToCheck;
    int obstaclesPointsCount = -1;
    float m_tovoAndObstacleoffset = 0.0f;
};
