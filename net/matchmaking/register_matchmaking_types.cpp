/*
 * Makes the matchmaking client component known to the engine's type registry, through one
 * function.
 */
#include "net/matchmaking/register_matchmaking_types.h"

#include "engine/core/type_registry.h"
#include "net/matchmaking/gamelift_matchmaking_client.h"

namespace net {

void RegisterMatchmakingTypes() { engine::RegisterComponent<KxGamelift::GameliftMatchmakingClient>(); }

}  // namespace net
