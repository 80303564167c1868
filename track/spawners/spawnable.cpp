/*
 * Creates and removes copies of this object through the world that holds it. Spawn only forwards
 * to the virtual Instantiate, so an override of Instantiate changes both.
 */
#include "track/spawners/spawnable.h"

#include "engine/core/world.h"

void Spawnable::Describe(engine::TypeBuilder<Spawnable>& type) {
    type.Field("m_spawnHeightDifference", &Spawnable::m_spawnHeightDifference)
        .Field("m_spawnDistance", &Spawnable::m_spawnDistance)
        .Field("m_despawnDistance", &Spawnable::m_despawnDistance);
}

Spawnable* Spawnable::Spawn(const engine::Vector3& position, const engine::Quaternion& rotation) {
    return Instantiate(position, rotation);
}

Spawnable* Spawnable::Instantiate(const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::GameObject* const copy = gameObject().world().Instantiate(gameObject(), position, rotation);
    // Null when the world returns no copy or the copy carries no Spawnable.
    return copy ? copy->GetComponent<Spawnable>() : nullptr;
}

void Spawnable::Destroy() { gameObject().world().Destroy(&gameObject()); }
