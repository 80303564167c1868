#pragma once

#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "track/coins/coin_spawner_flat_base.h"

// The coin group left where a power-punch projectile smashed an obstacle: a line at the module
// x of the spawner, at module height plus the node heights, of coins that are never premium,
// one coin every SpawnTime seconds.
class CoinSpawnerFlatBoomerang : public CoinSpawnerFlatBase {
    ENGINE_COMPONENT(CoinSpawnerFlatBoomerang)
public:
    static void Describe(engine::TypeBuilder<CoinSpawnerFlatBoomerang>& type);

    // Places a copy of the coin-group template at the world point and rotation under the module
    // and records its local position as its module position, so that the copy lays its line
    // from there when it starts. The template needs an ObstacleController. Null (logged) for a
    // template without one.
    static CoinSpawnerFlatBoomerang* SpawnAt(const CoinSpawnerFlatBoomerang& coinGroup, const engine::Vector3& point,
                                             const engine::Quaternion& rotation, engine::Transform* module);

    float SpawnTime() const { return m_spawnTime; }
    void SetSpawnTime(float seconds) { m_spawnTime = seconds; }

protected:
    engine::Routine SpawnCoinsSequence() override;

private:
    float m_spawnTime = 0.0f;
};
