#pragma once

#include <string>
#include <utility>

#include "engine/core/service_registry.h"

namespace platform {

// Which phone platform the game runs as, kept per world in its service registry. The desktop
// build stands in for an Android phone unless a test or the backend says otherwise.
enum class RuntimePlatform { Android, IPhonePlayer, Other };

class DevicePlatform {
public:
    RuntimePlatform platform() const { return m_platform; }
    void SetPlatform(RuntimePlatform platform) { m_platform = platform; }
    // The device's model name, as the games service's save descriptions carry it.
    const std::string& deviceModel() const { return m_deviceModel; }
    void SetDeviceModel(std::string model) { m_deviceModel = std::move(model); }

    // The platform of the current world.
    static DevicePlatform& Current();

private:
    RuntimePlatform m_platform = RuntimePlatform::Android;
    std::string m_deviceModel = "Desktop";
};

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::DevicePlatform> {
    using type = platform::DevicePlatform;
};
