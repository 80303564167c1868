#include "platform/remote_config/remote_config_service.h"

#include "engine/core/world.h"
#include "platform/remote_config/local_remote_config_service.h"

namespace platform {

std::string_view DependencyStatusName(const DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

RemoteConfigService& RemoteConfigService::Current() { return engine::Services().Get<RemoteConfigService>(); }

}  // namespace platform
