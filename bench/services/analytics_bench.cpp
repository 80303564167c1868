/*
 * Compares the cost of logging one eight-parameter event with the sender's remote switch off and
 * on. Both benchmarks share one body and differ in the flag handed to SenderWorld, which installs
 * a local remote configuration and a recording service before it creates the sender. Start-up
 * records are dropped before timing begins.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/remote_config/local_remote_config_service.h"
#include "services/analytics/analytics_event_sender.h"

namespace {

using platform::AnalyticsParameter;

// A started sender reading "firebase_analytics_enabled" as `enabled`, sending to a recording
// service.
class SenderWorld {
public:
    explicit SenderWorld(const bool enabled) {
        // The value is set, fetched and activated before the sender exists, so the sender starts
        // with the switch already decided.
        m_remote.SetServerValues({{"firebase_analytics_enabled", enabled ? "1" : "0"}});
        m_remote.FetchAsync(std::chrono::seconds(0), {});
        m_remote.ActivateFetched();
        sender = m_world.CreateGameObject("Analytics")->AddComponent<AnalyticsEventSender>();
        // The wait between two frames lets work begun in the first finish and be picked up in the
        // second. Clearing then leaves an empty record.
        m_world.Step();
        analytics.WaitForWorkers();
        m_world.Step();
        analytics.ClearRecords();
    }

    // Member order matters: the scopes use the world and their service while being built, and
    // destruction in reverse ends each scope before its service and the world last.
    engine::World m_world;
    engine::World::Scope m_scope{m_world};
    platform::LocalRemoteConfigService m_remote;
    engine::ServiceRegistry::Scope<platform::RemoteConfigService> m_remoteScope =
        m_world.services().Install<platform::RemoteConfigService>(m_remote);
    platform::RecordingAnalyticsService analytics;
    engine::ServiceRegistry::Scope<platform::AnalyticsService> m_analyticsScope =
        m_world.services().Install<platform::AnalyticsService>(analytics);
    AnalyticsEventSender* sender = nullptr;
};

// The eight parameters of a run result.
std::vector<AnalyticsParameter> RunResult() {
    // The explicit types fix how each value is held: text, 64-bit integer or, for the time,
    // double.
    return {{"action", std::string("finalized")}, {"score", std::int64_t{1234}},
            {"coins", std::int64_t{56}},          {"gems", std::int64_t{2}},
            {"boads_used", std::int64_t{1}},      {"revive_virtualCurrency", std::int64_t{0}},
            {"revive_rewardedAd", std::int64_t{1}}, {"time_played", 83.5}};
}

void LogEventWithEightParameters(benchmark::State& state, const bool enabled) {
    SenderWorld world(enabled);
    // Built once outside the loop, so making the list is not timed.
    const std::vector<AnalyticsParameter> parameters = RunResult();
    std::int64_t sent = 0;
    for (auto _ : state) {
        // The count rises before the test, so the first clearing follows call 4,096. It runs with
        // the switch off too, keeping both loops alike.
        world.sender->LogEvent("endless", parameters);
        // Keeps the record small; the clearing is part of the measured cost.
        if (++sent % 4096 == 0) world.analytics.ClearRecords();
        benchmark::ClobberMemory();
    }
}

// Switched off: the gate alone.
void BM_LogEventEightParametersOff(benchmark::State& state) { LogEventWithEightParameters(state, false); }
BENCHMARK(BM_LogEventEightParametersOff);

// Switched on: the event and its parameters copied into the recording service.
void BM_LogEventEightParametersToRecording(benchmark::State& state) { LogEventWithEightParameters(state, true); }
BENCHMARK(BM_LogEventEightParametersToRecording);

}  // namespace
