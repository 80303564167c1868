/*
 * Checks the analytics service that keeps calls in a list instead of sending them, so tests can
 * compare the list as a whole. It also covers the dependency check, which answers on a worker
 * thread, and the lookup that gives each world its own instance.
 */
#include "platform/analytics/recording_analytics_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/world.h"

namespace {

using platform::AnalyticsParameter;
using platform::DependencyStatus;
using Service = platform::RecordingAnalyticsService;
using Kind = Service::Record::Kind;

TEST(RecordingAnalyticsService, RecordsEveryCallInOrderWithTypedParameters) {
    Service service;
    service.SetAnalyticsCollectionEnabled(false);
    const AnalyticsParameter parameters[] = {{"action", std::string("finalized")}, {"score", std::int64_t{12}},
                                             {"ratio", 0.5}};
    service.LogEvent("endless", parameters);
    service.SetUserProperty("Snake_State", "Played");
    // Fields not named here keep their defaults and are compared too, so a record carrying an
    // extra value would fail. For a user property, name holds the key and property the value.
    const std::vector<Service::Record> expected = {
        {.kind = Kind::Collection, .enabled = false},
        {.kind = Kind::Event, .name = "endless", .parameters = {parameters[0], parameters[1], parameters[2]}},
        {.kind = Kind::UserProperty, .name = "Snake_State", .property = "Played"},
    };
    EXPECT_EQ(service.records(), expected);
    // Of the three records only the LogEvent call counts as an event.
    EXPECT_EQ(service.events().size(), 1u);
    service.ClearRecords();
    EXPECT_TRUE(service.records().empty());
}

TEST(RecordingAnalyticsService, DependencyCheckAnswersTheChosenStatusOnAWorkerThread) {
    Service service;
    service.SetDependencyStatus(DependencyStatus::UnavailableMissing);
    // Both results are atomic because the callback writes them from another thread. The status
    // stays at -1 until it has run.
    std::atomic<bool> onOtherThread{false};
    std::atomic<int> status{-1};
    const std::thread::id caller = std::this_thread::get_id();
    service.CheckAndFixDependenciesAsync([&](const DependencyStatus answer) {
        onOtherThread = std::this_thread::get_id() != caller;
        status = static_cast<int>(answer);
    });
    // The callback refers to locals of this test, so the worker has to be finished before they are
    // read or go out of scope.
    service.WaitForWorkers();
    EXPECT_TRUE(onOtherThread);
    EXPECT_EQ(status, static_cast<int>(DependencyStatus::UnavailableMissing));
    // Choosing the status beforehand leaves no record; only the check itself does.
    EXPECT_EQ(service.records(), (std::vector<Service::Record>{{.kind = Kind::DependencyCheck}}));
}

TEST(RecordingAnalyticsService, EachWorldHasItsOwnStandIn) {
    engine::World first;
    engine::World second;
    auto* firstService = &first.services().Get<platform::AnalyticsService>();
    EXPECT_NE(firstService, &second.services().Get<platform::AnalyticsService>());
    // Current() follows the active scope, so with the first world entered it must give that
    // world's instance.
    const engine::World::Scope scope(first);
    EXPECT_EQ(&platform::AnalyticsService::Current(), firstService);
}

}  // namespace
