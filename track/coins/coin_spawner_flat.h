#pragma once

#include "engine/core/type_registry.h"
#include "track/coins/coin_spawner_flat_base.h"

// A coin line that follows its nodes' lanes and heights, every coin under the premium rule,
// all placed in one frame.
class CoinSpawnerFlat : public CoinSpawnerFlatBase {
    ENGINE_COMPONENT(CoinSpawnerFlat)
public:
    static void Describe(engine::TypeBuilder<CoinSpawnerFlat>& type) { type.Base<CoinSpawnerFlatBase>(); }

protected:
    engine::Routine SpawnCoinsSequence() override { return LayLine({}); }
};
