/*
 * Follows values through LocalRemoteConfigService in three stages: the server table, the fetched
 * copy and the active values that the getters read. FetchAsync moves values to the second stage
 * and ActivateFetched to the third; a key with no active value falls back to its default, and then
 * to zero. The fixture sets the clock by hand, because the age of the last fetch decides whether
 * the server is asked again. Completions run inside the call unless a test selects worker threads,
 * in which case WaitForWorkers must come before the final checks.
 */
#include "platform/remote_config/local_remote_config_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"

namespace {

using platform::FetchFailureReason;
using platform::LastFetchStatus;
using platform::LocalRemoteConfigService;
using platform::RemoteValue;
using namespace std::chrono_literals;

// Thirty minutes convert to seconds without loss, so no cast is needed.
constexpr std::chrono::seconds kExpiry = 30min;
// A time in the clock's ticks; tests add multiples of the clock's tick constants to it.
constexpr std::int64_t kStart = 638'000'000'000'000'000;

class LocalRemoteConfigServiceTest : public ::testing::Test {
protected:
    // The keys cover three cases: "count" is in both tables, "name" only in the defaults and
    // "extra" only on the server. Defaults carry a type, while server values are plain text.
    void SetUp() override {
        engine::Clock::SetUtcNowForTests(kStart);
        m_service.SetDefaultsAsync({{"count", RemoteValue(std::int32_t{3})}, {"name", RemoteValue(std::string("a"))}},
                                   {});
        m_service.SetServerValues({{"count", "7"}, {"extra", "2.5"}});
    }
    engine::ClockScope m_clock;

    void Fetch() {
        // Counts completions rather than successes, since the callback runs whatever the outcome
        // was.
        m_service.FetchAsync(kExpiry, [this] { ++m_completions; });
    }

    LocalRemoteConfigService m_service;
    int m_completions = 0;
};

TEST_F(LocalRemoteConfigServiceTest, FetchedValuesCountOnlyOnceActivated) {
    Fetch();
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(m_service.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(m_service.Info().fetchTicks, kStart);
    // The fetch has brought in 7, but reads stay at the default 3 until activation, so values do
    // not change under a running caller.
    EXPECT_EQ(m_service.GetLong("count"), 3);
    EXPECT_EQ(m_service.GetDouble("extra"), 0.0);

    EXPECT_TRUE(m_service.ActivateFetched());
    EXPECT_EQ(m_service.GetLong("count"), 7);
    EXPECT_EQ(m_service.GetDouble("extra"), 2.5);
    EXPECT_EQ(m_service.GetString("name"), "a");  // no fetched value: the default stays
    // Nothing new was fetched since the last call, so there is nothing to activate.
    EXPECT_FALSE(m_service.ActivateFetched());
}

TEST_F(LocalRemoteConfigServiceTest, AFetchWithinTheCacheExpiryDoesNotReachTheServer) {
    Fetch();
    m_service.SetServerValues({{"count", "9"}});
    // One minute short of the expiry: the earlier fetch still counts, the server is not asked, and
    // the new value 9 stays unseen.
    engine::Clock::SetUtcNowForTests(kStart + 29 * engine::Clock::kTicksPerMinute);
    Fetch();
    EXPECT_EQ(m_service.serverFetchCount(), 1);
    m_service.ActivateFetched();
    EXPECT_EQ(m_service.GetLong("count"), 7);

    // At exactly 30 minutes the cache has expired, so the limit itself already leads to a new
    // fetch.
    engine::Clock::SetUtcNowForTests(kStart + 30 * engine::Clock::kTicksPerMinute);
    Fetch();
    EXPECT_EQ(m_service.serverFetchCount(), 2);
    EXPECT_TRUE(m_service.ActivateFetched());
    EXPECT_EQ(m_service.GetLong("count"), 9);
    // The fetch answered from the cache also ran its completion, which makes three completions for
    // two server fetches.
    EXPECT_EQ(m_completions, 3);
}

// Throttling has no status of its own: it shows as Failure with the reason Throttled and the time
// at which it ends. For the other outcomes that time is 0.
TEST_F(LocalRemoteConfigServiceTest, FailedThrottledAndPendingFetchesReportWhyAndChangeNoValue) {
    const std::int64_t until = kStart + engine::Clock::kTicksPerHour;
    const struct {
        LocalRemoteConfigService::FetchOutcome outcome;
        LastFetchStatus status;
        FetchFailureReason reason;
        std::int64_t throttledEnd;
    } cases[] = {
        {LocalRemoteConfigService::FetchOutcome::Pending(), LastFetchStatus::Pending, FetchFailureReason::Invalid, 0},
        {LocalRemoteConfigService::FetchOutcome::Failure(FetchFailureReason::Error), LastFetchStatus::Failure,
         FetchFailureReason::Error, 0},
        {LocalRemoteConfigService::FetchOutcome::Failure(FetchFailureReason::Invalid), LastFetchStatus::Failure,
         FetchFailureReason::Invalid, 0},
        {LocalRemoteConfigService::FetchOutcome::Throttled(until), LastFetchStatus::Failure,
         FetchFailureReason::Throttled, until},
    };
    for (const auto& c : cases) {
        // A new service for each case, so no status carries over. It has no defaults, so an
        // unchanged "count" reads as 0.
        LocalRemoteConfigService service;
        service.SetServerValues({{"count", "7"}});
        service.SetFetchOutcome(c.outcome);
        bool done = false;
        service.FetchAsync(kExpiry, [&done] { done = true; });
        // The completion runs even when the fetch is pending or failed, so callers must look at
        // Info to learn the result.
        EXPECT_TRUE(done);
        const platform::RemoteConfigInfo info = service.Info();
        EXPECT_EQ(info.lastFetchStatus, c.status);
        EXPECT_EQ(info.lastFetchFailureReason, c.reason);
        EXPECT_EQ(info.throttledEndTicks, c.throttledEnd);
        EXPECT_FALSE(service.ActivateFetched());
        EXPECT_EQ(service.GetLong("count"), 0);
    }
}

TEST_F(LocalRemoteConfigServiceTest, WorkerThreadCompletionsRunOffTheCallingThread) {
    m_service.SetCompletion(LocalRemoteConfigService::Completion::WorkerThread);
    const std::thread::id caller = std::this_thread::get_id();
    // Atomic because the callbacks write these from worker threads.
    std::atomic<int> offThread = 0;
    std::atomic<platform::LastFetchStatus> seen = LastFetchStatus::Pending;
    m_service.CheckAndFixDependenciesAsync([&](platform::DependencyStatus status) {
        if (std::this_thread::get_id() != caller && status == platform::DependencyStatus::Available) ++offThread;
    });
    m_service.FetchAsync(kExpiry, [&] {
        if (std::this_thread::get_id() != caller) ++offThread;
        // Info must already show the final status when the completion runs, and must be callable
        // from inside it without a deadlock.
        seen = m_service.Info().lastFetchStatus;
    });
    // The callbacks hold references to local variables, so they must finish before the test reads
    // those or returns.
    m_service.WaitForWorkers();
    EXPECT_EQ(offThread, 2);
    EXPECT_EQ(seen.load(), LastFetchStatus::Success);
}

// The calling thread reads while a worker fetches and activates. Each read must give the old value
// 3 or the new value 7, whichever thread is ahead; the loop of 1000 reads makes an overlap more
// likely.
TEST_F(LocalRemoteConfigServiceTest, ReadsStaySafeWhileAWorkerActivates) {
    m_service.SetCompletion(LocalRemoteConfigService::Completion::WorkerThread);
    m_service.FetchAsync(0s, [this] { m_service.ActivateFetched(); });
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t count = m_service.GetLong("count");
        ASSERT_TRUE(count == 3 || count == 7);
    }
    m_service.WaitForWorkers();
    // The worker is done by now, so the old value is no longer allowed.
    EXPECT_EQ(m_service.GetLong("count"), 7);
}

TEST_F(LocalRemoteConfigServiceTest, TheDependencyCheckAnswersTheChosenStatus) {
    m_service.SetDependencyStatus(platform::DependencyStatus::UnavailableMissing);
    // Starts with a different status, so the check fails if the callback does not run before the
    // call returns.
    platform::DependencyStatus answer = platform::DependencyStatus::Available;
    m_service.CheckAndFixDependenciesAsync([&answer](platform::DependencyStatus status) { answer = status; });
    EXPECT_EQ(answer, platform::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(platform::DependencyStatusName(answer), "UnavailableMissing");
}

// The second call replaces the table and does not merge into it: "count" is gone and reads 0. The
// server's 7 plays no part, as it was not fetched.
TEST_F(LocalRemoteConfigServiceTest, NewDefaultsReplaceTheOldTable) {
    m_service.SetDefaultsAsync({{"other", RemoteValue(true)}}, {});
    EXPECT_EQ(m_service.defaultCount(), 1u);
    EXPECT_TRUE(m_service.GetBool("other"));
    EXPECT_EQ(m_service.GetLong("count"), 0);
    // A bool is given as bytes through its text form, in lower case.
    const std::vector<std::uint8_t> expected = {'t', 'r', 'u', 'e'};
    EXPECT_EQ(m_service.GetBytes("other"), expected);
}

}  // namespace
