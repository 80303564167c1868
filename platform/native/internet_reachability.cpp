/*
 * Fetches the current world's reachability flag from the service registry.
 */
#include "platform/native/internet_reachability.h"

#include "engine/core/world.h"

namespace platform {

InternetReachability& InternetReachability::Current() { return engine::Services().Get<InternetReachability>(); }

}  // namespace platform
