/*
 * Finds the current bridge through the service registry, anew on every call.
 */
#include "platform/native/native_bridge.h"

#include "engine/core/world.h"
#include "platform/native/local_native_bridge.h"

namespace platform {

NativeBridge& NativeBridge::Current() { return engine::Services().Get<NativeBridge>(); }

}  // namespace platform
