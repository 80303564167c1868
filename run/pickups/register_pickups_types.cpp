/*
 * Adds the pickups, the handlers that react to them and a few helper components to the engine's
 * type registry, in one flat run of calls that keeps no state here. RegisterRunTypes calls it as
 * one step of the run's registration.
 */
#include "run/pickups/register_pickups_types.h"

#include "engine/core/type_registry.h"
#include "run/pickups/attachable_collectable.h"
#include "run/pickups/bonus_state_spring.h"
#include "run/pickups/boots.h"
#include "run/pickups/boots_handler.h"
#include "run/pickups/coin.h"
#include "run/pickups/coin_handler.h"
#include "run/pickups/coin_magnet.h"
#include "run/pickups/coin_magnet_boots.h"
#include "run/pickups/coin_multiplier.h"
#include "run/pickups/coin_multiplier_handler.h"
#include "run/pickups/collectable.h"
#include "run/pickups/destroy_on_jetpack_ends.h"
#include "run/pickups/distance_multiplier.h"
#include "run/pickups/distance_multiplier_handler.h"
#include "run/pickups/jetpack.h"
#include "run/pickups/jetpack_handler.h"
#include "run/pickups/magnet_handler.h"
#include "run/pickups/non_attachable_collectable.h"
#include "run/pickups/power_up.h"
#include "run/pickups/spring.h"
#include "run/pickups/spring_handler.h"
#include "run/pickups/spring_vapor.h"

void RegisterRunPickupsTypes() {
    // The class is passed as a template argument, so a new pickup needs both its header included
    // above and a line in this list.
    engine::RegisterComponent<PowerUp>();
    engine::RegisterComponent<Collectable>();
    engine::RegisterComponent<AttachableCollectable>();
    engine::RegisterComponent<NonAttachableCollectable>();
    engine::RegisterComponent<Coin>();
    engine::RegisterComponent<CoinMultiplier>();
    engine::RegisterComponent<DistanceMultiplier>();
    engine::RegisterComponent<Spring>();
    engine::RegisterComponent<BonusStateSpring>();
    // SpringVapor has no fields or behaviour, yet it still needs its entry so that templates can
    // name it.
    engine::RegisterComponent<SpringVapor>();
    engine::RegisterComponent<Boots>();
    engine::RegisterComponent<CoinHandler>();
    engine::RegisterComponent<BootsHandler>();
    engine::RegisterComponent<MagnetHandler>();
    engine::RegisterComponent<CoinMultiplierHandler>();
    engine::RegisterComponent<DistanceMultiplierHandler>();
    // CollectableHandler, the base class of SpringHandler, has no line in this list; the concrete
    // handlers do.
    engine::RegisterComponent<SpringHandler>();
    engine::RegisterComponent<CoinMagnet>();
    engine::RegisterComponent<CoinMagnetBoots>();
    engine::RegisterComponent<JetpackHandler>();
    engine::RegisterComponent<Jetpack>();
    engine::RegisterComponent<DestroyOnJetpackEnds>();
}
