/*
 * Feeds JSON messages to the NativeMessageReceiver and watches which rewarded-ad callback of the
 * front-end they trigger. The provider installed by the fixture stays quiet, so whatever lands in
 * m_reports came through the receiver. Messages go in directly or by object and method name
 * through the native layer. The remaining tests cover the single instance and its debug log lines.
 */
#include "services/native/native_message_receiver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "services/ads/kx_ads_web.h"
#include "support/log_capture.h"
#include "../ads/ads_fixture.h"

namespace {

class NativeMessageReceiverTest : public test::AdsFixture {
protected:
    NativeMessageReceiverTest() {
        // A provider that reports nothing itself: only the receiver reaches the front-end.
        m_ads->SetPlatformDependentCode(std::make_unique<KxLib::Ads::KxAdsWeb>());
        // Flow B's callbacks record which report reached the front-end.
        m_ads->ShowRewardedAd([this](KxLib::Ads::AdProviders) { m_reports.push_back("closed"); },
                              [this](double) { m_reports.push_back("rewarded"); });
    }

    // The receiver and the report list both exist before the constructor body above registers
    // callbacks that write to the list.
    NativeMessageReceiver* m_receiver = m_world.CreateGameObject("Receiver")->AddComponent<NativeMessageReceiver>();
    std::vector<std::string> m_reports;
};

struct StatusCase {
    const char* message;
    std::vector<std::string> reports;
    const char* errorFragment;  // null: no error line
};

TEST_F(NativeMessageReceiverTest, StatusDecidesWhichReportTheFrontEndGets) {
    // Of the statuses, AD_REWARD_RECEIVED gives "rewarded", while AD_REWARD_NOT_GIVEN and
    // AD_NOT_SHOWED both give "closed". Other statuses, a different letter case or no status at
    // all are ignored without an error, even when data is absent. A status that is acted on needs
    // data as a string: AD_NOT_SHOWED without it logs an error and reports nothing.
    const std::vector<StatusCase> cases = {
        {R"({"status":"AD_REWARD_RECEIVED","data":"x"})", {"rewarded"}, nullptr},
        {R"({"status":"AD_REWARD_NOT_GIVEN","data":"On Ad Closed"})", {"closed"}, nullptr},
        {R"({"status":"AD_NOT_SHOWED","data":""})", {"closed"}, nullptr},
        {R"({"status":"AD_CLOSED"})", {}, nullptr},
        {R"({"status":"AD_LOADED","data":"x"})", {}, nullptr},
        {R"({"status":"ad_reward_received","data":"x"})", {}, nullptr},
        {R"({"data":"x"})", {}, nullptr},
        {R"({"status":"AD_NOT_SHOWED"})", {}, "NativeMessageReceiver: "},
        {R"({"status":"AD_REWARD_RECEIVED","data":7})", {}, "NativeMessageReceiver: "},
        {R"({"status":5,"data":"x"})", {}, "NativeMessageReceiver: "},
        {"not json", {}, "NativeMessageReceiver: "},
        {R"(["status","AD_REWARD_RECEIVED"])", {}, "NativeMessageReceiver: "},
        {"", {}, "NativeMessageReceiver: "},
    };
    for (const StatusCase& c : cases) {
        // Sets up a fresh request for each case, so that a report used up by the previous case
        // cannot hide the next one.
        m_ads->ShowRewardedAd([this](KxLib::Ads::AdProviders) { m_reports.push_back("closed"); },
                              [this](double) { m_reports.push_back("rewarded"); });
        // Cleared after the request, so only reports caused by the message count.
        m_reports.clear();
        test::LogCapture capture;
        m_receiver->receive(c.message);
        EXPECT_EQ(m_reports, c.reports) << c.message;
        bool errorLogged = false;
        for (const auto& line : capture.lines()) {
            // rfind with position 0 tests for a prefix; the null check before it keeps a null
            // fragment from being read.
            errorLogged = errorLogged || (line.level == engine::LogLevel::Error && c.errorFragment &&
                                          line.text.rfind(c.errorFragment, 0) == 0);
        }
        EXPECT_EQ(errorLogged, c.errorFragment != nullptr) << c.message;
    }
}

TEST_F(NativeMessageReceiverTest, MessagesArriveByNameThroughTheNativeLayer) {
    m_reports.clear();
    platform::SendNativeMessage(m_world, "Receiver", "receive", R"({"status":"AD_REWARD_RECEIVED","data":"x"})");
    // The message is checked after a step, which gives the native layer a frame to deliver it.
    m_world.Step();
    EXPECT_EQ(m_reports, std::vector<std::string>{"rewarded"});
}

TEST_F(NativeMessageReceiverTest, ALaterReceiverDestroysItselfAndTheFirstSurvivesLoads) {
    engine::Application::SetIsDebugBuild(true);
    test::LogCapture capture;
    m_world.CreateGameObject("Second")->AddComponent<NativeMessageReceiver>();
    m_world.Step();
    // The flag is static and would otherwise carry over into later tests.
    engine::Application::SetIsDebugBuild(false);
    EXPECT_EQ(m_world.Find("Second"), nullptr);
    EXPECT_EQ(NativeMessageReceiver::instance(), m_receiver);
    EXPECT_EQ(m_receiver->gameObject().scene()->name(), "DontDestroyOnLoad");
    EXPECT_TRUE(capture.Contains("MessageReceiver: Destroying!!"));
}

TEST_F(NativeMessageReceiverTest, DebugBuildsLogTheReceiverStarting) {
    engine::Application::SetIsDebugBuild(true);
    test::LogCapture capture;
    // While the first receiver exists, a new one would destroy itself, so the first has to go
    // before the start can be seen.
    m_world.Destroy(&m_receiver->gameObject());
    m_world.Step();
    m_world.CreateGameObject("Next")->AddComponent<NativeMessageReceiver>();
    engine::Application::SetIsDebugBuild(false);
    EXPECT_TRUE(capture.Contains("Message receiver initialized!"));
}

}  // namespace
