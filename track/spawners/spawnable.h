#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

// An object that other spawners create and remove on demand.
class Spawnable : public engine::Component {
    ENGINE_COMPONENT(Spawnable)
public:
    static void Describe(engine::TypeBuilder<Spawnable>& type);

    // Both make a copy of this object at the world position and rotation and answer its Spawnable.
    virtual Spawnable* Spawn(const engine::Vector3& position, const engine::Quaternion& rotation);
    virtual Spawnable* Instantiate(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Destroys this object.
    virtual void Destroy();

    float spawnHeightDifference() const { return m_spawnHeightDifference; }
    void SetSpawnHeightDifference(float value) { m_spawnHeightDifference = value; }
    float spawnDistance() const { return m_spawnDistance; }
    void SetSpawnDistance(float value) { m_spawnDistance = value; }
    float despawnDistance() const { return m_despawnDistance; }
    void SetDespawnDistance(float value) { m_despawnDistance = value; }

private:
    float m_spawnHeightDifference = 5.0f;
    float m_spawnDistance = 200.0f;
    float m_despawnDistance = 50.0f;
};
