/*
 * Registers one class per line; a component added to this folder needs its own call here.
 */
#include "services/push/register_push_types.h"

#include "engine/core/type_registry.h"
#include "services/push/push_manager.h"
#include "services/push/push_utils.h"

void RegisterServicesPushTypes() {
    engine::RegisterComponent<PushManager>();
    engine::RegisterComponent<PushUtils>();
    engine::RegisterComponent<OneTimeOfferPackManager>();
}
