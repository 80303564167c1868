/*
 * Fills the lanes with moving objects: the spawner's coroutine copies its prefab at each interval,
 * and a Mover slides its object and limits its life.
 */
#include "testing/demo/demo_components.h"

#include "engine/core/object_api.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace demo {

void Mover::Describe(engine::TypeBuilder<Mover>& type) {
    type.Field("speed", &Mover::speed).Field("lifetime", &Mover::lifetime);
}

// The removal is scheduled up front; at the default speed of 6 and lifetime of 4 an object travels
// about 24 units.
void Mover::Start() { engine::Destroy(&gameObject(), lifetime); }

void Mover::Update() { transform().Translate({0.0f, 0.0f, -speed * engine::Time::deltaTime()}); }

void DemoSpawner::Describe(engine::TypeBuilder<DemoSpawner>& type) {
    type.Field("prefab", &DemoSpawner::prefab)
        .Field("interval", &DemoSpawner::interval)
        .Field("lanes", &DemoSpawner::lanes)
        .Field("laneWidth", &DemoSpawner::laneWidth);
}

void DemoSpawner::Start() { StartCoroutine(SpawnLoop()); }

engine::Routine DemoSpawner::SpawnLoop() {
    while (prefab) {
        const int lane = engine::Random::Range(0, lanes);
        // Centres the lanes on the spawner: three lanes of width 2 lie at -2, 0 and 2.
        const float x = (static_cast<float>(lane) - static_cast<float>(lanes - 1) * 0.5f) * laneWidth;
        engine::Instantiate(*prefab, transform().position() + glm::vec3(x, 0.0f, 0.0f), glm::quat(1, 0, 0, 0));
        ++m_spawned;
        co_await engine::WaitForSeconds(interval);
    }
}

}  // namespace demo
