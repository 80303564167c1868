#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/string_hash.h"
#include "platform/remote_config/remote_config_service.h"

namespace platform {

// The offline remote-configuration service. The "server" holds the values a fetch receives
// (none unless set); a fetch within the cache expiry of the last successful one is answered
// from that fetch without reaching the server. Tests choose the dependency status, the outcome
// of fetches that reach the server, and whether completions run during the call or on a worker
// thread.
class LocalRemoteConfigService final : public RemoteConfigService {
public:
    enum class Completion { Immediate, WorkerThread };

    struct FetchOutcome {
        LastFetchStatus status = LastFetchStatus::Success;
        FetchFailureReason reason = FetchFailureReason::Invalid;
        std::int64_t throttledEndTicks = 0;

        static FetchOutcome Success() { return {}; }
        static FetchOutcome Pending() { return {LastFetchStatus::Pending}; }
        static FetchOutcome Failure(FetchFailureReason reason) { return {LastFetchStatus::Failure, reason}; }
        static FetchOutcome Throttled(std::int64_t untilTicks) {
            return {LastFetchStatus::Failure, FetchFailureReason::Throttled, untilTicks};
        }
    };

    LocalRemoteConfigService() = default;
    // Waits for the worker threads still running.
    ~LocalRemoteConfigService() override;
    LocalRemoteConfigService(const LocalRemoteConfigService&) = delete;
    LocalRemoteConfigService& operator=(const LocalRemoteConfigService&) = delete;

    void SetCompletion(Completion completion);
    void SetDependencyStatus(DependencyStatus status);
    void SetServerValues(std::map<std::string, std::string> values);
    void SetFetchOutcome(FetchOutcome outcome);
    // Joins the worker threads started so far (their completions have then run).
    void WaitForWorkers();
    int serverFetchCount() const;
    std::size_t defaultCount() const;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetDefaultsAsync(const RemoteDefaults& defaults, std::function<void()> done) override;
    void FetchAsync(std::chrono::seconds cacheExpiry, std::function<void()> done) override;
    bool ActivateFetched() override;

    std::string GetString(std::string_view key) const override;
    std::int64_t GetLong(std::string_view key) const override;
    double GetDouble(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;
    std::vector<std::uint8_t> GetBytes(std::string_view key) const override;

    RemoteConfigInfo Info() const override;

private:
    using Table = engine::StringMap<RemoteValue>;

    void Complete(std::function<void()> job);
    void PerformFetch(std::chrono::seconds cacheExpiry);
    // Main lock held.
    const RemoteValue* Find(std::string_view key) const;
    template <class Read>
    auto ReadValue(std::string_view key, Read read, decltype(read(RemoteValue{})) absent) const;

    mutable std::mutex m_mutex;
    Completion m_completion = Completion::Immediate;
    DependencyStatus m_dependencyStatus = DependencyStatus::Available;
    FetchOutcome m_outcome;
    std::map<std::string, std::string> m_server;
    Table m_defaults;
    Table m_fetched;
    Table m_active;
    bool m_fetchedIsNew = false;
    std::optional<std::int64_t> m_lastSuccessTicks;
    RemoteConfigInfo m_info;
    int m_serverFetchCount = 0;

    std::mutex m_workersMutex;
    std::vector<std::thread> m_workers;
};

}  // namespace platform
