/*
 * Makes the coin components known to the engine, with CoinSpawnerFlatBase ahead of
 * CoinSpawnerFlatBoomerang, which names it as its base in Describe. A new component type of this
 * folder needs its own line here.
 */
#include "track/coins/register_coins_types.h"

#include "engine/core/type_registry.h"
#include "track/coins/coin_spawner_arc.h"
#include "track/coins/coin_spawner_flat.h"
#include "track/coins/coin_spawner_flat_base.h"
#include "track/coins/coin_spawner_flat_boomerang.h"
#include "track/coins/coin_spawner_jetpack.h"
#include "track/coins/coin_spawner_manager.h"

void RegisterTrackCoinsTypes() {
    engine::RegisterComponent<CoinSpawnerManager>();
    engine::RegisterComponent<CoinSpawnerFlatBase>();
    engine::RegisterComponent<CoinSpawnerFlat>();
    engine::RegisterComponent<CoinSpawnerFlatBoomerang>();
    engine::RegisterComponent<CoinSpawnerArc>();
    engine::RegisterComponent<CoinSpawnerJetpack>();
}
