/*
 * Registers the prize, prize sprite and station components with the engine, one call for each
 * type.
 */
#include "run/missions/register_station_types.h"

#include "engine/core/type_registry.h"
#include "run/missions/tovo_prize.h"
#include "run/missions/tovo_prize_sprite.h"
#include "run/missions/tovo_station.h"

void RegisterStationTypes() {
    engine::RegisterComponent<TovoPrize>();
    engine::RegisterComponent<TovoPrizeSprite>();
    engine::RegisterComponent<TovoStation>();
}
