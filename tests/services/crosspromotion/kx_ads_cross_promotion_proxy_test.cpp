/*
 * Tests how one static entry point gathers ads from two sources, a "#"-separated list answered by
 * the native bridge and a JSON list in the remote config, and hands them to the manager. Gather
 * sets both answers, calls the entry point and returns just its log lines. The manager's ad type
 * has to be set before Gather, because it decides what becomes of the Android entries. The fixture
 * turns debug on, since those log lines are part of what is checked.
 */
#include "services/crosspromotion/kx_ads_cross_promotion_proxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/native/local_native_bridge.h"
#include "services/native/kx_language_native.h"
#include "services/remote_config/kx_remote_config.h"
#include "support/log_capture.h"
#include "cross_promotion_fixture.h"

namespace {

using KxLib::CrossPromotion::AdType;

// The leading number is the count of entries, and an entry is a store link and a picture link,
// each ended by "#". Here 2 is followed by four fields, giving com.a with a.png and com.b with
// b.png.
constexpr const char* kAndroidList =
    "2#https://play.google.com/store/apps/details?id=com.a#https://127.0.0.1:1/a.png#"
    "https://play.google.com/store/apps/details?id=com.b#https://127.0.0.1:1/b.png#";
// The key must keep its spelling: a document without it is reported as a parsing error.
constexpr const char* kRemoteList =
    R"({"insterstitials":[{"url":"https://play.google.com/store/apps/details?id=com.c","imageUrl":"https://127.0.0.1:1/c.png"}]})";

class KxAdsCrossPromotionProxyTest : public test::CrossPromotionFixture {
protected:
    KxAdsCrossPromotionProxyTest() {
        engine::GameObject* const object = world.CreateGameObject("Proxy");
        object->AddComponent<KxRemoteConfig>();
        proxyComponent = object->AddComponent<KxAdsCrossPromotionProxy>();
        proxyComponent->SetManager(manager);
        proxyComponent->SetDebug(true);
    }

    // Both answers are in place before the call, since the entry point does its work a single
    // time. The capture starts just before it, and the prefix filter drops unrelated log lines.
    std::vector<std::string> Gather(const char* android, const char* remoteList) {
        bridge.SetAnswer("GetCrossPromotionAds", std::string(android));
        remote.Set({{"cross_promotion_insterstitial_list", remoteList}});
        test::LogCapture capture;
        KxAdsCrossPromotionProxy::InitCrossPromotion();
        std::vector<std::string> lines;
        for (const auto& line : capture.lines()) {
            if (line.text.starts_with("-- CrossPromotionInitializer --")) lines.push_back(line.text);
        }
        return lines;
    }

    platform::LocalNativeBridge bridge;
    const engine::ServiceRegistry::Scope<platform::NativeBridge> bridgeScope =
        world.services().Install<platform::NativeBridge>(bridge);
    KxAdsCrossPromotionProxy* proxyComponent = nullptr;
};

TEST_F(KxAdsCrossPromotionProxyTest, GathersTheAndroidEntriesOfTheDefaultKindThenTheRemoteInterstitials) {
    manager->SetAdType(AdType::Bubble);
    const std::vector<std::string> lines = Gather(kAndroidList, kRemoteList);
    ASSERT_TRUE(manager->isInitialized());
    EXPECT_EQ(manager->proxy(), proxyComponent);
    const auto& ads = manager->adsList();
    // Two Android entries come first and take the manager's type, Bubble; the remote one follows
    // and is Interstitial all the same.
    ASSERT_EQ(ads.size(), 3u);
    EXPECT_EQ(ads[0]->destinationPackage(), "com.a");
    EXPECT_EQ(ads[0]->adType(), AdType::Bubble);
    EXPECT_EQ(ads[0]->crossPromotionMode(), 0);
    EXPECT_EQ(ads[1]->imageFileName(), "b.png");
    EXPECT_EQ(ads[2]->destinationPackage(), "com.c");
    EXPECT_EQ(ads[2]->adType(), AdType::Interstitial);
    // One line for each source with its raw text, followed by one for each ad added: 1 + 2 + 1 + 1
    // = 5. The texts are compared exactly, misspellings included.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         std::string("-- CrossPromotionInitializer -- Setting crosspromotion ads with line: ") + kAndroidList,
                         "-- CrossPromotionInitializer -- Ad correclty added to crossPromotion ads list",
                         "-- CrossPromotionInitializer -- Ad correclty added to crossPromotion ads list",
                         std::string("-- CrossPromotionInitializer -- Setting crosspromotion Insterstitial ads with line: ") +
                             kRemoteList,
                         "-- CrossPromotionInitializer -- Ad correclty added to crossPromotion Insterstitial ads list",
                     }));
    EXPECT_EQ(bridge.CallsOf("GetCrossPromotionAds").size(), 1u);
    // Later calls do nothing.
    KxAdsCrossPromotionProxy::InitCrossPromotion();
    EXPECT_EQ(manager->adsList().size(), 3u);
    EXPECT_EQ(bridge.CallsOf("GetCrossPromotionAds").size(), 1u);
}

TEST_F(KxAdsCrossPromotionProxyTest, AnInterstitialDefaultAsksForTheAndroidListButIgnoresIt) {
    manager->SetAdType(AdType::Interstitial);
    const std::vector<std::string> lines = Gather(kAndroidList, kRemoteList);
    EXPECT_EQ(bridge.CallsOf("GetCrossPromotionAds").size(), 1u);
    ASSERT_EQ(manager->adsList().size(), 1u);
    EXPECT_EQ(manager->adsList()[0]->destinationPackage(), "com.c");
    // One line for the remote source and one for its ad. The bridge was asked, but the ignored
    // Android list leaves no line.
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(KxAdsCrossPromotionProxyTest, AMalformedSourceGivesNoEntriesAndTheOtherIsStillRead) {
    manager->SetAdType(AdType::Banner);
    // The Android text promises 3 entries but holds one pair, and the JSON lacks the expected key.
    // Even the complete pair is dropped. Each source logs its opening line and then an error,
    // which makes four lines.
    const std::vector<std::string> lines = Gather("3#s1#i1#", R"({"other":[]})");
    EXPECT_TRUE(manager->adsList().empty());
    EXPECT_TRUE(manager->isInitialized());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[1].starts_with("-- CrossPromotionInitializer -- Error parsing crosspromotion ads: ")) << lines[1];
    EXPECT_TRUE(lines[3].starts_with("-- CrossPromotionInitializer -- Error parsing crosspromotion Insterstitial ads: "))
        << lines[3];
}

TEST_F(KxAdsCrossPromotionProxyTest, AnEmptyRemoteArrayLogsNoErrorAndDebugOffLogsNothing) {
    proxyComponent->SetDebug(false);
    manager->SetAdType(AdType::Banner);
    // Debug affects the log alone: the Android entry is still added, while the empty array adds
    // none, so one ad is left.
    EXPECT_TRUE(Gather("1#s1#i1#", R"({"insterstitials":[]})").empty());
    ASSERT_EQ(manager->adsList().size(), 1u);
}

TEST_F(KxAdsCrossPromotionProxyTest, ALaterProxyRemovesItselfAndTheFirstKeepsTheEntryPoint) {
    const engine::Ref<KxAdsCrossPromotionProxy> later =
        world.CreateGameObject("Later")->AddComponent<KxAdsCrossPromotionProxy>();
    // The second proxy is gone after this frame, and the first must still be able to initialise
    // through the entry point.
    world.Step();
    EXPECT_EQ(KxAdsCrossPromotionProxy::Instance(), proxyComponent);
    EXPECT_FALSE(later);
    Gather("", "");
    EXPECT_TRUE(proxyComponent->isInitialized());
}

TEST_F(KxAdsCrossPromotionProxyTest, TheLanguageOfAClickReportComesFromTheAdLayersLanguageBridge) {
    // Without the language component the answer is empty, not an error. Adding the component later
    // is enough, with no call to tell the proxy about it.
    EXPECT_EQ(proxyComponent->GetApplicationLanguage(), "") << "no bridge in the scene";
    world.CreateGameObject("Language")->AddComponent<KxLanguageNative>();
    bridge.SetAnswer("Getapplicationlanguage", std::string("es"));
    EXPECT_EQ(proxyComponent->GetApplicationLanguage(), "es");
    ASSERT_FALSE(bridge.CallsOf("Getapplicationlanguage").empty());
    EXPECT_EQ(bridge.CallsOf("Getapplicationlanguage").back().className, "com.kelvo.KxAds");
}

}  // namespace
