#include "platform/remote_config/local_remote_config_service.h"

#include "engine/time/clock.h"

namespace platform {

LocalRemoteConfigService::~LocalRemoteConfigService() { WaitForWorkers(); }

void LocalRemoteConfigService::SetCompletion(const Completion completion) {
    const std::lock_guard lock(m_mutex);
    m_completion = completion;
}

void LocalRemoteConfigService::SetDependencyStatus(const DependencyStatus status) {
    const std::lock_guard lock(m_mutex);
    m_dependencyStatus = status;
}

void LocalRemoteConfigService::SetServerValues(std::map<std::string, std::string> values) {
    const std::lock_guard lock(m_mutex);
    m_server = std::move(values);
}

void LocalRemoteConfigService::SetFetchOutcome(const FetchOutcome outcome) {
    const std::lock_guard lock(m_mutex);
    m_outcome = outcome;
}

void LocalRemoteConfigService::WaitForWorkers() {
    std::vector<std::thread> workers;
    {
        const std::lock_guard lock(m_workersMutex);
        workers.swap(m_workers);
    }
    for (std::thread& worker : workers) worker.join();
}

int LocalRemoteConfigService::serverFetchCount() const {
    const std::lock_guard lock(m_mutex);
    return m_serverFetchCount;
}

std::size_t LocalRemoteConfigService::defaultCount() const {
    const std::lock_guard lock(m_mutex);
    return m_defaults.size();
}

void LocalRemoteConfigService::Complete(std::function<void()> job) {
    Completion completion;
    {
        const std::lock_guard lock(m_mutex);
        completion = m_completion;
    }
    if (completion == Completion::Immediate) {
        job();
        return;
    }
    const std::lock_guard lock(m_workersMutex);
    m_workers.emplace_back(std::move(job));
}

void LocalRemoteConfigService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    DependencyStatus status;
    {
        const std::lock_guard lock(m_mutex);
        status = m_dependencyStatus;
    }
    Complete([status, done = std::move(done)] {
        if (done) done(status);
    });
}

void LocalRemoteConfigService::SetDefaultsAsync(const RemoteDefaults& defaults, std::function<void()> done) {
    Table table;
    table.reserve(defaults.size());
    for (const RemoteDefault& entry : defaults) table.insert_or_assign(entry.key, entry.value);
    {
        const std::lock_guard lock(m_mutex);
        m_defaults = std::move(table);
    }
    Complete([done = std::move(done)] {
        if (done) done();
    });
}

void LocalRemoteConfigService::FetchAsync(const std::chrono::seconds cacheExpiry, std::function<void()> done) {
    Complete([this, cacheExpiry, done = std::move(done)] {
        PerformFetch(cacheExpiry);
        if (done) done();
    });
}

void LocalRemoteConfigService::PerformFetch(const std::chrono::seconds cacheExpiry) {
    const std::int64_t now = engine::Clock::UtcNowTicks();
    const std::lock_guard lock(m_mutex);
    const std::int64_t expiryTicks = cacheExpiry.count() * engine::Clock::kTicksPerSecond;
    if (m_lastSuccessTicks && now - *m_lastSuccessTicks < expiryTicks) {
        m_info.lastFetchStatus = LastFetchStatus::Success;
        return;
    }
    ++m_serverFetchCount;
    m_info.lastFetchStatus = m_outcome.status;
    if (m_outcome.status == LastFetchStatus::Failure) {
        m_info.lastFetchFailureReason = m_outcome.reason;
        m_info.throttledEndTicks = m_outcome.reason == FetchFailureReason::Throttled ? m_outcome.throttledEndTicks : 0;
    }
    if (m_outcome.status != LastFetchStatus::Success) return;
    m_fetched.clear();
    for (const auto& [key, text] : m_server) m_fetched.insert_or_assign(key, RemoteValue(text));
    m_fetchedIsNew = true;
    m_lastSuccessTicks = now;
    m_info.fetchTicks = now;
}

bool LocalRemoteConfigService::ActivateFetched() {
    const std::lock_guard lock(m_mutex);
    if (!m_fetchedIsNew) return false;
    m_active = m_fetched;
    m_fetchedIsNew = false;
    return true;
}

const RemoteValue* LocalRemoteConfigService::Find(const std::string_view key) const {
    if (const auto active = m_active.find(key); active != m_active.end()) return &active->second;
    if (const auto fallback = m_defaults.find(key); fallback != m_defaults.end()) return &fallback->second;
    return nullptr;
}

template <class Read>
auto LocalRemoteConfigService::ReadValue(const std::string_view key, Read read,
                                         decltype(read(RemoteValue{})) absent) const {
    const std::lock_guard lock(m_mutex);
    const RemoteValue* value = Find(key);
    return value ? read(*value) : absent;
}

std::string LocalRemoteConfigService::GetString(const std::string_view key) const {
    return ReadValue(key, RemoteValueText, std::string());
}

std::int64_t LocalRemoteConfigService::GetLong(const std::string_view key) const {
    return ReadValue(key, RemoteValueLong, std::int64_t{0});
}

double LocalRemoteConfigService::GetDouble(const std::string_view key) const {
    return ReadValue(key, RemoteValueDouble, 0.0);
}

bool LocalRemoteConfigService::GetBool(const std::string_view key) const {
    return ReadValue(key, RemoteValueBool, false);
}

std::vector<std::uint8_t> LocalRemoteConfigService::GetBytes(const std::string_view key) const {
    const std::string text = GetString(key);
    return {text.begin(), text.end()};
}

RemoteConfigInfo LocalRemoteConfigService::Info() const {
    const std::lock_guard lock(m_mutex);
    return m_info;
}

}  // namespace platform
