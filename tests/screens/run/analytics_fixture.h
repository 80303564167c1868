#pragma once

#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "platform/analytics/recording_analytics_service.h"
#include "services/analytics/analytics_event_sender.h"

namespace test {

// A screens fixture whose analytics are on and recorded: the sender has started before the test.
template <class Fixture>
class WithAnalytics : public Fixture {
protected:
    using Record = platform::RecordingAnalyticsService::Record;

    WithAnalytics() {
        this->SetRemote({{"firebase_analytics_enabled", "1"}});
        this->world.CreateGameObject("Analytics")->template AddComponent<AnalyticsEventSender>();
        this->Steps(1);
        analytics.WaitForWorkers();
        this->Steps(1);
    }
    ~WithAnalytics() override { analytics.WaitForWorkers(); }

    // The events logged so far whose names start with `prefix`.
    std::vector<Record> EventsStartingWith(const std::string_view prefix) {
        analytics.WaitForWorkers();
        std::vector<Record> found;
        for (const Record& record : analytics.events()) {
            if (record.name.starts_with(prefix)) found.push_back(record);
        }
        return found;
    }

    platform::RecordingAnalyticsService analytics;
    engine::ServiceRegistry::Scope<platform::AnalyticsService> analyticsScope =
        this->world.services().template Install<platform::AnalyticsService>(analytics);
};

}  // namespace test
