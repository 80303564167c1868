/*
 * Looks up the current world's price service, with the default local service's full type included
 * here.
 */
#include "platform/store/store_price_service.h"

#include "engine/core/world.h"
#include "platform/store/local_store_price_service.h"

namespace platform {

StorePriceService& StorePriceService::Current() { return engine::Services().Get<StorePriceService>(); }

}  // namespace platform
