/*
 * Polls a path vehicle's travelled distance each frame and places a random obstacle when the
 * pending setting is passed. Update alternates between two jobs, fetching the next setting and
 * testing it, so at least one frame lies between two drops. Start has to run first, since it
 * supplies the count and the offset the tests use.
 */
#include "track/obstacles/tovo_spawn_obstacle_path.h"

#include <cmath>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "track/obstacles/tovo_controller_path.h"
#include "track/track_texts.h"

void TovoSpawnObstaclePath::Describe(engine::TypeBuilder<TovoSpawnObstaclePath>& type) {
    type.Field("m_tovoController", &TovoSpawnObstaclePath::m_tovoController)
        .Field("m_obstaclesPoints", &TovoSpawnObstaclePath::m_obstaclesPoints)
        .Field("m_obstaclePrefabs", &TovoSpawnObstaclePath::m_obstaclePrefabs)
        .Field("m_spawnerPivot", &TovoSpawnObstaclePath::m_spawnerPivot);
}

void TovoSpawnObstaclePath::Start() {
    obstaclesPointsCount = static_cast<int>(m_obstaclesPoints.size());
    if (const engine::GameObject* pivot = m_spawnerPivot.Get()) {
        // Without a pivot the offset stays 0 and Drop places nothing.
        m_tovoAndObstacleoffset = std::abs(transform().position().z - pivot->transform().position().z);
    }
    if (m_obstaclePrefabs.empty()) engine::Log::Warning(engine::FormatText(TrackTexts::kNoObstacleTemplates, {gameObject().name()}));
}

void TovoSpawnObstaclePath::Update() {
    const TovoControllerPath* vehicle = m_tovoController.Get();
    // Before Start both the index and the count are -1, so this test also holds Update back until
    // the count is known.
    if (!vehicle || m_obstaclePrefabs.empty() || m_lastObstacleSettingIndex >= obstaclesPointsCount) return;
    if (!currentObstacleToCheck) {
        // The index stops at the last setting, so nothing more is fetched after it.
        if (m_lastObstacleSettingIndex + 1 >= obstaclesPointsCount) return;
        ++m_lastObstacleSettingIndex;
        currentObstacleToCheck = m_obstaclesPoints[static_cast<std::size_t>(m_lastObstacleSettingIndex)];
        return;
    }
    const float travelled = vehicle->travelDistance();
    // With a setting at 20 and an offset of 5, the drop comes once the vehicle is past 25,
    // provided the path distance is still greater than the distance travelled. A setting with a
    // smaller distance than the one before it still waits its turn.
    if (vehicle->pathDistance() <= travelled || travelled <= currentObstacleToCheck->distance + m_tovoAndObstacleoffset) {
        return;
    }
    // Cleared before the drop, so a setting is used up even if Drop finds no prefab or pivot.
    currentObstacleToCheck.reset();
    engine::Log::Info(TrackTexts::kInstantiateObstacleRandom);
    Drop();
}

void TovoSpawnObstaclePath::Drop() {
    // The pick is used directly as an index, which relies on the upper bound being excluded.
    const int pick = engine::Random::Range(0, static_cast<int>(m_obstaclePrefabs.size()));
    const engine::GameObject* source = m_obstaclePrefabs[static_cast<std::size_t>(pick)].Get();
    const engine::GameObject* pivot = m_spawnerPivot.Get();
    if (!source || !pivot) return;
    engine::GameObject* obstacle =
        gameObject().world().Instantiate(*source, pivot->transform().position(), engine::Quat::identity);
    obstacle->transform().SetParent(&transform(), true);
}
