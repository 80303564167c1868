/*
 * Drives LocalNativeAdLayer through native calls named by strings and checks which messages come
 * back and in what order. A call goes through NativeClass or straight through the bridge into the
 * layer, whose answers are messages to a game object; they arrive when the world steps, so a test
 * makes its calls and then reads Delivered. Fill, network, reward outcome and the ads switch stay
 * set in the layer, so the steps within a test build on one another.
 */
#include "platform/native/local_native_ad_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "platform/native/kx_ads_native_texts.h"
#include "platform/native/local_native_bridge.h"
#include "platform/native/native_class.h"
#include "platform/native/native_message.h"
#include "support/log_capture.h"
#include "../support/native_message_recorder.h"

namespace {

using Strings = std::vector<std::string>;

class LocalNativeAdLayerTest : public ::testing::Test {
protected:
    LocalNativeAdLayerTest() {
        engine::RegisterComponent<test::NativeMessageRecorder>();
        // Messages find their target by the object's name, so the recorder has to sit on an object
        // called KxAds. The component type is registered before it is added.
        m_recorder = m_world.CreateGameObject("KxAds")->AddComponent<test::NativeMessageRecorder>();
    }

    // The messages the layer sent for the calls made since the last look, delivered a frame on.
    Strings Delivered() {
        m_world.Step();
        // Copied before the clear, so that the next look starts from an empty list and sees only
        // newer messages.
        const Strings texts = m_recorder->texts();
        m_recorder->messages.clear();
        return texts;
    }

    // The order of these members matters. They are destroyed from last to first, so the
    // installation ends before the bridge it refers to, and the scope before its world.
    engine::World m_world;
    engine::World::Scope m_scope{m_world};
    platform::LocalNativeBridge m_bridge;
    engine::ServiceRegistry::Scope<platform::NativeBridge> m_installed =
        m_world.services().Install<platform::NativeBridge>(m_bridge);
    // Refers into m_bridge, so it must be declared after it. Tests use it to set up the layer
    // directly, beside the calls that go through m_class.
    platform::LocalNativeAdLayer& m_layer = m_bridge.adLayer();
    const platform::NativeClass m_class{std::string(KxAdsNativeTexts::kClassName)};
    // Belongs to the game object in m_world; the fixture only borrows it.
    test::NativeMessageRecorder* m_recorder = nullptr;
};

// One request and the text of the message that must end it. The closing text differs by method,
// since a win, a loss, a load and an exit are told apart by it.
struct InterstitialCase {
    const char* method;
    std::vector<platform::NativeArgument> arguments;
    const char* closing;
};

TEST_F(LocalNativeAdLayerTest, AnswersEveryInterstitialRequestWithItsClosingMessageShownOrNot) {
    const InterstitialCase cases[] = {
        {"OnWin", {std::int32_t{1}, std::int32_t{1}}, "onAdWinClosedResult()"},
        {"OnDie", {std::int32_t{1}, std::int32_t{1}}, "onAdLoseClosedResult()"},
        {"OnLoaded", {}, "onAdLoadClosedResult()"},
        {"OnApplicationExit", {}, "onAdExitClosedResult()"},
        {"showInterstitial", {std::int32_t{0}}, "onInterstitialClosed()"},
        {"OnMoreGames", {}, "onInterstitialClosed()"},
        {"ShowInterstitialByNetworkId", {std::string("vungle")}, "onInterstitialClosed()"},
    };
    // The number comes back in the opening message, which shows that the message reports the
    // network set here and not a fixed one.
    m_layer.SetNetwork(6);
    for (const InterstitialCase& c : cases) {
        m_bridge.Call({KxAdsNativeTexts::kClassName.data(), c.method, c.arguments}, platform::NativeResultType::None);
        // A message delivered inside the call would reach the game before the call has returned;
        // it has to wait for the next step.
        EXPECT_TRUE(m_recorder->messages.empty()) << "nothing arrives during the call";
        EXPECT_EQ(Delivered(), (Strings{"onInterstitialOpened(network=6)", c.closing})) << c.method;
        EXPECT_TRUE(m_class.CallStaticBool("lastInterstitialWasShowedSuccesfully"));
    }
    // With ads off the opening message is gone but the closing one still comes, so a caller that
    // resumes on the closing message is not left waiting.
    m_class.CallStatic("SetAdsEnabled", {false});
    for (const InterstitialCase& c : cases) {
        m_bridge.Call({KxAdsNativeTexts::kClassName.data(), c.method, c.arguments}, platform::NativeResultType::None);
        EXPECT_EQ(Delivered(), Strings{c.closing}) << "ads off: " << c.method;
        // The flag was true after the loop above, so this also shows that a request with no ad
        // shown sets it back.
        EXPECT_FALSE(m_class.CallStaticBool("lastInterstitialWasShowedSuccesfully"));
    }
    m_class.CallStatic("SetAdsEnabled", {true});
    // Ads are on again, so the missing fill is now the only reason why nothing opens.
    m_layer.SetFill({.interstitial = false});
    m_class.CallStatic("OnWin", {std::int32_t{1}, std::int32_t{1}});
    EXPECT_EQ(Delivered(), Strings{"onAdWinClosedResult()"}) << "no fill";
    EXPECT_FALSE(m_class.CallStaticBool("IsInterstitialAvailableToShow"));
}

TEST_F(LocalNativeAdLayerTest, RewardedVideosEndAsScripted) {
    // Nothing has been scripted yet, so this is the default outcome: a reward of 1 and a completed
    // video on network 0.
    m_class.CallStatic("ShowRewardedAd", {std::string("skeleton rewarded ad")});
    EXPECT_EQ(Delivered(),
              (Strings{"onRewardedOpened(network=0)", "onAdRewardedSuccess(1)", "onAdRewardedClosedResult(true)"}));

    // No amount means no success message at all, rather than one with 0; the closing message then
    // carries `completed` as false.
    m_layer.SetRewardedOutcome({.rewardAmount = std::nullopt, .completed = false});
    m_class.CallStatic("ShowRewardedAdbyNetworkId", {std::string("admob")});
    EXPECT_EQ(Delivered(), (Strings{"onRewardedOpened(network=0)", "onAdRewardedClosedResult(false)"}));

    // The ads switch covers interstitials only. A rewarded video still opens and pays, here with
    // the scripted 25.
    m_class.CallStatic("SetAdsEnabled", {false});
    m_layer.SetRewardedOutcome({.rewardAmount = 25, .completed = true});
    m_class.CallStatic("ShowRewardedAd", {std::string("skeleton rewarded ad")});
    EXPECT_EQ(Delivered(),
              (Strings{"onRewardedOpened(network=0)", "onAdRewardedSuccess(25)", "onAdRewardedClosedResult(true)"}))
        << "ads off keep rewarded videos";

    // The outcome set above still says completed with 25, but without fill nothing opens or pays
    // and the closing message says false. Missing fill thus overrides the script.
    m_layer.SetFill({.rewarded = false});
    EXPECT_FALSE(m_class.CallStaticBool("IsRewardedAdAvailableToShow"));
    m_class.CallStatic("ShowRewardedAd", {std::string("skeleton rewarded ad")});
    EXPECT_EQ(Delivered(), Strings{"onAdRewardedClosedResult(false)"});
}

TEST_F(LocalNativeAdLayerTest, KeepsConsentCountryAndAnswersItsQueries) {
    EXPECT_TRUE(m_class.CallStaticBool("isConsentAccepted"));
    m_class.CallStatic("resetConsent");
    EXPECT_FALSE(m_class.CallStaticBool("isConsentAccepted"));
    // Consent is given again so that revokeConsent starts from an accepted state; otherwise the
    // check after it would pass without any effect of the call.
    m_layer.SetConsentAccepted(true);
    m_class.CallStatic("revokeConsent");
    EXPECT_FALSE(m_class.CallStaticBool("isConsentAccepted"));

    // With no country set, the caller's own default comes back, here the text "default".
    EXPECT_EQ(m_class.CallStaticString("GetCountry", {std::string("default")}), "default");
    m_layer.SetCountry("AR");
    EXPECT_EQ(m_class.CallStaticString("GetCountry", {std::string("default")}), "AR");

    m_class.CallStatic("Initialize", {false});
    EXPECT_TRUE(m_layer.initialized());
    m_class.CallStatic("SetBannerPosition", {std::int32_t{3}});
    EXPECT_EQ(m_class.CallStaticInt("GetBannerPosition"), 3);
    m_class.CallStatic("SetAdReward", {std::int32_t{40}});
    EXPECT_EQ(m_class.CallStaticInt("GetAdReward"), 40);
    // The three fill queries follow their own flags, while isAdProviderInitialized stays true
    // whatever the fill.
    m_layer.SetFill({.interstitial = true, .rewarded = false, .banner = false});
    EXPECT_TRUE(m_class.CallStaticBool("isAdProviderInterstitialFill", {std::string("admob")}));
    EXPECT_FALSE(m_class.CallStaticBool("isAdProviderRewardedFill", {std::string("admob")}));
    EXPECT_FALSE(m_class.CallStaticBool("isAdProviderBannerFill", {std::string("admob")}));
    EXPECT_TRUE(m_class.CallStaticBool("isAdProviderInitialized", {std::string("admob")}));
    // The list is one text split by #: first the number of games, then a store address and an
    // image path for each. With 2 games that makes five fields, and a # closes the last.
    EXPECT_EQ(m_class.CallStaticString("GetCrossPromotionAds"),
              "2#https://play.google.com/store/apps/details?id=com.kelvora.qv7#Sprites/CrossPromotion/qv7.png"
              "#https://play.google.com/store/apps/details?id=com.kelvora.jun#Sprites/CrossPromotion/jun.png#")
        << "offline: the maker's two games, their images in the game's data";
    // Covers the whole test: none of these settings and queries sends a message to the KxAds
    // object.
    EXPECT_TRUE(Delivered().empty());
}

// Stands for the remote-configuration facade: counts the layer's completion signal, which has no text.
class RequestCompletedRecorder : public engine::Component {
    ENGINE_COMPONENT(RequestCompletedRecorder)
public:
    static void Describe(engine::TypeBuilder<RequestCompletedRecorder>& type) {
        // The message names its method by text, so the method must be registered under exactly
        // this name to be found.
        type.Method("onAdsServerRequestCompleted", &RequestCompletedRecorder::Completed);
    }
    void Completed() { ++completions; }
    int completions = 0;
};

TEST_F(LocalNativeAdLayerTest, EndsTheAdsServerRequestAtOnceWithTheLocalLists) {
    engine::RegisterComponent<RequestCompletedRecorder>();
    // The completion signal is addressed to this object name, not to KxAds.
    auto* const config = m_world.CreateGameObject("KxRemoteConfig")->AddComponent<RequestCompletedRecorder>();
    // Set before Initialize, and still there afterwards: the request ends with the given list and
    // does not put the built-in one back.
    m_layer.SetCrossPromotionAds("1#https://play.example/a#https://img.example/a.png");
    m_class.CallStatic("Initialize", {false});
    // Delivered also steps the world, and that step brings the completion to `config`, so the
    // count below must be read after it.
    EXPECT_TRUE(Delivered().empty()) << "the completion goes to the remote-configuration object only";
    EXPECT_EQ(config->completions, 1);
    EXPECT_EQ(m_class.CallStaticString("GetCrossPromotionAds"), "1#https://play.example/a#https://img.example/a.png");
    EXPECT_EQ(m_class.CallStaticString("Getapplicationlanguage"), "en");
}

TEST_F(LocalNativeAdLayerTest, BannerHidesInPlayAndNativeAdsReportTheirSteps) {
    m_class.CallStatic("showBanner");
    EXPECT_EQ(Delivered(), Strings{"onBannerOpened()"});
    EXPECT_TRUE(m_class.CallStaticBool("IsBannerShowing"));
    // Entering play closes a banner that is showing and holds back new ones until ExitInGame.
    m_class.CallStatic("EnterInGame");
    EXPECT_EQ(Delivered(), Strings{"onBannerClosed()"});
    m_class.CallStatic("showBanner");
    EXPECT_TRUE(Delivered().empty()) << "no banner in play";
    // ExitInGame does not bring back the banner asked for during play: the one message seen after
    // these two calls is the answer to hideBanner.
    m_class.CallStatic("ExitInGame");
    m_class.CallStatic("hideBanner");
    EXPECT_EQ(Delivered(), Strings{"onBannerClosed()"}) << "a hide is answered also with no banner";

    // Load, show and hide report one event each, in the order of the calls.
    m_class.CallStatic("loadNativeAd", {std::int32_t{320}, std::int32_t{50}});
    m_class.CallStatic("showNativeAd", {std::int32_t{0}, std::int32_t{10}});
    m_class.CallStatic("hideNativeAd");
    EXPECT_EQ(Delivered(), (Strings{"onNativeAdEvent(loaded=true)", "onNativeAdEvent(opened=true)",
                                    "onNativeAdEvent(closed=true)"}));
    // Without native fill both load and show still answer, with false, so a caller hears of the
    // failure at each step.
    m_layer.SetFill({.native = false});
    m_class.CallStatic("loadNativeAd", {std::int32_t{320}, std::int32_t{50}});
    m_class.CallStatic("showNativeAd", {std::int32_t{0}, std::int32_t{10}});
    EXPECT_EQ(Delivered(), (Strings{"onNativeAdEvent(loaded=false)", "onNativeAdEvent(opened=false)"}));

    m_layer.RequestAdShow(5);
    EXPECT_EQ(Delivered(), Strings{"onAdShowRequested(placement=5)"});
}

TEST_F(LocalNativeAdLayerTest, AMessageForAMissingObjectIsWarnedAndDropped) {
    // Starts before the send and is read after the step, so the single line is everything logged
    // by both.
    test::LogCapture capture;
    platform::SendNativeMessage(m_world, "Nobody", "onBannerClosed", "");
    m_world.Step();
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(capture.lines()[0].text, "Native message onBannerClosed for missing object Nobody dropped");
}

}  // namespace
