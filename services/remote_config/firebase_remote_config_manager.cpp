/*
 * Brings remote configuration up and fetches its values, moving service answers to the main thread
 * through the world's queue. Initialize leads to OnDependencyStatus and, if the service is
 * available, to SetDefaultValues, which runs the stored callback. FetchServerValues is a separate
 * step that ends either in SimulateFetch or in OnServiceFetchCompleted; both report through the
 * shared m_fetch state.
 */
#include "services/remote_config/firebase_remote_config_manager.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"
#include "platform/remote_config/built_in_remote_defaults.h"
#include "platform/remote_config/remote_config_reads.h"
#include "services/log/log_manager.h"
#include "services/remote_config/remote_config_manager_texts.h"

namespace {

namespace Texts = RemoteConfigManagerTexts;

// The number tells how far start-up got. Step 3 is logged from the queue, so it can appear after 4
// and 5.
void LogSetDefaultValues(const int step) {
    engine::Log::Info(std::string(Texts::kSetDefaultValues) + std::to_string(step) + " ");
}

// "yyyy-MM-dd HH:mm:ss" of a UTC tick count.
std::string FormatUtcTicks(const std::int64_t ticks) {
    const engine::CivilDateTime time = engine::Clock::DateTimeFromTicks(ticks);
    // The usual text takes 19 characters and the terminator; snprintf cuts off anything beyond the
    // buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

}  // namespace

void FirebaseRemoteConfigManager::Initialize(std::function<void()> callback) {
    // Stored before the check starts, because SetDefaultValues calls it from the member once the
    // answer is in.
    _callback = std::move(callback);
    engine::Log::Info(Texts::kInitialize);
    // The world outlives the service's pending completions: the answer is handed to its queue.
    engine::MainThreadQueue* const queue = &gameObject().world().mainThreadQueue();
    // The manager may be gone when the answer arrives, so the Ref is resolved only inside the
    // queued task and a null result drops the answer.
    const engine::Ref<FirebaseRemoteConfigManager> self(this);
    platform::RemoteConfigService::Current().CheckAndFixDependenciesAsync(
        [queue, self](const platform::DependencyStatus status) {
            queue->Post([self, status] {
                if (FirebaseRemoteConfigManager* manager = self.Get()) manager->OnDependencyStatus(status);
            });
        });
}

void FirebaseRemoteConfigManager::OnDependencyStatus(const platform::DependencyStatus status) {
    // Any other status ends start-up here: no defaults are installed and the callback does not
    // run.
    if (status != platform::DependencyStatus::Available) {
        engine::Log::Info(Texts::kInitializeFailed);
        engine::Log::Error(std::string(Texts::kDependenciesFailed) + std::string(platform::DependencyStatusName(status)));
        return;
    }
    LogSetDefaultValues(0);
    SetDefaultValues();
}

void FirebaseRemoteConfigManager::SetDefaultValues() {
    LogSetDefaultValues(1);
    m_defaults = platform::BuiltInRemoteDefaults::Get();
    LogSetDefaultValues(2);
    engine::MainThreadQueue* const queue = &gameObject().world().mainThreadQueue();
    // The completion captures the queue alone, so it does not need the manager to be still alive.
    platform::RemoteConfigService::Current().SetDefaultsAsync(m_defaults, [queue] {
        queue->Post([] { LogSetDefaultValues(3); });
    });
    LogSetDefaultValues(4);
    if (_callback) _callback();
    LogSetDefaultValues(5);
}

void FirebaseRemoteConfigManager::FetchServerValues() {
    if (const LogManager* log = LogManager::Instance()) {
        log->LogMessage(Texts::kLauncherClass, Texts::kFetchServerValues, logType::debug);
    }
    if (m_SimulateFetch) {
        StartCoroutine(SimulateFetch());
        return;
    }
    // The service may complete on another thread: the completion is handled, and the event
    // raised, on the main thread.
    platform::RemoteConfigService& service = platform::RemoteConfigService::Current();
    engine::MainThreadQueue* const queue = &gameObject().world().mainThreadQueue();
    // The completion holds its own share of the state and calls a static method, so it works
    // without the manager.
    service.FetchAsync(kCacheExpiry, [queue, state = m_fetch, &service] {
        queue->Post([state, &service] { OnServiceFetchCompleted(*state, service); });
    });
}

engine::Routine FirebaseRemoteConfigManager::SimulateFetch() {
    co_await engine::WaitForSeconds(kSimulatedFetchSeconds);
    // Set before the event is raised, so listeners already see IsFetching() as true. The flag
    // marks values as ready, and nothing in this class sets it back to false.
    m_fetch->isFetching = true;
    m_fetch->onFetchCompleted.Raise();
}

void FirebaseRemoteConfigManager::OnServiceFetchCompleted(FetchState& state, platform::RemoteConfigService& service) {
    engine::Log::Info(Texts::kOnFetchCompleted);
    // Raised before the status is looked at, so listeners hear of failed fetches as well as
    // successful ones.
    state.onFetchCompleted.Raise();
    engine::Log::Info(Texts::kOnFetchCompleted2);
    const platform::RemoteConfigInfo info = service.Info();
    switch (info.lastFetchStatus) {
        case platform::LastFetchStatus::Pending: engine::Log::Info(Texts::kFetchPending); break;
        case platform::LastFetchStatus::Failure:
            // Only a throttled fetch has an end time to report; a failure for a reason other than
            // these two logs just the closing line.
            if (info.lastFetchFailureReason == platform::FetchFailureReason::Throttled) {
                engine::Log::Info(std::string(Texts::kFetchThrottled) + FormatUtcTicks(info.throttledEndTicks));
            } else if (info.lastFetchFailureReason == platform::FetchFailureReason::Error) {
                engine::Log::Info(Texts::kFetchFailed);
            }
            break;
        case platform::LastFetchStatus::Success:
            engine::Log::Info(Texts::kFetchReady);
            // Activation and the ready flag belong to success alone; after a failure the flag
            // keeps its earlier value.
            service.ActivateFetched();
            state.isFetching = true;
            break;
    }
    engine::Log::Info(Texts::kFetchDone);
}

// This and the other typed reads go straight to RemoteConfigReads and use no member of the
// manager.
std::string FirebaseRemoteConfigManager::GetValueString(const std::string_view key) const {
    return platform::RemoteConfigReads::GetValueString(key);
}

std::int64_t FirebaseRemoteConfigManager::GetValueLong(const std::string_view key) const {
    return platform::RemoteConfigReads::GetValueLong(key);
}

double FirebaseRemoteConfigManager::GetValueDouble(const std::string_view key) const {
    return platform::RemoteConfigReads::GetValueDouble(key);
}

bool FirebaseRemoteConfigManager::GetValueBool(const std::string_view key) const {
    return platform::RemoteConfigReads::GetValueBool(key);
}

std::vector<std::uint8_t> FirebaseRemoteConfigManager::GetValueBytes(const std::string_view key) const {
    return platform::RemoteConfigReads::GetValueBytes(key);
}
