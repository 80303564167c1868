/*
 * Gives the listener tests a running sender and listener and two helpers for writing expected
 * records. A test broadcasts a game message and compares what reached the recording service with
 * records built by hand. The constructor starts both components and drops what their start
 * recorded, so a test begins with an empty recording. Derived fixtures add their own objects after
 * this constructor has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/analytics/recording_analytics_service.h"
#include "run/analytics/analytics_listener.h"
#include "run/register_types.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/register_types.h"
#include "support/log_capture.h"
#include "../support/run_services.h"

namespace test::analytics {

using platform::AnalyticsParameter;
using Recording = platform::RecordingAnalyticsService;
using Record = Recording::Record;

inline Record Event(std::string name, std::vector<AnalyticsParameter> parameters = {}) {
    return {.kind = Record::Kind::Event, .name = std::move(name), .parameters = std::move(parameters)};
}

inline AnalyticsParameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }

// A started sender with every switch on and the category "Multiplayer" active, and a started
// listener, in a headless world with the recording analytics service.
class AnalyticsListenerTest : public ::testing::Test {
protected:
    // Types and remote values come before the components, so both are in place when the first Step
    // starts them.
    AnalyticsListenerTest() {
        RegisterServicesTypes();
        RegisterRunTypes();
        m_services.SetRemoteValues({{"firebase_analytics_enabled", "1"},
                                    {"kx_analytics_enabled", "1"},
                                    {"kx_custom_events_enabled", "1"},
                                    {"kx_screen_events_enabled", "1"},
                                    {"analytics_categories_active", "Multiplayer"},
                                    {"experiment_id", "exp_b"}});
        engine::GameObject* const object = m_world.CreateGameObject("Analytics");
        m_sender = object->AddComponent<AnalyticsEventSender>();
        m_listener = object->AddComponent<AnalyticsListener>();
        m_world.Step();
        // Work begun in the first step may still be running on worker threads. Waiting, then
        // stepping once more, lets its results arrive before ClearRecords, not in the middle of a
        // test.
        m_analytics.WaitForWorkers();
        m_world.Step();
        m_analytics.ClearRecords();
    }
    // Runs before the members are destroyed, so the workers finish while the recording service and
    // the world still exist.
    ~AnalyticsListenerTest() override { m_analytics.WaitForWorkers(); }

    // The declaration order matters: members are destroyed in reverse, so the service scope ends
    // before the recording it installed, and the world goes last.
    engine::World m_world;
    engine::World::Scope m_scope{m_world};
    test::RunServices m_services{m_world};
    Recording m_analytics;
    engine::ServiceRegistry::Scope<platform::AnalyticsService> m_analyticsScope =
        m_world.services().Install<platform::AnalyticsService>(m_analytics);
    test::LogCapture m_log;
    // Both belong to the "Analytics" object in the world; once a test destroys that object, they
    // must not be used.
    AnalyticsEventSender* m_sender = nullptr;
    AnalyticsListener* m_listener = nullptr;
};

}  // namespace test::analytics
