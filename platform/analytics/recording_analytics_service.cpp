/*
 * Keeps one ordered list of calls under m_mutex and answers each dependency check from a thread of
 * its own. A check copies the status when it is requested, then its thread waits on m_released
 * until m_holding is false. The list, the threads and the hold flag have a mutex each, and no
 * function here holds two of them at once.
 */
#include "platform/analytics/recording_analytics_service.h"

#include <utility>

namespace platform {

// The worker threads use m_holdMutex and m_released through this, so they must end before the
// members are destroyed.
RecordingAnalyticsService::~RecordingAnalyticsService() { WaitForWorkers(); }

void RecordingAnalyticsService::SetDependencyStatus(const DependencyStatus status) {
    const std::lock_guard lock(m_mutex);
    m_dependencyStatus = status;
}

void RecordingAnalyticsService::HoldDependencyAnswers() {
    const std::lock_guard lock(m_holdMutex);
    m_holding = true;
}

// Holding stays off afterwards, so later checks answer without waiting until HoldDependencyAnswers
// is called again.
void RecordingAnalyticsService::WaitForWorkers() {
    {
        const std::lock_guard lock(m_holdMutex);
        m_holding = false;
    }
    m_released.notify_all();
    // The threads are moved out under the lock and joined without it: a completion that starts
    // another check needs m_workersMutex, and joining while holding it would deadlock.
    std::vector<std::thread> workers;
    {
        const std::lock_guard lock(m_workersMutex);
        workers.swap(m_workers);
    }
    for (std::thread& worker : workers) worker.join();
}

std::vector<RecordingAnalyticsService::Record> RecordingAnalyticsService::records() const {
    const std::lock_guard lock(m_mutex);
    return m_records;
}

std::vector<RecordingAnalyticsService::Record> RecordingAnalyticsService::events() const {
    std::vector<Record> events;
    const std::lock_guard lock(m_mutex);
    for (const Record& record : m_records) {
        if (record.kind == Record::Kind::Event) events.push_back(record);
    }
    return events;
}

void RecordingAnalyticsService::ClearRecords() {
    const std::lock_guard lock(m_mutex);
    m_records.clear();
}

void RecordingAnalyticsService::SetAnalyticsCollectionEnabled(const bool enabled) {
    Add({.kind = Record::Kind::Collection, .enabled = enabled});
}

void RecordingAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // Copied now, so a later SetDependencyStatus affects only checks requested after it, even
    // while this answer is held.
    DependencyStatus status;
    {
        const std::lock_guard lock(m_mutex);
        status = m_dependencyStatus;
        m_records.push_back({.kind = Record::Kind::DependencyCheck});
    }
    const std::lock_guard lock(m_workersMutex);
    m_workers.emplace_back([this, status, done = std::move(done)] {
        {
            std::unique_lock hold(m_holdMutex);
            // The predicate covers a release that came before the wait began, as well as spurious
            // wake-ups.
            m_released.wait(hold, [this] { return !m_holding; });
        }
        if (done) done(status);
    });
}

void RecordingAnalyticsService::LogEvent(const std::string_view name, const std::span<const AnalyticsParameter> parameters) {
    Add({.kind = Record::Kind::Event, .name = std::string(name),
         .parameters = std::vector<AnalyticsParameter>(parameters.begin(), parameters.end())});
}

void RecordingAnalyticsService::SetUserProperty(const std::string_view name, const std::string_view property) {
    Add({.kind = Record::Kind::UserProperty, .name = std::string(name), .property = std::string(property)});
}

void RecordingAnalyticsService::Add(Record record) {
    const std::lock_guard lock(m_mutex);
    m_records.push_back(std::move(record));
}

}  // namespace platform
