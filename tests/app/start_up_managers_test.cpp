// The managers kept across loads, from the real first scenes: once the start-up chain has
// reached the main menu, each is found where the game looks for it, and the road there logs no
// error.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/offers/offer_tovo_manager.h"
#include "gui/language/kx_native_language.h"
#include "gui/language/language_settings.h"
#include "platform/prefs/file_platform_prefs.h"
#include "run/achievements/achievement_manager.h"
#include "run/analytics/analytics_listener.h"
#include "screens/support/game_start_world.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/analytics/analytics_fps.h"
#include "services/crosspromotion/acp_view.h"
#include "services/crosspromotion/cross_promotion_manager.h"
#include "services/native/kx_language_native.h"
#include "services/native/native_message_receiver.h"
#include "services/notifications/notification_scheduler.h"
#include "services/notifications/notifications_adapter.h"
#include "services/push/push_manager.h"
#include "services/remote_config/kx_remote_config.h"
#include "services/social/gpgs_ids.h"
#include "services/social/social_manager.h"

namespace {

// Adds a search of the log to the start-up fixture. The language tests below build on this class
// too.
class StartUpManagers : public test::GameStartWorld {
protected:
    // Matches plain substrings and minds the case, so "ERROR" would not be found, while a harmless
    // line that mentions "error" would. A line that matches more than once is still listed once.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> found;
        for (const Line& line : Lines()) {
            if (line.text.find("error") != std::string::npos || line.text.find("Error") != std::string::npos ||
                line.text.find("not found") != std::string::npos) {
                found.push_back(line.text);
            }
        }
        return found;
    }
};

// One start-up serves all the checks, because reaching the menu is the slow part. Pointers that
// are used further on are asserted; the rest are only expected, so one missing manager does not
// hide the others.
TEST_F(StartUpManagers, OnceTheMenuIsOpenEveryKeptManagerIsFoundAndNothingWasLoggedAsAnError) {
    StartToMain();
    ASSERT_TRUE(UntilMenu(30.0).has_value());
    // Leaves the opened menu some frames to make its reports and requests, which the checks below
    // look for.
    Steps(30);

    OfferTovoManager* const offers = OfferTovoManager::Instance();
    ASSERT_NE(offers, nullptr);
    // Both accessors must give the same object. A second, plain offer manager beside the derived
    // one would split the offers between two instances.
    EXPECT_EQ(OfferManager::Instance(), offers) << "the scene's offer manager is the game's one";
    EXPECT_NE(PushManager::Instance(), nullptr);
    EXPECT_NE(NotificationScheduler::instance(), nullptr);
    EXPECT_NE(NotificationsAdapter::GetInstance(), nullptr);
    EXPECT_NE(m_world.FindObjectOfType<AnalyticsListener>(), nullptr);
    EXPECT_NE(m_world.FindObjectOfType<AnalyticsFPS>(), nullptr);
    EXPECT_NE(KxRemoteConfig::instance(), nullptr);
    EXPECT_NE(NativeMessageReceiver::instance(), nullptr);
    EXPECT_NE(KxLanguageNative::instance(), nullptr);
    EXPECT_NE(m_world.FindObjectOfType<ZK::GPGS::SocialManager>(), nullptr);
    EXPECT_NE(Tovo::Achievement::AchievementManager::instance(), nullptr);
    const CrossPromotionManager* const crossPromotion = CrossPromotionManager::Instance();
    ASSERT_NE(crossPromotion, nullptr);
    // Being found is not enough for this one: it is started by a completion from another service,
    // so the flag shows that the two are connected.
    EXPECT_TRUE(crossPromotion->isInitialized()) << "the ad layer's ads-server completion starts cross-promotion";
    const ACPView* const view = m_world.FindObjectOfType<ACPView>();
    ASSERT_NE(view, nullptr) << "the focused menu asks for a cross-promotion view";
    EXPECT_EQ(view->adType(), KxLib::CrossPromotion::AdType::Bubble) << "the manager's default kind";

    // Only the presence of the names is checked, not their order or how often they were sent.
    const std::vector<std::string> events = EventNames();
    EXPECT_NE(std::ranges::find(events, "main_menu"), events.end()) << "the menu's screen report is recorded";
    EXPECT_NE(std::ranges::find(events, "First_main_menu"), events.end()) << "and its first show";
    EXPECT_EQ(AnalyticsEventSender::Instance()->lastScreen(), "MainMenu");
    EXPECT_TRUE(m_bridge.notifications().pending().contains("Inactivity")) << "the inactivity reminder is scheduled";
    EXPECT_TRUE(m_games.signedIn()) << "the first start signs in silently";
    // The id is read from the build's own resources and then looked up in the games service, so
    // the two lists of achievements have to agree.
    EXPECT_TRUE(m_games.achievement(GPGSIds::Load(m_world.resources()).achievement_completar_10_niveles).has_value())
        << "the games service knows the build's achievements";
    // Stands last so that it covers the log of the whole road, including the frames after the menu
    // opened. On failure the lines themselves are printed.
    EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

// The code the native bridge reports, and the language the game must choose for it.
struct SystemLanguageCase {
    const char* system;
    Language::SystemLanguage expected;
};

// Takes the start-up helpers from its first base and the language case from its second.
class StartUpLanguage : public StartUpManagers, public ::testing::WithParamInterface<SystemLanguageCase> {
protected:
    // Forgetting on both sides keeps the tests apart: before, so that a language saved by an
    // earlier test does not win over the system's, and after, so that this one's choice does not
    // reach the next test.
    StartUpLanguage() { Forget(); }
    ~StartUpLanguage() override { Forget(); }
    // No language chosen yet, as on a first start.
    static void Forget() {
        // The choice can live in two places, the static settings and the stored prefs. Both are
        // cleared, so that the start-up has to ask the system again.
        Language::LanguageSettings::Shutdown();
        platform::FilePlatformPrefs::Default().DeleteAll();
    }
};

TEST_P(StartUpLanguage, ANewPlayerStartsInTheSystemLanguageThatTheNativeBridgeAnswers) {
    // Must come before the start, since the bridge is asked only once and a later change would go
    // unseen.
    m_bridge.SetSystemLanguage(GetParam().system);
    // There is no wait for the menu here: the language has to be settled by the time this call
    // returns.
    StartToMain();
    EXPECT_NE(KxNativeLanguage::GetInstance(), nullptr) << "the launcher places the bridge";
    EXPECT_TRUE(Language::LanguageSettings::initialized()) << "the launcher starts the localisation";
    EXPECT_EQ(Language::LanguageSettings::currentLanguage(), GetParam().expected);
    EXPECT_EQ(m_bridge.CallsOf("getDefaultLanguage").size(), 1u) << "asked once, at start-up";
}

// Spanish is taken as it is. "ja" and an empty code both end in English, which covers a language
// the game does not offer and a system that gives no answer.
INSTANTIATE_TEST_SUITE_P(Codes, StartUpLanguage,
                         ::testing::Values(SystemLanguageCase{"es", Language::SystemLanguage::Spanish},
                                           SystemLanguageCase{"ja", Language::SystemLanguage::English},
                                           SystemLanguageCase{"", Language::SystemLanguage::English}));

}  // namespace
