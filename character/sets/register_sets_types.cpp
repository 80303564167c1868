/*
 * Registers the three outfit set components one after another; RegisterCharacterTypes calls this
 * as one of its steps.
 */
#include "character/sets/register_sets_types.h"

#include "character/sets/set_controller.h"
#include "character/sets/set_customization.h"
#include "character/sets/set_manager.h"
#include "engine/core/type_registry.h"

void RegisterCharacterSetsTypes() {
    engine::RegisterComponent<ZK::SetController>();
    engine::RegisterComponent<ZK::SetCustomization>();
    engine::RegisterComponent<ZK::SetManager>();
}
