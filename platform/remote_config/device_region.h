#pragma once

#include <optional>
#include <string>

namespace platform {

// The device's current region. The desktop has no region names, so its display name is the
// region code of the environment's locale ("en_US.UTF-8" gives "US"), or "" without one,
// unless a name has been set.
class DeviceRegion {
public:
    static std::string DisplayName();
    // Pins the answer; nullopt returns to the environment's.
    static void SetDisplayName(std::optional<std::string> name);
};

}  // namespace platform
