#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service_registry.h"
#include "platform/remote_config/remote_defaults.h"

namespace platform {

// Answer of the dependency check: usable, or why not.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};
std::string_view DependencyStatusName(DependencyStatus status);

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

// What the service reports of its last fetch. Times are UTC tick counts (engine::Clock).
struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::int64_t throttledEndTicks = 0;
    std::int64_t fetchTicks = 0;
};

// The hosted remote-configuration service. Asynchronous operations call `done` once, on a
// thread of the service's choosing (possibly the caller's, during the call). Reads answer the
// active (activated fetched) value of a key, else its default, else "", 0, 0.0, false or no
// bytes; they may be made from any thread.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    // Replaces the defaults table.
    virtual void SetDefaultsAsync(const RemoteDefaults& defaults, std::function<void()> done) = 0;
    // Fetches values newer than `cacheExpiry`; `done` follows once the last-fetch info is set.
    virtual void FetchAsync(std::chrono::seconds cacheExpiry, std::function<void()> done) = 0;
    // Makes the last fetched values the active ones; false when there was nothing new.
    virtual bool ActivateFetched() = 0;

    virtual std::string GetString(std::string_view key) const = 0;
    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual double GetDouble(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
    virtual std::vector<std::uint8_t> GetBytes(std::string_view key) const = 0;

    virtual RemoteConfigInfo Info() const = 0;

    // The service the current world talks to: the one installed in its service registry, else
    // the world's own local stand-in. Main thread only.
    static RemoteConfigService& Current();
};

class LocalRemoteConfigService;

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::RemoteConfigService> {
    using type = platform::LocalRemoteConfigService;
};
