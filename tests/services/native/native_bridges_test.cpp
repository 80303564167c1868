/*
 * Checks the thin classes that pass game requests to Java through the native bridge. The fixture
 * builds one of each component, and m_bridge records every call as class, method and arguments,
 * and can be told to answer or to fail. The tests compare those records with the expected calls,
 * then look at results, errors, the single-instance rule and the lookup by type. Since building
 * the components already records calls, tests that count calls clear the record first, unless
 * those early calls are what they check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "platform/links/local_link_opener.h"
#include "platform/native/app_activity.h"
#include "services/native/kx_language_native.h"
#include "services/native/kx_native_feedback.h"
#include "services/native/kx_native_language_bridge.h"
#include "services/native/kx_native_prompt_service.h"
#include "services/native/kx_native_share.h"
#include "services/native/kx_push_notification_service.h"
#include "services/native/kx_social_utils.h"
#include "services/native/kx_utils_native.h"
#include "support/log_capture.h"
#include "../ads/ads_fixture.h"

namespace {

using platform::NativeArgument;
using platform::NativeCall;
using Args = std::vector<NativeArgument>;

// Gives an expected argument the type std::string explicitly: arguments are variants, which are
// equal only when they hold the same alternative with the same value.
std::string Text(const char* text) { return text; }

// The bridges of one scene, each on its own object.
class NativeBridgesTest : public test::AdsFixture {
protected:
    // The component's Awake has already run when this returns; the log test at the end finds its
    // line without stepping the world.
    template <class T>
    T* Make(const char* name) {
        return m_world.CreateGameObject(name)->AddComponent<T>();
    }

    // These initialisers run after the base fixture is built, so the Initialize calls of the
    // persistent bridges are already on record when a test body starts.
    KxNativeLanguageBridge* m_language = Make<KxNativeLanguageBridge>("Language");
    KxNativeShare* m_share = Make<KxNativeShare>("Share");
    KxNativeFeedback* m_feedback = Make<KxNativeFeedback>("Feedback");
    KxLanguageNative* m_languageNative = Make<KxLanguageNative>("LanguageNative");
    KxNativePromptService* m_prompt = Make<KxNativePromptService>("Prompt");
    KxSocialUtils* m_social = Make<KxSocialUtils>("Social");
    KxPushNotificationService* m_push = Make<KxPushNotificationService>("Push");
};

// One operation, the call that triggers it and the complete record it must leave. The operation
// name serves only to label a failure.
struct BridgeCase {
    const char* operation;
    std::function<void()> call;
    NativeCall expected;
};

TEST_F(NativeBridgesTest, EveryOperationIsOneStaticCallWithItsArgumentsInOrder) {
    // Some expected arguments are not passed by the caller: both language lookups send "-" as a
    // second argument, ShareText puts "Test" in the subject, and the short form of
    // SetGameNotification fills up to the same six arguments as the long one. Both prompts send
    // the names KxAds and OnPromptResult along with their texts. Numbers are std::int32_t, so a
    // change of width would fail the comparison as well.
    const std::vector<BridgeCase> cases = {
        {"KxNativeLanguage.GetLanguageValue", [&] { m_language->GetLanguageValue("title_lbl"); },
         {"com.kelvo.KxLanguage", "getStringLanguage", {Text("title_lbl"), Text("-")}}},
        {"KxNativeLanguage.GetApplicationLanguage", [&] { m_language->GetApplicationLanguage(); },
         {"com.kelvo.KxLanguage", "getDefaultLanguage", {}}},
        {"KxNativeLanguage.SetApplicationLanguage", [&] { m_language->SetApplicationLanguage("es"); },
         {"com.kelvo.KxLanguage", "setDefaultLanguage", {Text("es")}}},
        {"KxNativeShare.Share", [&] { m_share->Share("subject", "message"); },
         {"com.kelvo.KxShare", "Share", {Text("subject"), Text("message")}}},
        {"KxNativeShare.ShareText", [&] { m_share->ShareText("hello"); },
         {"com.kelvo.KxShare", "Share", {Text("Test"), Text("hello")}}},
        {"KxNativeFeedback.SendFeedback", [&] { m_feedback->SendFeedback("a@b.c", "bug"); },
         {"com.kelvo.KxFeedback", "SendFeedback", {Text("a@b.c"), Text("bug")}}},
        {"KxLanguageNative.GetLanguageValue", [&] { m_languageNative->GetLanguageValue("key"); },
         {"com.kelvo.KxAds", "getKXvalues", {Text("key"), Text("-")}}},
        {"KxLanguageNative.GetApplicationLanguage", [&] { m_languageNative->GetApplicationLanguage(); },
         {"com.kelvo.KxAds", "Getapplicationlanguage", {}}},
        {"KxLanguageNative.SetApplicationLanguage", [&] { m_languageNative->SetApplicationLanguage("pt"); },
         {"com.kelvo.KxAds", "Setapplicationlanguage", {Text("pt")}}},
        {"KxNativePromptService.Prompt", [&] { m_prompt->Prompt("Quit?", "Sure", [](bool) {}); },
         {"com.kelvo.KxAds", "ShowMsgWithCB", {Text("Quit?"), Text("Sure"), Text("KxAds"), Text("OnPromptResult")}}},
        {"KxSocialUtils.OnShare", [&] { m_social->OnShare("sbj", "msg"); },
         {"com.kelvo.KxAds", "Share", {Text("sbj"), Text("msg")}}},
        {"KxSocialUtils.HasRated", [&] { m_social->HasRated(); }, {"com.kelvo.KxAds", "HasRated", {}}},
        {"KxSocialUtils.SendUserFeedback", [&] { m_social->SendUserFeedback("great", 5); },
         {"com.kelvo.KxAds", "sendUserFeedback", {Text("great"), std::int32_t{5}}}},
        {"KxPushNotificationService.SetGameNotification(6)",
         [&] { m_push->SetGameNotification("t", "d", 3600, 2, 1, "icon"); },
         {"com.kelvo.KxAds", "AddGameNotification",
          {Text("t"), Text("d"), std::int32_t{3600}, std::int32_t{2}, std::int32_t{1}, Text("icon")}}},
        {"KxPushNotificationService.SetGameNotification(4)", [&] { m_push->SetGameNotification("t", "d", 60, 1); },
         {"com.kelvo.KxAds", "AddGameNotification",
          {Text("t"), Text("d"), std::int32_t{60}, std::int32_t{1}, std::int32_t{0}, Text("")}}},
        {"KxPushNotificationService.SetGameNotificationActive", [&] { m_push->SetGameNotificationActive(false); },
         {"com.kelvo.KxAds", "setGameNotificationActive", {false}}},
        {"KxPushNotificationService.ClearGameNotifications", [&] { m_push->ClearGameNotifications(); },
         {"com.kelvo.KxAds", "ClearGameNotifications", {}}},
        {"KxUtilsNative.IsNetworkAvailable", [] { KxUtilsNative::IsNetworkAvailable(); },
         {"com.kelvo.KxUtils", "isNetworkAvailable", {}}},
        {"KxUtilsNative.GetBundleIdentifier", [] { KxUtilsNative::GetBundleIdentifier(); },
         {"com.kelvo.KxUtils", "getBundleIdentifier", {}}},
        {"KxUtilsNative.GetVersionCode", [] { KxUtilsNative::GetVersionCode(); },
         {"com.kelvo.KxUtils", "getVersionCode", {}}},
        {"KxUtilsNative.GetVersion", [] { KxUtilsNative::GetVersion(); }, {"com.kelvo.KxUtils", "getVersionName", {}}},
        {"KxUtilsNative.Prompt", [] { KxUtilsNative::Prompt("Title", "Body", [](bool) {}); },
         {"com.kelvo.KxUtils", "showMsgWithCB", {Text("Title"), Text("Body"), Text("KxAds"), Text("OnPromptResult")}}},
    };
    for (const BridgeCase& c : cases) {
        // Drops the calls of the fixture and of the previous case, so that the count below belongs
        // to this operation alone.
        m_bridge.ClearCalls();
        c.call();
        // Has to be an ASSERT: with no recorded call, reading element 0 below would be out of
        // range.
        ASSERT_EQ(m_bridge.calls().size(), 1u) << c.operation;
        EXPECT_EQ(m_bridge.calls()[0], c.expected) << c.operation;
    }
}

TEST_F(NativeBridgesTest, AnswersAreTheJavaResultsUnchanged) {
    // Answers are set by method name alone, without the class. That works here because the two
    // language classes use different names, such as getDefaultLanguage and Getapplicationlanguage.
    // Each answer also has the type its operation returns, for example std::int32_t for the
    // version code.
    m_bridge.SetAnswer("getStringLanguage", Text("Hola"));
    m_bridge.SetAnswer("getDefaultLanguage", Text("es"));
    m_bridge.SetAnswer("getKXvalues", Text("value"));
    m_bridge.SetAnswer("Getapplicationlanguage", Text("fr"));
    m_bridge.SetAnswer("isNetworkAvailable", true);
    m_bridge.SetAnswer("getBundleIdentifier", Text("com.example.game"));
    m_bridge.SetAnswer("getVersionCode", std::int32_t{412});
    m_bridge.SetAnswer("getVersionName", Text("4.1.2"));
    EXPECT_EQ(m_language->GetLanguageValue("x"), "Hola");
    EXPECT_EQ(m_language->GetApplicationLanguage(), "es");
    // The abstract accessor must lead to the same bridge object, so it gives the same "es" as the
    // direct call above.
    EXPECT_EQ(KxNativeLanguage::GetInstance()->GetApplicationLanguage(), "es") << "the language choice's bridge";
    EXPECT_EQ(m_languageNative->GetLanguageValue("x"), "value");
    EXPECT_EQ(m_languageNative->GetApplicationLanguage(), "fr");
    EXPECT_TRUE(KxUtilsNative::IsNetworkAvailable());
    EXPECT_EQ(KxUtilsNative::GetBundleIdentifier(), "com.example.game");
    EXPECT_EQ(KxUtilsNative::GetVersionCode(), 412);
    EXPECT_EQ(KxUtilsNative::GetVersion(), "4.1.2");
}

TEST_F(NativeBridgesTest, CallsThatFailRaiseTheBridgeErrorToTheCaller) {
    // One failure for each kind of operation: one that returns text, one that returns nothing and
    // one that is static. None of them may swallow the error or turn it into a default value.
    m_bridge.SetFailure("getDefaultLanguage", "no such method");
    m_bridge.SetFailure("AddGameNotification", "class not found");
    m_bridge.SetFailure("getVersionCode", "broken");
    EXPECT_THROW(m_language->GetApplicationLanguage(), platform::NativeBridgeError);
    // The four-argument form also ends in AddGameNotification, so the failure set for that method
    // reaches it.
    EXPECT_THROW(m_push->SetGameNotification("t", "d", 1, 1), platform::NativeBridgeError);
    EXPECT_THROW(KxUtilsNative::GetVersionCode(), platform::NativeBridgeError);
}

TEST_F(NativeBridgesTest, RatingOpensTheAddressInTheBrowserWithoutAJavaCall) {
    // Clears the calls made while the fixture was built; the last check needs an empty record
    // after both rating operations.
    m_bridge.ClearCalls();
    m_social->OnRate("https://example.com/rate");
    EXPECT_TRUE(m_social->ShowRate());
    const auto& opener = static_cast<platform::LocalLinkOpener&>(platform::LinkOpener::Current());
    // The whole list is compared, so this also shows that ShowRate returns true without opening a
    // second address.
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://example.com/rate"});
    EXPECT_TRUE(m_bridge.calls().empty());
}

TEST_F(NativeBridgesTest, PersistentBridgesInitialiseTheirJavaClassWithTheActivityAsRootObjectsThatSurviveLoads) {
    // The calls looked for here were made while the members were built, so the record must not be
    // cleared first. The activity's handle is part of the expected call, and a count of exactly
    // one rules out a repeated binding.
    for (const char* className : {"com.kelvo.KxLanguage", "com.kelvo.KxShare", "com.kelvo.KxFeedback"}) {
        const NativeCall expected{className, "Initialize", {platform::AppActivity::Current().handle()}};
        EXPECT_EQ(std::count(m_bridge.calls().begin(), m_bridge.calls().end(), expected), 1) << className;
    }
    // The new bridge goes on a child object on purpose: only an object with a parent can show that
    // the bridge detaches itself.
    engine::GameObject* const parent = m_world.CreateGameObject("Parent");
    engine::GameObject* const child = m_world.CreateGameObject("Child");
    child->transform().SetParent(&parent->transform());
    // The first feedback bridge has to go before another is added, because a later copy destroys
    // itself while an instance exists. The step below completes the removal, and m_feedback must
    // not be used after it.
    m_world.Destroy(&m_feedback->gameObject());
    m_world.Step();
    auto* const feedback = child->AddComponent<KxNativeFeedback>();
    EXPECT_EQ(KxNativeFeedback::GetInstance(), feedback);
    EXPECT_EQ(child->transform().parent(), nullptr) << "a bridge is a root object";
    // Stops the test here if the object has no scene, since the next line dereferences it.
    ASSERT_NE(child->scene(), nullptr);
    EXPECT_EQ(child->scene()->name(), "DontDestroyOnLoad");
}

TEST_F(NativeBridgesTest, ALaterBridgeDestroysItselfAndTheFirstStaysTheInstance) {
    // Forgets the Initialize calls of the first bridges, so that the last check sees only what the
    // two copies do.
    m_bridge.ClearCalls();
    engine::GameObject* const second = m_world.CreateGameObject("SecondLanguage");
    second->AddComponent<KxNativeLanguageBridge>();
    engine::GameObject* const secondShare = m_world.CreateGameObject("SecondShare");
    secondShare->AddComponent<KxNativeShare>();
    // The refused copies are gone from the world after this step, which is why they are looked up
    // by name and not through pointers kept from before.
    m_world.Step();
    EXPECT_EQ(m_world.Find("SecondLanguage"), nullptr);
    EXPECT_EQ(m_world.Find("SecondShare"), nullptr);
    EXPECT_EQ(KxNativeLanguage::GetInstance(), m_language);
    // Both accessors have to agree: the one on the base class and the one on the bridge itself.
    EXPECT_EQ(KxNativeLanguageBridge::instance(), m_language);
    EXPECT_EQ(KxNativeShare::GetInstance(), m_share);
    EXPECT_TRUE(m_bridge.CallsOf("Initialize").empty()) << "a refused copy binds nothing";
}

TEST_F(NativeBridgesTest, FacadesAreFoundByTypeAndSearchedAgainOnceGone) {
    EXPECT_EQ(KxSocialUtils::instance(), m_social);
    EXPECT_EQ(KxPushNotificationService::instance(), m_push);
    EXPECT_EQ(KxNativePromptService::instance(), m_prompt);
    EXPECT_EQ(KxLanguageNative::instance(), m_languageNative);
    m_world.Destroy(&m_social->gameObject());
    m_world.Step();
    // A null result shows that the lookup notices the destroyed object and does not hand out the
    // old pointer.
    EXPECT_EQ(KxSocialUtils::instance(), nullptr);
    auto* const next = Make<KxSocialUtils>("NextSocial");
    // The failed lookup just above must not stick: as soon as a new component exists, it is found.
    EXPECT_EQ(KxSocialUtils::instance(), next);
}

TEST_F(NativeBridgesTest, TheLanguageFacadeAlwaysLogsItsOperations) {
    test::LogCapture capture;
    // Supplies the Awake line, because m_languageNative woke before the capture existed. It also
    // shows that a second facade of this type may exist beside the first.
    Make<KxLanguageNative>("Other");
    m_languageNative->GetLanguageValue("k");
    m_languageNative->GetApplicationLanguage();
    m_languageNative->SetApplicationLanguage("en");
    std::vector<std::string> lines;
    // Collects the texts so that one comparison covers content, order and number; any extra line
    // would fail it. The lines carry the name KxNativeLanguage, which differs from the class name
    // KxLanguageNative, so a log filter has to use the former.
    for (const auto& line : capture.lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Kelvora - KxNativeLanguage - Awake",
                                               "Kelvora - KxNativeLanguage - GetLanguageValue",
                                               "Kelvora - KxNativeLanguage - GetApplicationLanguage",
                                               "Kelvora - KxNativeLanguage - SetApplicationLanguage"}));
}

}  // namespace
