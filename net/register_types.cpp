/*
 * Enters the networking components in the engine's type registry, four directly and the
 * matchmaking client through its own function. A new matchmaking component therefore belongs in
 * RegisterMatchmakingTypes.
 */
#include "net/register_types.h"

#include "engine/core/type_registry.h"
#include "net/entity/game_state_synchronizer.h"
#include "net/entity/network_entity_component.h"
#include "net/matchmaking/register_matchmaking_types.h"
#include "net/server/game_lift_server_init.h"
#include "net/transport/unetwork.h"

namespace net {

void RegisterTypes() {
    engine::RegisterComponent<UNetwork>();
    engine::RegisterComponent<NetworkEntityComponent>();
    engine::RegisterComponent<GameStateSynchronizer>();
    engine::RegisterComponent<GameLiftServerInit>();
    RegisterMatchmakingTypes();
}

}  // namespace net
