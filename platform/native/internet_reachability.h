#pragma once

#include "engine/core/service_registry.h"

namespace platform {

// Whether the device can reach the internet, kept per world in its service registry; reachable
// unless a test or the backend says otherwise. Main thread only.
class InternetReachability {
public:
    bool reachable() const { return m_reachable; }
    void SetReachable(bool reachable) { m_reachable = reachable; }

    // The flag of the current world.
    static InternetReachability& Current();

private:
    bool m_reachable = true;
};

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::InternetReachability> {
    using type = platform::InternetReachability;
};
