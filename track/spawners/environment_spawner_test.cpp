/*
 * Hands the streets listed in the scene data to the world's path once, at start, and runs no spawn
 * routine afterwards.
 */
#include "track/spawners/environment_spawner_test.h"

#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"
#include "track/track_texts.h"

namespace ZK::Balance {

void EnvironmentSpawnerTest::Describe(engine::TypeBuilder<EnvironmentSpawnerTest>& type) {
    type.Base<Spawner>().Field("m_streets", &EnvironmentSpawnerTest::m_streets);
}

void EnvironmentSpawnerTest::Start() {
    // An empty list returns before the path is looked up, so a scene without listed streets logs
    // no error about a missing path.
    if (m_streets.empty()) return;
    PathController* path = engine::SceneService<PathController>::Current(gameObject().world());
    if (!path) {
        engine::Log::Error(TrackTexts::kSpawnerWithoutPath);
        return;
    }
    for (const engine::Ref<StreetController>& street : m_streets) path->AddToPath(street.Get());
}

}  // namespace ZK::Balance
