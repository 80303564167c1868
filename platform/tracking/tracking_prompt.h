#pragma once

#include "engine/core/service_registry.h"

namespace platform {

// The platform's app-tracking permission prompt (iOS). Its answer comes back later as a text
// message to the game; a platform without the prompt ignores the request. Main thread only.
class TrackingPrompt {
public:
    virtual ~TrackingPrompt() = default;
    virtual void RequestTrackingAuthorization() = 0;

    // The installed prompt of the current world, else the world's own local stand-in.
    static TrackingPrompt& Current();
};

class LocalTrackingPrompt;

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::TrackingPrompt> {
    using type = platform::LocalTrackingPrompt;
};
