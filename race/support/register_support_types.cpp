/*
 * Registers the networked obstacle component with the engine's type registry.
 */
#include "race/support/register_support_types.h"

#include "engine/core/type_registry.h"
#include "race/support/network_obstacle_synchronizer.h"

void RegisterRaceSupportTypes() { engine::RegisterComponent<NetworkObstacleSynchronizer>(); }
