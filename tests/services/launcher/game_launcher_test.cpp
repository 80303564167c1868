#include "services/launcher/game_launcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/widgets/button.h"
#include "launcher_fixture.h"
#include "platform/native/device_platform.h"
#include "platform/tracking/local_tracking_prompt.h"
#include "services/ads/kx_ads.h"
#include "services/consent/privacy_manager.h"
#include "services/launcher/app_tracking_manager.h"
#include "services/log/log_manager.h"
#include "services/remote_config/firebase_remote_config_manager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class GameLauncherTest : public test::LauncherFixture {
protected:
    GameLauncher* Launcher() const { return m_world.FindObjectOfType<GameLauncher>(); }
    long WaitingLines() const {
        const std::vector<std::string> lines = LauncherLines();
        return std::ranges::count_if(lines, [](const std::string& line) {
            return line.starts_with("Waiting for consent accepted:  consented: ");
        });
    }
    // Game time from the consent step's completion to scene "Main".
    double ConsentToMain() const { return m_mainLoadedAt - FindLine("Privacy Manager Complete: ")->time; }
};

TEST_F(GameLauncherTest, AFreshInstallReachesMainAboutOneSecondAfterConsentWithTheChainsLogLines) {
    StartGame();
    ASSERT_TRUE(StepUntilMain(3.0));

    EXPECT_EQ(LauncherLines(), (std::vector<std::string>{
                                   "Start()",
                                   "Privacy Manager Complete: True",
                                   "Check for consent result",
                                   "Waiting for consent accepted:  consented: True",
                                   "onAppTrackingTransparencyRequestComplete() True",
                                   "Concent Accepted. Ad initialization will continue",
                                   "FetchServerValues()",
                                   "OnFetchCompleted !!!!!!",
                                   "LoadMain()",
                               }));
    // One poll second, the simulated fetch, and a few frames of hand-overs.
    EXPECT_GE(ConsentToMain(), 1.1 - 1e-9);
    EXPECT_LE(ConsentToMain(), 1.1 + 5 * kFrame);
    EXPECT_EQ(m_bridge.CallsOf("updateConsentInformation").size(), 1u);
    EXPECT_TRUE(m_layer.initialized());
    EXPECT_EQ(SavedInt("Consent_value"), PrivacyManager::kNotRequired);
    EXPECT_EQ(m_prompt.requests(), 0u);
}

TEST_F(GameLauncherTest, MainReplacesTheFirstSceneWhileTheServicesSurvive) {
    StartGame();
    ASSERT_TRUE(StepUntilMain(3.0));
    m_world.Step();
    EXPECT_EQ(m_world.activeScene().name(), "Main");
    EXPECT_EQ(m_world.GetSceneByName("Launcher"), nullptr);
    EXPECT_EQ(Launcher(), nullptr);
    EXPECT_NE(PrivacyManager::Instance(), nullptr);
    EXPECT_NE(m_world.FindObjectOfType<LogManager>(), nullptr);
    EXPECT_NE(m_world.FindObjectOfType<FirebaseRemoteConfigManager>(), nullptr);
    EXPECT_NE(m_world.FindObjectOfType<KxLib::KxAds>(), nullptr);
    // The launcher unregistered from the tracking manager as it went.
    EXPECT_TRUE(AppTrackingManager::Instance()->listeners().empty());
}

TEST_F(GameLauncherTest, ConsentReportedOnTheFifthPollLogsFiveWaitsAndGoesOnASecondLater) {
    m_layer.SetConsentAcceptedFromQuery(5);
    StartGame();
    ASSERT_TRUE(StepUntilMain(7.0));
    EXPECT_EQ(WaitingLines(), 5);
    const std::vector<std::string> lines = LauncherLines();
    const auto last = std::ranges::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
        return line.starts_with("Waiting for consent accepted:");
    });
    EXPECT_EQ(*last, "Waiting for consent accepted:  consented: True");
    EXPECT_EQ(std::ranges::count(lines, "Waiting for consent accepted:  consented: False"), 4);
    // Each poll's second may end a frame late (frame times do not add up to it exactly).
    EXPECT_GE(ConsentToMain(), 5.1 - 1e-9);
    EXPECT_LE(ConsentToMain(), 5.1 + (5 + 4) * kFrame);
}

TEST_F(GameLauncherTest, ConsentNeverReportedKeepsPollingInTheFirstScene) {
    m_layer.SetConsentAccepted(false);
    StartGame();
    StepSeconds(10.5);
    EXPECT_FALSE(MainLoaded());
    EXPECT_GE(WaitingLines(), 10);
    EXPECT_EQ(FindLine("onAppTrackingTransparencyRequestComplete()"), nullptr);
}

TEST_F(GameLauncherTest, OfflineTheConsentStepCompletesWithoutAskingAndStartUpGoesOn) {
    SetOnline(false);
    StartGame();
    ASSERT_TRUE(StepUntilMain(3.0));
    EXPECT_EQ(m_consent.requestCount(), 0u);
    EXPECT_EQ(SavedInt("Consent_value"), 0);
}

TEST_F(GameLauncherTest, AFailedConsentServiceIsOnlyLogged) {
    m_consent.SetScript(Failure("unreachable"));
    StartGame();
    ASSERT_TRUE(StepUntilMain(3.0));
    EXPECT_NE(FindLine("Privacy Manager Complete: False"), nullptr);
}

TEST_F(GameLauncherTest, TheCcpaPopupOfTheFirstSceneHoldsTheChainUntilThePlayerChooses) {
    m_consent.SetScript(Answer(platform::ConsentShouldShow::True, platform::PrivacyZone::CCPA));
    StartGame();
    StepSeconds(2.0);
    EXPECT_FALSE(MainLoaded());
    engine::GameObject* const popup = m_world.Find("Canvas/CCPA");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(FindLine("Privacy Manager Complete: "), nullptr);

    engine::GameObject* const decline = m_world.Find("Canvas/CCPA/DeclineButton");
    ASSERT_NE(decline, nullptr);
    decline->GetComponent<engine::ui::Button>()->onClick.Invoke();

    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(SavedInt("Consent_value"), PrivacyManager::kCcpaDeclined);
    ASSERT_TRUE(StepUntilMain(3.0));
    EXPECT_GE(ConsentToMain(), 1.1 - 1e-9);
}

TEST_F(GameLauncherTest, AMissingDependencyLeavesTheAppInTheFirstSceneAfterTheManagersTwoLines) {
    m_service.SetDependencyStatus(platform::DependencyStatus::UnavailableMissing);
    StartGame();
    StepSeconds(5.0);
    EXPECT_FALSE(MainLoaded());
    EXPECT_EQ(m_world.activeScene().name(), "Launcher");
    const std::vector<Line> lines = Lines();
    const auto failed = std::ranges::find(lines, std::string("Kelvora - Initialize -1"), &Line::text);
    ASSERT_NE(failed, lines.end());
    ASSERT_NE(failed + 1, lines.end());
    EXPECT_EQ((failed + 1)->text, "Could not resolve all Firebase dependencies: UnavailableMissing");
    EXPECT_EQ(failed + 2, lines.end());
}

TEST_F(GameLauncherTest, AFetchCompletedOnAWorkerThreadLoadsMainOnTheMainThread) {
    m_service.SetCompletion(platform::LocalRemoteConfigService::Completion::WorkerThread);
    StartGame();
    FirebaseRemoteConfigManager* const remote = m_world.FindObjectOfType<FirebaseRemoteConfigManager>();
    ASSERT_NE(remote, nullptr);
    remote->SetSimulateFetch(false);
    for (int i = 0; i < 240 && !MainLoaded(); ++i) {
        m_world.Step();
        m_service.WaitForWorkers();
    }
    ASSERT_TRUE(MainLoaded());
    EXPECT_EQ(m_service.serverFetchCount(), 1);
    EXPECT_EQ(m_mainThread, std::this_thread::get_id());
    EXPECT_EQ(FindLine("LoadMain()")->thread, std::this_thread::get_id());
}

TEST_F(GameLauncherTest, TheCompletionMayComeFromAnyThreadAndOnlyQueuesTheJob) {
    m_layer.SetConsentAccepted(false);
    StartGame();
    m_world.Step();
    GameLauncher* const launcher = Launcher();
    ASSERT_NE(launcher, nullptr);

    std::thread worker([launcher] { launcher->OnFetchCompleted(); });
    const std::thread::id workerId = worker.get_id();
    worker.join();

    ASSERT_NE(FindLine("OnFetchCompleted !!!!!!"), nullptr);
    EXPECT_EQ(FindLine("OnFetchCompleted !!!!!!")->thread, workerId);
    EXPECT_EQ(FindLine("LoadMain()"), nullptr);
    m_world.Step();
    ASSERT_NE(FindLine("LoadMain()"), nullptr);
    EXPECT_EQ(FindLine("LoadMain()")->thread, std::this_thread::get_id());
    EXPECT_TRUE(m_layer.initialized());
    m_world.Step();
    EXPECT_TRUE(MainLoaded());
}

TEST_F(GameLauncherTest, RunsAtMostOneQueuedJobPerFrameWhileWorkersKeepPosting) {
    m_layer.SetConsentAccepted(false);
    StartGame();
    GameLauncher* const launcher = Launcher();
    ASSERT_NE(launcher, nullptr);
    constexpr int kJobs = 40;
    std::atomic<int> ran{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([launcher, &ran] {
            for (int i = 0; i < kJobs / 4; ++i) launcher->EnqueueCallback([&ran] { ++ran; });
        });
    }
    int last = 0;
    const auto frame = [&] {
        m_world.Step();
        EXPECT_LE(ran - last, 1);
        last = ran;
    };
    // Frames while the workers post, then as many as there are jobs.
    for (int i = 0; i < 50; ++i) frame();
    for (std::thread& worker : workers) worker.join();
    for (int i = 0; i < kJobs; ++i) frame();
    EXPECT_EQ(ran, kJobs);
}

TEST_F(GameLauncherTest, AFetchCompletionAfterTheJobRanQueuesNothing) {
    StartGame();
    ASSERT_TRUE(StepUntilMain(3.0));
    FirebaseRemoteConfigManager* const remote = m_world.FindObjectOfType<FirebaseRemoteConfigManager>();
    ASSERT_NE(remote, nullptr);
    EXPECT_TRUE(remote->onFetchCompleted().empty());
    remote->onFetchCompleted().Raise();
    const std::vector<std::string> lines = LauncherLines();
    EXPECT_EQ(std::ranges::count(lines, "OnFetchCompleted !!!!!!"), 1);
}

struct TrackingCase {
    const char* answer;
    const char* line;
};

class IPhoneTracking : public GameLauncherTest, public ::testing::WithParamInterface<TrackingCase> {};

TEST_P(IPhoneTracking, WaitsForThePlatformsAnswerAndLogsItsTruth) {
    platform::DevicePlatform::Current().SetPlatform(platform::RuntimePlatform::IPhonePlayer);
    StartGame();
    StepSeconds(2.0);
    EXPECT_EQ(m_prompt.requests(), 1u);
    EXPECT_NE(FindLine("Concent Accepted. Ad initialization will continue"), nullptr);
    EXPECT_EQ(FindLine("onAppTrackingTransparencyRequestComplete()"), nullptr);

    AppTrackingManager::Instance()->onAppTrackingTransparencyRequestComplete(GetParam().answer);

    EXPECT_NE(FindLine(GetParam().line), nullptr);
    EXPECT_TRUE(StepUntilMain(1.0));
}

INSTANTIATE_TEST_SUITE_P(Answers, IPhoneTracking,
                         ::testing::Values(TrackingCase{"true", "onAppTrackingTransparencyRequestComplete() True"},
                                           TrackingCase{"True", "onAppTrackingTransparencyRequestComplete() False"},
                                           TrackingCase{"denied", "onAppTrackingTransparencyRequestComplete() False"}));

}  // namespace
