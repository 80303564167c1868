/*
 * Copies a coin-group template into a module and lays that copy's line of obstacle coins. SpawnAt
 * makes the copy and hands its local position to the copy's ObstacleController; the line itself is
 * run by LayLine with the settings chosen in SpawnCoinsSequence.
 */
#include "track/coins/coin_spawner_flat_boomerang.h"

#include "engine/core/world.h"
#include "track/coins/coin_line.h"
#include "track/coins/coin_texts.h"
#include "track/obstacles/obstacle_controller.h"

void CoinSpawnerFlatBoomerang::Describe(engine::TypeBuilder<CoinSpawnerFlatBoomerang>& type) {
    type.Base<CoinSpawnerFlatBase>().Field("m_spawnTime", &CoinSpawnerFlatBoomerang::m_spawnTime);
}

CoinSpawnerFlatBoomerang* CoinSpawnerFlatBoomerang::SpawnAt(const CoinSpawnerFlatBoomerang& coinGroup,
                                                            const engine::Vector3& point,
                                                            const engine::Quaternion& rotation,
                                                            engine::Transform* const module) {
    if (!coinGroup.GetComponent<ObstacleController>()) {
        CoinLine::LogProblem(CoinTexts::kNoObstacleController, coinGroup);
        return nullptr;
    }
    engine::GameObject* const copy = coinGroup.gameObject().world().Instantiate(coinGroup.gameObject(), point, rotation, module);
    if (!copy) return nullptr;
    // The copy was placed by a world point, so its position relative to the module is read back
    // from its transform. The template check above is what lets the component be used here without
    // a null test.
    copy->GetComponent<ObstacleController>()->SetModulePosition(copy->transform().localPosition());
    return copy->GetComponent<CoinSpawnerFlatBoomerang>();
}

engine::Routine CoinSpawnerFlatBoomerang::SpawnCoinsSequence() {
    return LayLine({.followLanes = false, .heightOnModule = true, .obstacleCoins = true, .secondsPerCoin = m_spawnTime});
}
