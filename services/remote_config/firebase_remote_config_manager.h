#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "foundation/util/singleton.h"
#include "platform/remote_config/remote_config_service.h"
#include "services/util/callback_event.h"

// Owns the built-in defaults, the remote-configuration service and the fetch, and offers the
// typed reads. Kept for the app's lifetime.
//
// Initialize checks the service's dependencies (the answer is handled on the main thread),
// installs the defaults (from then on the remote reads answer them) and calls its continuation
// without waiting for the service to confirm them. FetchServerValues is simulated by default:
// 0.1 s of game time later the values count as ready and onFetchCompleted is raised, the
// service untouched. A real fetch may complete on the service's thread; its completion is
// handled, and onFetchCompleted raised, on the main thread.
class FirebaseRemoteConfigManager : public Singleton<FirebaseRemoteConfigManager> {
    ENGINE_COMPONENT(FirebaseRemoteConfigManager)

public:
    static constexpr std::chrono::seconds kCacheExpiry = std::chrono::minutes(30);
    static constexpr double kSimulatedFetchSeconds = 0.1;

    void Initialize(std::function<void()> callback);
    void FetchServerValues();

    CallbackEvent<>& onFetchCompleted() { return m_fetch->onFetchCompleted; }
    bool IsFetching() const { return m_fetch->isFetching.load(); }
    const platform::RemoteDefaults& defaults() const { return m_defaults; }
    void SetSimulateFetch(bool simulate) { m_SimulateFetch = simulate; }

    // The service's current value of the key in that kind; all but GetValueDouble log the read.
    std::string GetValueString(std::string_view key) const;
    std::int64_t GetValueLong(std::string_view key) const;
    double GetValueDouble(std::string_view key) const;
    bool GetValueBool(std::string_view key) const;
    std::vector<std::uint8_t> GetValueBytes(std::string_view key) const;

    static void Describe(engine::TypeBuilder<FirebaseRemoteConfigManager>& type) {
        type.Field("m_SimulateFetch", &FirebaseRemoteConfigManager::m_SimulateFetch);
    }

private:
    // What a fetch completion touches; shared with it, since it may be handled after the manager
    // is gone.
    struct FetchState {
        CallbackEvent<> onFetchCompleted;
        std::atomic<bool> isFetching{false};
    };

    void OnDependencyStatus(platform::DependencyStatus status);
    void SetDefaultValues();
    engine::Routine SimulateFetch();
    static void OnServiceFetchCompleted(FetchState& state, platform::RemoteConfigService& service);

    bool m_SimulateFetch = true;
    std::function<void()> _callback;
    platform::RemoteDefaults m_defaults;
    std::shared_ptr<FetchState> m_fetch = std::make_shared<FetchState>();
};
