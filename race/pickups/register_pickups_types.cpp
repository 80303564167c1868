/*
 * Adds the pickup classes to the engine's type registry, unconditionally and in one plain
 * sequence, so that the race's own registration can bring in the group with a single call.
 */
#include "race/pickups/register_pickups_types.h"

#include "engine/core/type_registry.h"
#include "race/pickups/banana.h"
#include "race/pickups/bubble.h"
#include "race/pickups/multiplayer_pickup.h"
#include "race/pickups/pickup_box.h"
#include "race/pickups/pickup_effect.h"
#include "race/pickups/pickup_handler.h"
#include "race/pickups/rocket.h"
#include "race/pickups/speed_boost.h"
#include "race/pickups/ultimate_orb.h"

void RegisterRacePickupsTypes() {
    // Rocket, SpeedBoost and UltimateOrb describe MultiplayerPickup as their base, and it is
    // registered ahead of them.
    engine::RegisterComponent<PickupEffect>();
    engine::RegisterComponent<MultiplayerPickup>();
    engine::RegisterComponent<PickupHandler>();
    engine::RegisterComponent<PickupBox>();
    engine::RegisterComponent<Banana>();
    engine::RegisterComponent<Bubble>();
    engine::RegisterComponent<Rocket>();
    engine::RegisterComponent<UltimateOrb>();
    engine::RegisterComponent<SpeedBoost>();
}
