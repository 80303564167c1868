#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/analytics/analytics_service.h"

namespace platform {

// The offline analytics service: records every call in order. The dependency check answers the
// status the test chose, on a worker thread of its own. Any thread may read the record.
class RecordingAnalyticsService final : public AnalyticsService {
public:
    // The service's predefined event and parameter names.
    static constexpr std::string_view kEventSelectContent = "select_content";
    static constexpr std::string_view kParameterContentType = "content_type";
    static constexpr std::string_view kParameterItemId = "item_id";
    static constexpr std::string_view kEventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr std::string_view kParameterItemName = "item_name";
    static constexpr std::string_view kParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr std::string_view kParameterValue = "value";
    static constexpr std::string_view kEventPurchase = "purchase";
    static constexpr std::string_view kParameterCurrency = "currency";
    static constexpr std::string_view kEventUnlockAchievement = "unlock_achievement";
    static constexpr std::string_view kParameterAchievementId = "achievement_id";
    static constexpr std::string_view kEventTutorialBegin = "tutorial_begin";
    static constexpr std::string_view kEventTutorialComplete = "tutorial_complete";

    struct Record {
        enum class Kind { Collection, DependencyCheck, Event, UserProperty };

        Kind kind = Kind::Event;
        // The event or user-property name.
        std::string name{};
        std::vector<AnalyticsParameter> parameters{};
        // The user property's value.
        std::string property{};
        // The collection switch.
        bool enabled = false;

        bool operator==(const Record&) const = default;
    };

    RecordingAnalyticsService() = default;
    // Waits for the dependency checks still running.
    ~RecordingAnalyticsService() override;
    RecordingAnalyticsService(const RecordingAnalyticsService&) = delete;
    RecordingAnalyticsService& operator=(const RecordingAnalyticsService&) = delete;

    void SetDependencyStatus(DependencyStatus status);
    // Keeps the answers of dependency checks from coming until the next WaitForWorkers, so that a
    // test decides the frame they arrive in.
    void HoldDependencyAnswers();
    // Lets held answers go, then joins the dependency checks started so far (their completions
    // have then run).
    void WaitForWorkers();

    std::vector<Record> records() const;
    // The recorded events only, in order.
    std::vector<Record> events() const;
    void ClearRecords();

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view property) override;

private:
    void Add(Record record);

    mutable std::mutex m_mutex;
    DependencyStatus m_dependencyStatus = DependencyStatus::Available;
    std::vector<Record> m_records;

    std::mutex m_workersMutex;
    std::vector<std::thread> m_workers;

    std::mutex m_holdMutex;
    std::condition_variable m_released;
    bool m_holding = false;
};

}  // namespace platform
