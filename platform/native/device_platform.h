#pragma once

#include "engine/core/service_registry.h"

namespace platform {

// Which phone platform the game runs as, kept per world in its service registry. The desktop
// build stands in for an Android phone unless a test or the backend says otherwise.
enum class RuntimePlatform { Android, IPhonePlayer, Other };

class DevicePlatform {
public:
    RuntimePlatform platform() const { return m_platform; }
    void SetPlatform(RuntimePlatform platform) { m_platform = platform; }

    // The platform of the current world.
    static DevicePlatform& Current();

private:
    RuntimePlatform m_platform = RuntimePlatform::Android;
};

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::DevicePlatform> {
    using type = platform::DevicePlatform;
};
