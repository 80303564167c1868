/*
 * Fetches the current world's device platform from the service registry.
 */
#include "platform/native/device_platform.h"

#include "engine/core/world.h"

namespace platform {

DevicePlatform& DevicePlatform::Current() { return engine::Services().Get<DevicePlatform>(); }

}  // namespace platform
