/*
 * Tests FirebaseRemoteConfigManager against a local remote config service, from installing the
 * defaults through typed reads to simulated and real fetches. Initialize must be followed by a
 * world step, because the dependency answer is handled in a frame; only then do the defaults
 * answer reads. A fetch likewise reports through onFetchCompleted during a later step, even if a
 * worker thread finished it. Log captures check the exact lines and their order, so a test creates
 * its capture only when earlier lines should stay out.
 */
#include "services/remote_config/firebase_remote_config_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"
#include "platform/remote_config/remote_config_reads.h"
#include "services/log/log_manager.h"
#include "services/remote_config/kx_remote_config.h"
#include "support/log_capture.h"
#include "../support/services_fixture.h"

namespace {

using platform::FetchFailureReason;
using platform::LocalRemoteConfigService;
using Outcome = LocalRemoteConfigService::FetchOutcome;

// Drops the level and keeps the text, so whole captures can be compared with a list of strings.
std::vector<std::string> Texts(const test::LogCapture& capture) {
    std::vector<std::string> texts;
    for (const auto& line : capture.lines()) texts.push_back(line.text);
    return texts;
}

// Counts onFetchCompleted and, optionally, logs a marker line when it is raised.
struct FetchListener {
    // Atomic because a faulty completion could raise the event on a worker thread while the test
    // reads these fields.
    std::atomic<int> raised = 0;
    std::atomic<bool> offMainThread = false;
    // Taken when the listener is built, which happens on the test's own thread; OnFetchCompleted
    // compares against it.
    std::thread::id mainThread = std::this_thread::get_id();
    bool logMarker = false;

    void OnFetchCompleted() {
        ++raised;
        if (std::this_thread::get_id() != mainThread) offMainThread = true;
        if (logMarker) engine::Log::Info("handler");
    }
};

class FirebaseRemoteConfigManagerTest : public test::ServicesFixture {
protected:
    // The listener is added before any test body runs, so m_listener counts each completion from
    // the first fetch on.
    FirebaseRemoteConfigManagerTest() : m_manager(FirebaseRemoteConfigManager::Instance()) {
        m_manager->onFetchCompleted().Add(Callback<>::Bind<&FetchListener::OnFetchCompleted>(&m_listener));
    }

    // Initialize and the frame that handles the dependency answer.
    void Initialize() {
        m_manager->Initialize([this] { ++m_continuations; });
        m_world.Step();
    }
    // A real fetch and the frame that handles its completion.
    void RealFetch() {
        // Simulation is on unless switched off, so this line is what makes the fetch reach the
        // service. Waiting for the workers before the step ensures that a completion from another
        // thread is already queued when the frame runs.
        m_manager->SetSimulateFetch(false);
        m_manager->FetchServerValues();
        m_service.WaitForWorkers();
        m_world.Step();
    }

    FirebaseRemoteConfigManager* m_manager;
    FetchListener m_listener;
    int m_continuations = 0;
};

TEST_F(FirebaseRemoteConfigManagerTest, InitializeInstallsTheDefaultsAndContinuesWithoutWaitingForTheService) {
    test::LogCapture capture;
    m_manager->Initialize([] { engine::Log::Info("continuation"); });
    // Nothing beyond the first line may happen inside the call: the dependency answer waits for a
    // frame.
    EXPECT_EQ(Texts(capture), std::vector<std::string>{"Kelvora - Initialize"});
    m_world.Step();
    m_world.Step();
    // The numbers are not in ascending order. The continuation runs between 4 and 5, and 3 comes
    // last because it reports the service's confirmation of the defaults, for which the manager
    // does not wait.
    const std::vector<std::string> expected = {
        "Kelvora - Initialize",
        "Kelvora - Remote config SetDefaultValues 0 ",
        "Kelvora - Remote config SetDefaultValues 1 ",
        "Kelvora - Remote config SetDefaultValues 2 ",
        "Kelvora - Remote config SetDefaultValues 4 ",
        "continuation",
        "Kelvora - Remote config SetDefaultValues 5 ",
        "Kelvora - Remote config SetDefaultValues 3 ",
    };
    EXPECT_EQ(Texts(capture), expected);
    // The manager's own table and the service must hold the same number of defaults, so none is
    // lost on the way.
    EXPECT_EQ(m_manager->defaults().size(), 332u);
    EXPECT_EQ(m_service.defaultCount(), 332u);
}

TEST_F(FirebaseRemoteConfigManagerTest, OnceTheDefaultsAreInPlaceTheRemoteReadsAnswerThem) {
    // Before Initialize no default is known, so the read gives 0 and not the 250 expected
    // afterwards.
    EXPECT_EQ(platform::RemoteConfigReads::GetIntProperty("rewarded_ad_coins"), 0);
    Initialize();
    EXPECT_EQ(platform::RemoteConfigReads::GetIntProperty("rewarded_ad_coins"), 250);
    EXPECT_EQ(platform::RemoteConfigReads::GetValueString("experiment_id"), "default");
    // Setting server values changes no read by itself; they replace the defaults only after a
    // successful fetch.
    m_service.SetServerValues({{"rewarded_ad_coins", "300"}});
    RealFetch();
    EXPECT_EQ(platform::RemoteConfigReads::GetIntProperty("rewarded_ad_coins"), 300);
}

TEST_F(FirebaseRemoteConfigManagerTest, UnavailableDependenciesStopWithTwoLinesAndNoContinuation) {
    m_service.SetDependencyStatus(platform::DependencyStatus::UnavailableUpdating);
    test::LogCapture capture;
    Initialize();
    m_world.Step();
    // Three lines, because the capture also holds the opening Initialize line at index 0; the two
    // that report the failure follow it. No defaults are installed on this path, so the read at
    // the end still gives 0.
    ASSERT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines()[1].text, "Kelvora - Initialize -1");
    EXPECT_EQ(capture.lines()[2].text, "Could not resolve all Firebase dependencies: UnavailableUpdating");
    EXPECT_EQ(capture.lines()[2].level, engine::LogLevel::Error);
    EXPECT_EQ(m_continuations, 0);
    EXPECT_EQ(m_service.defaultCount(), 0u);
    EXPECT_EQ(platform::RemoteConfigReads::GetIntProperty("rewarded_ad_coins"), 0);
}

TEST_F(FirebaseRemoteConfigManagerTest, ADependencyAnswerFromAWorkerIsHandledOnTheMainThread) {
    m_service.SetCompletion(LocalRemoteConfigService::Completion::WorkerThread);
    std::optional<std::thread::id> continuedOn;
    m_manager->Initialize([&continuedOn] { continuedOn = std::this_thread::get_id(); });
    m_service.WaitForWorkers();
    // The worker has finished, yet the continuation has not run: its answer is only queued until
    // the next step.
    EXPECT_FALSE(continuedOn);
    m_world.Step();
    // An empty optional compares unequal to any id, so this also fails if the continuation never
    // ran.
    EXPECT_EQ(continuedOn, std::this_thread::get_id());
}

// Selects when a row is checked: Defaults rows after Initialize, Fetched rows after the real
// fetch.
enum class Phase { Defaults, Fetched };

// Holds the expected answer of each typed read for one key. Conversion depends on where the value
// comes from: a default of 2 or -1 reads as true and a default of true reads as 1, but a fetched 7
// reads as false and a fetched true reads as 0. Integers drop the fraction, so 1.5 gives 1.
struct ReadCase {
    Phase phase;
    const char* key;
    const char* text;
    std::int64_t integer;
    double real;
    bool truth;
};

// Each key as read in every kind, with the built-in defaults and after a fetch of kServerValues.
const ReadCase kReadCases[] = {
    {Phase::Defaults, "minigame_snake_enabled", "true", 1, 1.0, true},
    {Phase::Defaults, "ad_repeat_die", "2", 2, 2.0, true},
    {Phase::Defaults, "buy_premium_coin_direct_min_pack", "0", 0, 0.0, false},
    {Phase::Defaults, "cross_promotion_refresh_rate_banner", "-1", -1, -1.0, true},
    {Phase::Defaults, "one_time_offer_pack_level_number", "6", 6, 6.0, true},
    {Phase::Defaults, "product_price_multiplier", "1.5", 1, 1.5, true},
    {Phase::Defaults, "dailygift_data_day1", "750;0;0;0;0;0", 0, 0.0, false},
    {Phase::Defaults, "coin_pack_quantity_multiplier", "1", 1, 1.0, true},
    {Phase::Defaults, "price_csmBoard", "", 0, 0.0, false},
    {Phase::Defaults, "no_such_key", "", 0, 0.0, false},
    {Phase::Defaults, "rate_show_popup", "3", 3, 3.0, true},
    {Phase::Defaults, "iaps_products_multiplier", "1.5", 1, 1.5, true},
    {Phase::Defaults, "show_continue_button", "false", 0, 0.0, false},
    {Phase::Fetched, "rate_show_popup", "7", 7, 7.0, false},
    {Phase::Fetched, "iaps_products_multiplier", "2.25", 2, 2.25, false},
    {Phase::Fetched, "show_continue_button", "true", 0, 0.0, true},
    {Phase::Fetched, "price_csmBoard", "25", 25, 25.0, false},
    {Phase::Fetched, "no_such_key", "12", 12, 12.0, false},
};
// Must agree with the Fetched rows above. It covers defaults that get replaced, price_csmBoard
// whose default is empty, and no_such_key which has no default at all.
const std::map<std::string, std::string> kServerValues = {{"rate_show_popup", "7"},
                                                          {"iaps_products_multiplier", "2.25"},
                                                          {"show_continue_button", "true"},
                                                          {"price_csmBoard", "25"},
                                                          {"no_such_key", "12"}};

void ExpectReads(const FirebaseRemoteConfigManager& manager, const ReadCase& c) {
    SCOPED_TRACE(std::string(c.key) + (c.phase == Phase::Fetched ? " (fetched)" : " (default)"));
    EXPECT_EQ(manager.GetValueString(c.key), c.text);
    EXPECT_EQ(manager.GetValueLong(c.key), c.integer);
    EXPECT_EQ(manager.GetValueDouble(c.key), c.real);
    EXPECT_EQ(manager.GetValueBool(c.key), c.truth);
    const std::string text = c.text;
    // The bytes are the characters of the text without a terminator, so an empty text gives an
    // empty vector.
    EXPECT_EQ(manager.GetValueBytes(c.key), std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST_F(FirebaseRemoteConfigManagerTest, ReadsAnswerTheDefaultUntilFetchedValuesAreActive) {
    // Before Initialize even keys with a default answer an empty string.
    for (const ReadCase& c : kReadCases) {
        if (c.phase == Phase::Defaults) {
            EXPECT_EQ(m_manager->GetValueString(c.key), "") << c.key;
        }
    }
    Initialize();
    m_service.SetServerValues(kServerValues);
    // The server values are set but not fetched yet, so the defaults must still answer.
    for (const ReadCase& c : kReadCases) {
        if (c.phase == Phase::Defaults) ExpectReads(*m_manager, c);
    }
    RealFetch();
    for (const ReadCase& c : kReadCases) {
        // Defaults rows whose key the server sent are left out, since their expected values no
        // longer hold. The remaining ones are checked again, which shows that a fetch leaves other
        // keys on their defaults.
        if (c.phase == Phase::Fetched || !kServerValues.contains(c.key)) ExpectReads(*m_manager, c);
    }
}

TEST_F(FirebaseRemoteConfigManagerTest, ReadsLogTheirExactLinesExceptTheRealRead) {
    Initialize();
    // Created after Initialize, so only lines from the reads are captured.
    test::LogCapture capture;
    m_manager->GetValueBool("minigame_snake_enabled");
    m_manager->GetValueLong("buy_premium_coin_direct_min_pack");
    m_manager->GetValueString("games_in_double_ad");
    m_manager->GetValueBytes("games_in_double_ad");
    m_manager->GetValueDouble("product_price_multiplier");
    // Five reads give four lines, since GetValueDouble logs none. The array line shows the length
    // and not the content: QV7;JUN has 7 characters, hence byte[7].
    const std::vector<std::string> expected = {
        "Kelvora - RemoteConfig - RemoteConfig GetBool: Key = minigame_snake_enabled - Value = True",
        "Kelvora - RemoteConfig - RemoteConfig GetLong: Key = buy_premium_coin_direct_min_pack - Value = 0",
        "Kelvora - RemoteConfig - GetString: Key = games_in_double_ad - Value = QV7;JUN",
        "Kelvora - RemoteConfig - RemoteConfig GetArray: Key = games_in_double_ad - Value = byte[7]",
    };
    EXPECT_EQ(Texts(capture), expected);
}

TEST_F(FirebaseRemoteConfigManagerTest, ASimulatedFetchCompletesAfterATenthOfASecondOnTheDefaults) {
    Initialize();
    m_service.SetServerValues(kServerValues);
    m_manager->FetchServerValues();
    // Five frames are still short of the delay, and the two further down pass it. IsFetching stays
    // false during the wait and turns true on completion.
    m_world.StepFrames(5);
    EXPECT_EQ(m_listener.raised, 0);
    EXPECT_FALSE(m_manager->IsFetching());
    m_world.StepFrames(2);
    EXPECT_EQ(m_listener.raised, 1);
    EXPECT_TRUE(m_manager->IsFetching());
    // More frames must not raise the event again, so one call gives exactly one completion.
    m_world.StepFrames(10);
    EXPECT_EQ(m_listener.raised, 1);
    // A simulated fetch never contacts the service. That is why rate_show_popup still reads 3
    // below although the server values hold 7.
    EXPECT_EQ(m_service.serverFetchCount(), 0);
    EXPECT_EQ(KxRemoteConfig::GetIntProperty("ad_repeat_die"), 2);
    EXPECT_EQ(KxRemoteConfig::GetIntProperty("rate_show_popup"), 3);
    EXPECT_EQ(m_manager->GetValueDouble("product_price_multiplier"), 1.5);
}

TEST_F(FirebaseRemoteConfigManagerTest, TheSimulatedFetchWaitsInGameTime) {
    Initialize();
    // Game time stands still at scale 0, so 30 frames bring the completion no closer. Once the
    // scale is 1 again, 7 frames are enough.
    m_world.time().timeScale = 0.0;
    m_manager->FetchServerValues();
    m_world.StepFrames(30);
    EXPECT_EQ(m_listener.raised, 0);
    m_world.time().timeScale = 1.0;
    m_world.StepFrames(7);
    EXPECT_EQ(m_listener.raised, 1);
}

TEST_F(FirebaseRemoteConfigManagerTest, FetchServerValuesLogsThroughTheTaggedLogOnlyWithDebugOn) {
    LogManager* log = m_world.CreateGameObject("Log")->AddComponent<LogManager>();
    Initialize();
    {
        // The inner scope ends this capture before debug is switched on. No step follows either
        // fetch, so the lines of a completion cannot mix in.
        test::LogCapture capture;
        m_manager->FetchServerValues();
        EXPECT_TRUE(capture.lines().empty());
    }
    log->SetDebug(true);
    test::LogCapture capture;
    m_manager->FetchServerValues();
    EXPECT_EQ(Texts(capture), std::vector<std::string>{"ZK2 - GameLauncher - FetchServerValues()"});
}

TEST_F(FirebaseRemoteConfigManagerTest, FetchServerValuesWithoutATaggedLogStillFetches) {
    Initialize();
    m_manager->FetchServerValues();
    m_world.StepFrames(7);
    EXPECT_EQ(m_listener.raised, 1);
}

TEST_F(FirebaseRemoteConfigManagerTest, ARealFetchRaisesTheEventBeforeLoggingItsOutcome) {
    // A fixed end time makes the text of the throttled line predictable, as it prints this moment
    // down to the second.
    const std::int64_t throttleEnd = *engine::Clock::TicksFromDateTime({2027, 1, 2, 3, 4, 5});
    const struct {
        const char* name;
        Outcome outcome;
        std::optional<std::string> statusLine;
        bool ready;
    } cases[] = {
        {"pending", Outcome::Pending(), "Kelvora - RemoteConfig - RemoteConfig Latest Fetch call still pending.", false},
        {"throttled", Outcome::Throttled(throttleEnd),
         "Kelvora - RemoteConfig - RemoteConfig Fetch throttled until 2027-01-02 03:04:05", false},
        {"error", Outcome::Failure(FetchFailureReason::Error),
         "Kelvora - RemoteConfig - RemoteConfig Fetch failed for unknown reason", false},
        {"invalid", Outcome::Failure(FetchFailureReason::Invalid), std::nullopt, false},
        // Last: once values are ready IsFetching stays set.
        {"success", Outcome::Success(), "Kelvora - RemoteConfig - RemoteConfig data loaded and ready.", true},
    };
    // A second listener with the marker on puts the line "handler" into the log, which shows where
    // the event falls among the manager's own lines. m_listener is also called but logs nothing.
    FetchListener listener;
    listener.logMarker = true;
    m_manager->onFetchCompleted().Add(Callback<>::Bind<&FetchListener::OnFetchCompleted>(&listener));
    m_manager->SetSimulateFetch(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own service, so values fetched in one cannot answer in the next.
        // Initialize then has to run again to install the defaults there.
        LocalRemoteConfigService service;
        const auto scope = m_world.services().Install<platform::RemoteConfigService>(service);
        Initialize();
        service.SetServerValues({{"rate_show_popup", "9"}});
        service.SetFetchOutcome(c.outcome);
        listener.raised = 0;
        m_world.Step();  // the defaults' confirmation

        test::LogCapture capture;
        m_manager->FetchServerValues();
        m_world.Step();
        std::vector<std::string> expected = {"Kelvora - RemoteConfig - onFetchCompleted()", "handler",
                                             "Kelvora - RemoteConfig - onFetchCompleted() 2"};
        // An invalid failure has no line of its own, so its log goes from the second
        // onFetchCompleted line directly to Fetch Completed.
        if (c.statusLine) expected.push_back(*c.statusLine);
        expected.push_back("Kelvora - RemoteConfig - Fetch Completed");
        EXPECT_EQ(Texts(capture), expected);
        EXPECT_EQ(listener.raised, 1);
        EXPECT_EQ(m_manager->IsFetching(), c.ready);
        // Only success activates the server's 9; the other outcomes leave the default 3, although
        // the event was raised for them too.
        EXPECT_EQ(service.GetLong("rate_show_popup"), c.ready ? 9 : 3);
    }
}

TEST_F(FirebaseRemoteConfigManagerTest, AWorkerThreadCompletionRaisesTheEventOnTheMainThread) {
    Initialize();
    m_service.SetServerValues(kServerValues);
    m_service.SetCompletion(LocalRemoteConfigService::Completion::WorkerThread);
    m_manager->SetSimulateFetch(false);
    m_manager->FetchServerValues();
    m_service.WaitForWorkers();
    // The worker is done, but neither the event nor IsFetching may change before the main thread
    // runs a frame.
    EXPECT_EQ(m_listener.raised, 0);
    EXPECT_FALSE(m_manager->IsFetching());
    m_world.Step();
    EXPECT_EQ(m_listener.raised, 1);
    EXPECT_FALSE(m_listener.offMainThread);
    EXPECT_TRUE(m_manager->IsFetching());
    EXPECT_EQ(KxRemoteConfig::GetIntProperty("rate_show_popup"), 7);
}

TEST_F(FirebaseRemoteConfigManagerTest, RealFetchesWithinThirtyMinutesAreAnsweredFromTheCache) {
    const engine::ClockScope clock;
    Initialize();
    engine::Clock::SetUtcNowForTests(*engine::Clock::TicksFromDateTime({2027, 1, 1, 0, 0, 0}));
    RealFetch();
    // One second short of thirty minutes, so the server count stays at 1.
    engine::Clock::SetUtcNowForTests(*engine::Clock::TicksFromDateTime({2027, 1, 1, 0, 29, 59}));
    RealFetch();
    EXPECT_EQ(m_service.serverFetchCount(), 1);
    // Exactly thirty minutes after the first fetch is late enough. The cached answer one second
    // earlier did not restart the period, or this fetch would be served from the cache as well.
    engine::Clock::SetUtcNowForTests(*engine::Clock::TicksFromDateTime({2027, 1, 1, 0, 30, 0}));
    RealFetch();
    EXPECT_EQ(m_service.serverFetchCount(), 2);
    // All three fetches raise the event, including the one answered from the cache.
    EXPECT_EQ(m_listener.raised, 3);
}

TEST_F(FirebaseRemoteConfigManagerTest, AFetchCompletingAfterTheManagerIsGoneStillRaisesTheEvent) {
    Initialize();
    m_service.SetCompletion(LocalRemoteConfigService::Completion::WorkerThread);
    m_manager->SetSimulateFetch(false);
    m_manager->FetchServerValues();
    // Removes the manager while its fetch may still be running on the worker. m_manager must not
    // be used from here on, so the check reads the listener, which belongs to the fixture.
    m_world.DestroyImmediate(&m_manager->gameObject());
    m_service.WaitForWorkers();
    m_world.Step();
    EXPECT_EQ(m_listener.raised, 1);
}

}  // namespace
