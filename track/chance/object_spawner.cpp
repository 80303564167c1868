/*
 * Keeps a spawner's pose and state and answers a distance query with an action code.
 * UpdateDistance changes nothing itself; Spawn and Despawn set the flags that the next query
 * reads.
 */
#include "track/chance/object_spawner.h"

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "track/spawners/spawnable.h"

int ObjectSpawner::UpdateDistance(const engine::Transform& runner) const {
    if (m_cleared) return kCleared;
    const Spawnable* const spawnable = m_toSpawn.Get();
    if (!spawnable) return kNothing;
    const Spawnable* const instance = m_lastSpawned.Get();
    // Once spawned, the distance is measured to the instance, which may have moved away from the
    // stored position.
    const engine::Vector3 target = m_spawned && instance ? instance->transform().position() : m_position;
    const float distance = glm::distance(runner.position(), target);
    if (!m_spawned && distance <= spawnable->spawnDistance()) return kSpawnNow;
    if (m_spawned && distance >= spawnable->spawnDistance()) return kDespawnNow;
    return kNothing;
}

void ObjectSpawner::Init(Spawnable* const toSpawn, const engine::Vector3& localPosition,
                         const engine::Quaternion& localRotation) {
    m_toSpawn = toSpawn;
    m_position = localPosition;
    m_rotation = localRotation;
}

std::unique_ptr<ObjectSpawner> ObjectSpawner::Instantiate(const engine::Transform& parent) const {
    // Clone is virtual, so a derived spawner keeps its type and its extra data in the copy.
    std::unique_ptr<ObjectSpawner> copy = Clone();
    copy->m_position = parent.TransformPoint(m_position);
    copy->m_rotation = parent.rotation() * m_rotation;
    return copy;
}

void ObjectSpawner::Spawn(engine::Transform* /*parent*/) {
    m_spawned = true;
    Spawnable* const spawnable = m_toSpawn.Get();
    m_lastSpawned = spawnable ? spawnable->Instantiate(m_position, m_rotation) : nullptr;
}

void ObjectSpawner::Despawn() {
    if (Spawnable* const instance = m_lastSpawned.Get()) instance->Destroy();
    // m_spawned stays set, but the cleared flag is tested first, so this spawner does not ask to
    // spawn again.
    m_cleared = true;
}

std::unique_ptr<ObjectSpawner> ObjectSpawner::Clone() const { return std::make_unique<ObjectSpawner>(*this); }
