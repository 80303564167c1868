#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {
class Transform;
}
class Spawnable;

// A distance-driven spawner kept as data: one Spawnable placed at a stored pose, created when
// the runner comes within its spawn distance and removed when it is that far again.
class ObjectSpawner {
public:
    // What UpdateDistance asks of its caller.
    static constexpr int kCleared = -1;
    static constexpr int kNothing = 0;
    static constexpr int kSpawnNow = 1;
    static constexpr int kDespawnNow = 2;

    ObjectSpawner() = default;
    virtual ~ObjectSpawner() = default;

    // kCleared once cleared; kNothing without a spawnable; otherwise from the runner's distance
    // to the spawned instance (to the stored position while there is none): kSpawnNow when not
    // spawned and within the spawn distance, kDespawnNow when spawned and at least that far.
    virtual int UpdateDistance(const engine::Transform& runner) const;
    virtual void Init(Spawnable* toSpawn, const engine::Vector3& localPosition, const engine::Quaternion& localRotation);
    // A copy placed by the parent: position through its transform, rotation = parent x stored.
    virtual std::unique_ptr<ObjectSpawner> Instantiate(const engine::Transform& parent) const;
    // Marks spawned and keeps the spawnable's copy at the stored pose; the parent is not used.
    virtual void Spawn(engine::Transform* parent);
    // Destroys the spawned instance when there is one; marks cleared.
    virtual void Despawn();

    const engine::Vector3& position() const { return m_position; }
    const engine::Quaternion& rotation() const { return m_rotation; }
    bool cleared() const { return m_cleared; }
    bool spawned() const { return m_spawned; }
    Spawnable* objectToSpawn() const { return m_toSpawn.Get(); }
    Spawnable* lastSpawned() const { return m_lastSpawned.Get(); }

protected:
    // A copy of this spawner of its own type.
    virtual std::unique_ptr<ObjectSpawner> Clone() const;
    void SetObjectToSpawn(Spawnable* spawnable) { m_toSpawn = spawnable; }

private:
    engine::Vector3 m_position{0.0f};
    engine::Quaternion m_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool m_spawned = false;
    bool m_cleared = false;
    engine::Ref<Spawnable> m_toSpawn;
    engine::Ref<Spawnable> m_lastSpawned;
};
