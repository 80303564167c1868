/*
 * Resolves the tracking prompt of the current world through its services.
 */
#include "platform/tracking/local_tracking_prompt.h"

#include "engine/core/world.h"

namespace platform {

TrackingPrompt& TrackingPrompt::Current() { return engine::Services().Get<TrackingPrompt>(); }

}  // namespace platform
