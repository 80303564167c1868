/*
 * Sets up the world, remote values and recording service that the analytics tests share. A test
 * calls Fetch for the switches it needs and then StartSender, in that order, because the sender
 * reads its settings as it starts.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/remote_config/built_in_remote_defaults.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/register_types.h"
#include "support/log_capture.h"
#include "../support/services_fixture.h"

namespace test {

// A headless world reading the built-in remote defaults (or fetched values), with the
// recording analytics service installed.
class AnalyticsFixture : public ServicesFixture {
protected:
    using Record = platform::RecordingAnalyticsService::Record;

    AnalyticsFixture() {
        RegisterServicesTypes();
        m_service.SetDefaultsAsync(platform::BuiltInRemoteDefaults::Get(), {});
    }
    // Waits here, while the members still exist, so that no worker is left running when
    // m_analytics is destroyed.
    ~AnalyticsFixture() override { m_analytics.WaitForWorkers(); }

    void Fetch(std::map<std::string, std::string> values) {
        m_service.SetServerValues(std::move(values));
        m_service.FetchAsync(std::chrono::seconds(0), {});
        // Fetched values do not count until they are activated.
        m_service.ActivateFetched();
    }

    // A sender on an object of its own, started, its dependency answer handled.
    AnalyticsEventSender* StartSender() {
        // The first step starts the sender, which asks for the dependency check; the wait lets the
        // workers finish, and the second step handles their answer.
        AnalyticsEventSender* sender = m_world.CreateGameObject("Analytics")->AddComponent<AnalyticsEventSender>();
        m_world.Step();
        m_analytics.WaitForWorkers();
        m_world.Step();
        return sender;
    }

    std::vector<Record> Events() const { return m_analytics.events(); }

    engine::World::Scope m_scope{m_world};
    platform::RecordingAnalyticsService m_analytics;
    // Declared after m_analytics so that it is destroyed first.
    engine::ServiceRegistry::Scope<platform::AnalyticsService> m_analyticsScope =
        m_world.services().Install<platform::AnalyticsService>(m_analytics);
    LogCapture m_log;
};

}  // namespace test
