#include "platform/remote_config/remote_config_service.h"

#include <atomic>

#include "platform/remote_config/local_remote_config_service.h"

namespace platform {

namespace {
std::atomic<RemoteConfigService*> g_current{nullptr};
}  // namespace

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

RemoteConfigService& RemoteConfigService::Current() {
    if (RemoteConfigService* installed = g_current.load(std::memory_order_acquire)) return *installed;
    return LocalRemoteConfigService::Default();
}

RemoteConfigService* RemoteConfigService::SetCurrent(RemoteConfigService* service) {
    return g_current.exchange(service, std::memory_order_acq_rel);
}

}  // namespace platform
