/*
 * Registers the connectivity probe with the engine's type registry.
 */
#include "race/support/register_connection_types.h"

#include "engine/core/type_registry.h"
#include "race/support/internet_checker.h"

void RegisterRaceConnectionTypes() { engine::RegisterComponent<InternetChecker>(); }
