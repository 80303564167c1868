/*
 * Runs PrivacyManager through its start-up step against a scripted consent service and checks the
 * saved Consent_value, the popup and the completion callback. Initialize may ask the service; the
 * answer comes on a stepped frame, and the manager then either settles a value and completes, or
 * shows the CCPA popup after a delay and waits for a button. Later tests cover the static queries
 * and revoking. The stored numbers are 0 for unsettled, 1 for GDPR accepted, 2 for CCPA accepted,
 * 3 for declined and 4 for not required.
 */
#include "services/consent/privacy_manager.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "consent_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "platform/links/link_opener.h"
#include "platform/links/local_link_opener.h"
#include "platform/native/device_platform.h"
#include "services/ads/kx_ads.h"
#include "services/consent/gui_ccpa.h"
#include "services/consent/gui_gdpr.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

using platform::ConsentShouldShow;
using platform::PrivacyZone;

// The manager on its object, with the CCPA popup (inactive) wired in as the editor would.
class PrivacyManagerTest : public test::ConsentFixture {
protected:
    PrivacyManagerTest() {
        m_popup = m_world.CreateGameObject("CCPA");
        // Switched off before the manager exists, so a popup found active later was shown by the
        // manager.
        m_popup->SetActive(false);
        m_buttons = m_popup->AddComponent<GuiCCPA>();
        m_manager = m_world.CreateGameObject("PrivacyManager")->AddComponent<PrivacyManager>();
        WirePopup(m_popup);
    }

    // Sets the reference through the type registry under the field's registered name, so renaming
    // that field fails here at once. It is a separate method because gtest's ASSERT macros need a
    // function that returns void and cannot stand in a constructor.
    void WirePopup(engine::GameObject* popup) {
        const engine::FieldInfo* field = m_manager->typeInfo()->FindField("CCPA");
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->set(*m_manager, std::any(engine::Ref<engine::GameObject>(popup))));
    }
    void Initialize() {
        // Completions are appended rather than overwritten, so a test can tell a callback that
        // never ran from one that ran twice.
        m_manager->Initialize([this](bool success) { m_results.push_back(success); });
    }
    // Initialises and lets the service answer (next frame).
    void InitializeAndAnswer() {
        Initialize();
        m_world.Step();
    }
    // Past the popup's delay of real time.
    void PastPopupDelay() {
        // Ten default frames have to add up to more than kPopupDelaySeconds; a longer delay needs
        // more frames here.
        for (int i = 0; i < 10; ++i) m_world.Step();
    }

    engine::GameObject* m_popup = nullptr;
    GuiCCPA* m_buttons = nullptr;
    PrivacyManager* m_manager = nullptr;
    std::vector<bool> m_results;
};

// One start-up: the saved values and connection before it, the service's reply, and the state
// expected after it. With `fails` set, zone and shouldShow are not used for the script, and in
// rows that expect no request the reply plays no part.
struct ConsentCase {
    const char* name;
    int stored;
    int legacyGdpr;
    bool online;
    PrivacyZone zone;
    ConsentShouldShow shouldShow;
    bool fails;
    // Expected.
    int storedAfter;
    bool asked;
    bool popupShown;
    // Empty while the popup still waits for a choice, false after a failed request, true when
    // start-up may go on.
    std::optional<bool> result;
};

class PrivacyManagerCases : public PrivacyManagerTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(PrivacyManagerCases, SettlesTheStoredValueShowsThePopupAndCompletes) {
    const ConsentCase& c = GetParam();
    // Both values are saved before Initialize, which decides from them whether the service is
    // asked at all.
    SetSaved("Consent_value", c.stored);
    SetSaved("GDPR_value", c.legacyGdpr);
    SetOnline(c.online);
    m_consent.SetScript(c.fails ? Failure("no network") : Answer(c.shouldShow, c.zone));

    InitializeAndAnswer();
    PastPopupDelay();

    // SavedInt opens a new store on the file while the query reads the live one, so a value that
    // was set but not saved shows up as a difference.
    EXPECT_EQ(SavedInt("Consent_value"), c.storedAfter);
    EXPECT_EQ(PrivacyManager::GetPrivacyConsentStatus(), c.storedAfter);
    EXPECT_EQ(m_consent.requestCount(), c.asked ? 1u : 0u);
    EXPECT_EQ(m_popup->activeSelf(), c.popupShown);
    if (c.result) {
        EXPECT_EQ(m_results, std::vector<bool>{*c.result});
    } else {
        EXPECT_TRUE(m_results.empty());
    }
}

constexpr auto kTrue = ConsentShouldShow::True;
constexpr auto kFalse = ConsentShouldShow::False;
constexpr auto kUnknownWish = ConsentShouldShow::Unknown;

// Being offline, a stored 1 or a legacy GDPR value of 1 completes without a request; a stored 2
// still asks. An answer with no wish or an unknown one turns 0 into 4 but keeps 3. A GDPR wish
// stores 1 without a popup, even over 4. With a wish in another zone, None and Unknown included, 2
// and 3 stand as they are, while 0 and 4 bring up the popup. A failure keeps the stored number and
// completes with false.
INSTANTIATE_TEST_SUITE_P(
    Table, PrivacyManagerCases,
    ::testing::Values(
        ConsentCase{"OfflineFirstStart", 0, 0, false, PrivacyZone::CCPA, kTrue, false, 0, false, false, true},
        ConsentCase{"GivenBefore", 1, 0, true, PrivacyZone::CCPA, kTrue, false, 1, false, false, true},
        ConsentCase{"LegacyGdprGiven", 0, 1, true, PrivacyZone::CCPA, kTrue, false, 1, false, false, true},
        ConsentCase{"NoWishSettlesUnknown", 0, 0, true, PrivacyZone::None, kFalse, false, 4, true, false, true},
        ConsentCase{"UnknownWishSettlesUnknown", 0, 0, true, PrivacyZone::Unknown, kUnknownWish, false, 4, true, false,
                    true},
        ConsentCase{"NoWishKeepsDeclined", 3, 0, true, PrivacyZone::None, kFalse, false, 3, true, false, true},
        ConsentCase{"GdprWish", 0, 0, true, PrivacyZone::GDPR, kTrue, false, 1, true, false, true},
        ConsentCase{"GdprWishOverNotRequired", 4, 0, true, PrivacyZone::GDPR, kTrue, false, 1, true, false, true},
        ConsentCase{"CcpaAcceptedBefore", 2, 0, true, PrivacyZone::CCPA, kTrue, false, 2, true, false, true},
        ConsentCase{"CcpaDeclinedBefore", 3, 0, true, PrivacyZone::None, kTrue, false, 3, true, false, true},
        ConsentCase{"CcpaFirstTime", 0, 0, true, PrivacyZone::CCPA, kTrue, false, 0, true, true, std::nullopt},
        ConsentCase{"CcpaAfterNotRequired", 4, 0, true, PrivacyZone::Unknown, kTrue, false, 4, true, true,
                    std::nullopt},
        ConsentCase{"FailureKeepsUnknown", 0, 0, true, PrivacyZone::CCPA, kTrue, true, 0, true, false, false},
        ConsentCase{"FailureKeepsNotRequired", 4, 0, true, PrivacyZone::GDPR, kTrue, true, 4, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrivacyManagerTest, ShowsTheCcpaPopupAfterATenthOfASecondOfRealTimeEvenWhenGameTimeStands) {
    SetSaved("Consent_value", 0);
    m_consent.SetScript(Answer(ConsentShouldShow::True, PrivacyZone::CCPA));
    // Game time stands still, so a delay counted in scaled time would never end and the popup
    // would not appear.
    m_world.time().timeScale = 0.0;
    InitializeAndAnswer();
    const double answeredAt = m_world.time().realtimeSinceStartup;
    // Stops 0.02 s short of the delay to leave room for frame length: the popup must stay hidden
    // up to about 0.08 s and then appear within three more frames.
    while (m_world.time().realtimeSinceStartup - answeredAt < PrivacyManager::kPopupDelaySeconds - 0.02) {
        m_world.Step();
        ASSERT_FALSE(m_popup->activeSelf()) << "shown early at " << m_world.time().realtimeSinceStartup;
    }
    EXPECT_TRUE(StepUntil([&] { return m_popup->activeSelf(); }, 3));
}

struct ButtonCase {
    const char* name;
    bool accept;
    int storedAfter;
};

class CcpaButtons : public PrivacyManagerTest, public ::testing::WithParamInterface<ButtonCase> {
protected:
    void Press() const {
        if (GetParam().accept) {
            m_buttons->OnAcceptButtonClick();
        } else {
            m_buttons->OnDeclineButtonClick();
        }
    }
};

TEST_P(CcpaButtons, SettleTheChoiceHideThePopupAndCompleteOnce) {
    m_consent.SetScript(Answer(ConsentShouldShow::True, PrivacyZone::CCPA));
    InitializeAndAnswer();
    PastPopupDelay();
    ASSERT_TRUE(m_popup->activeSelf());

    Press();

    EXPECT_FALSE(m_popup->activeSelf());
    EXPECT_EQ(SavedInt("Consent_value"), GetParam().storedAfter);
    // Declining completes with true as well; false reports a failed request, not a refusal.
    EXPECT_EQ(m_results, std::vector<bool>{true});
    // A second press changes the choice but does not complete the step again.
    Press();
    EXPECT_EQ(m_results.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CcpaButtons,
                         ::testing::Values(ButtonCase{"Accept", true, 2}, ButtonCase{"Decline", false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrivacyManagerTest, WithoutACcpaPopupLogsAnErrorAndGoesOnLeavingTheValueUnsettled) {
    // Clears the reference made in the constructor, which leaves the manager as if no popup had
    // been assigned.
    WirePopup(nullptr);
    m_consent.SetScript(Answer(ConsentShouldShow::True, PrivacyZone::CCPA));
    const test::LogCapture log;
    // Only the answer's frame is run, so the missing popup has to be noticed then and not after
    // the delay.
    InitializeAndAnswer();
    EXPECT_TRUE(log.Contains("no CCPA popup"));
    EXPECT_EQ(m_results, std::vector<bool>{true});
    EXPECT_EQ(SavedInt("Consent_value"), 0);
}

TEST_F(PrivacyManagerTest, APopupDestroyedDuringItsDelayAlsoLetsStartUpGoOn) {
    m_consent.SetScript(Answer(ConsentShouldShow::True, PrivacyZone::CCPA));
    InitializeAndAnswer();
    // The popup still existed when the answer came, so the manager has to check its reference
    // again when the delay ends. Otherwise it would touch a destroyed object, or start-up would
    // wait for a button that is gone.
    m_world.Destroy(m_popup);
    const test::LogCapture log;
    PastPopupDelay();
    EXPECT_TRUE(log.Contains("no CCPA popup"));
    EXPECT_EQ(m_results, std::vector<bool>{true});
}

TEST_F(PrivacyManagerTest, AServiceThatNeverAnswersKeepsStartUpWaitingAndIsCancelledWithTheManager) {
    m_consent.SetScript(Silence());
    InitializeAndAnswer();
    PastPopupDelay();
    EXPECT_TRUE(m_results.empty());
    EXPECT_EQ(m_consent.pendingCount(), 1u);
    // The pending request holds a way back into the manager, so destroying the manager must
    // withdraw it; a late answer would otherwise reach a dead object. The step gives the
    // destruction a frame to take effect before the count is read.
    m_world.Destroy(&m_manager->gameObject());
    m_world.Step();
    EXPECT_EQ(m_consent.pendingCount(), 0u);
    m_consent.AnswerPending();  // nobody left to call
}

TEST_F(PrivacyManagerTest, SurvivesSceneLoadsOnceInitialised) {
    test::DataFolder data;
    data.Write("Scenes/Other.json", R"({"objects": []})");
    data.Write("Settings/ConsentSettings.json", "{}");
    InitializeAndAnswer();
    // The loaded scene has no objects, so the instance found afterwards can only be the one
    // carried over.
    m_world.LoadScene("Other");
    m_world.Step();
    EXPECT_EQ(PrivacyManager::Instance(), m_manager);
}

TEST_F(PrivacyManagerTest, AsksWithTheKeyOfTheRunningPlatform) {
    test::DataFolder data;
    const std::string android(48, 'a');
    const std::string apple(48, 'b');
    data.Write("Settings/ConsentSettings.json",
               R"({"stackConcentKeyForAndroid": ")" + android + R"(", "stackConcentkeyForApple": ")" + apple + R"("})");
    // The same manager is initialised three times, so the key must be chosen anew on each
    // Initialize and not kept from the first. A platform that is neither Android nor iPhone asks
    // with an empty key.
    for (const auto& [platformKind, key] : {std::pair{platform::RuntimePlatform::Android, android},
                                            std::pair{platform::RuntimePlatform::IPhonePlayer, apple},
                                            std::pair{platform::RuntimePlatform::Other, std::string()}}) {
        platform::DevicePlatform::Current().SetPlatform(platformKind);
        InitializeAndAnswer();
        EXPECT_EQ(m_consent.lastAppKey(), key);
        EXPECT_EQ(m_manager->stackConsentKey(), key);
    }
}

TEST_F(PrivacyManagerTest, PrivacyButtonsOpenThePolicyPage) {
    platform::LocalLinkOpener opener;
    // The opener records addresses for as long as this scope lives, which must cover both button
    // presses.
    const auto scope = m_world.services().Install<platform::LinkOpener>(opener);
    m_buttons->OnPrivacyButtonClick();
    GuiGDPR* gdpr = m_world.CreateGameObject("GDPR")->AddComponent<GuiGDPR>();
    gdpr->OnPrivacyButtonClick();
    const std::string page = "https://services.kelvora.example/ZK2/privacy-policy";
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{page, page}));
}

TEST_F(PrivacyManagerTest, GdprAcceptRemovesItsPopupAndGivesConsent) {
    m_consent.SetScript(Silence());
    // The silent service leaves the step open, so the single `true` below can only come from the
    // accept button.
    Initialize();
    GuiGDPR* gdpr = m_world.CreateGameObject("GDPR")->AddComponent<GuiGDPR>();
    // A Ref turns empty once its object is destroyed, so it can be tested after the step, when the
    // raw `gdpr` pointer must no longer be used.
    const engine::Ref<engine::GameObject> popup(&gdpr->gameObject());
    gdpr->OnAcceptButtonClick();
    m_world.Step();
    EXPECT_FALSE(popup);
    EXPECT_EQ(SavedInt("Consent_value"), 1);
    EXPECT_EQ(m_results, std::vector<bool>{true});
}

TEST_F(PrivacyManagerTest, QueriesReadTheStoreAfresh) {
    struct Case {
        int value;
        bool accepted, gdpr, ccpa, canceled, acceptedOrUnknown;
    };
    // 0 and 4 are neither accepted nor cancelled, yet both count for IsCCPAAcceptedOrUnknown, and
    // so does a GDPR consent of 1; 3 is the one value here that fails it.
    for (const Case& c : {Case{0, false, false, false, false, true}, Case{1, true, true, false, false, true},
                          Case{2, true, false, true, false, true}, Case{3, false, false, false, true, false},
                          Case{4, false, false, false, false, true}}) {
        SCOPED_TRACE(c.value);
        // Changed behind the manager's back and without saving: a query answering from a cached
        // copy would still give the previous row's value.
        platform::FilePlatformPrefs::Default().SetInt("Consent_value", c.value);
        EXPECT_EQ(PrivacyManager::GetPrivacyConsentStatus(), c.value);
        EXPECT_EQ(PrivacyManager::IsConsentAccepted(), c.accepted);
        EXPECT_EQ(PrivacyManager::IsGDPRAccepted(), c.gdpr);
        EXPECT_EQ(PrivacyManager::IsCCPAAccepted(), c.ccpa);
        EXPECT_EQ(PrivacyManager::IsConsentCanceled(), c.canceled);
        EXPECT_EQ(PrivacyManager::IsCCPAAcceptedOrUnknown(), c.acceptedOrUnknown);
    }
}

TEST_F(PrivacyManagerTest, ChangeStoresOneToFourAndAnythingElseAsUnknownAndSaves) {
    for (const auto& [given, stored] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 0}, {5, 0}, {7, 0}, {-1, 0}}) {
        // Starting from 2 each time shows that an out-of-range number such as 5 overwrites the old
        // consent with 0 and does not leave it in place.
        SetSaved("Consent_value", 2);
        PrivacyManager::ChangePrivacyConsentStatus(given);
        EXPECT_EQ(SavedInt("Consent_value"), stored) << given;
    }
}

TEST_F(PrivacyManagerTest, RevokeForgetsTheConsentResetsTheNativeConsentAndQuits) {
    // The native reset goes through this ad component; without it, as the next test shows,
    // revoking logs an error but still clears the value and quits.
    m_world.CreateGameObject("KxAds")->AddComponent<KxLib::KxAds>();
    SetSaved("Consent_value", 2);
    m_manager->RevokeConsent();
    EXPECT_EQ(SavedInt("Consent_value"), 0);
    EXPECT_EQ(m_bridge.CallsOf("resetConsent").size(), 1u);
    m_world.Step();
    EXPECT_TRUE(m_world.quitting());
}

TEST_F(PrivacyManagerTest, RevokeWithoutAnAdFrontEndStillForgetsAndQuits) {
    const test::LogCapture log;
    SetSaved("Consent_value", 1);
    m_manager->RevokeConsent();
    m_world.Step();
    EXPECT_EQ(SavedInt("Consent_value"), 0);
    EXPECT_TRUE(log.Contains("no ad front-end"));
    EXPECT_TRUE(m_world.quitting());
}

}  // namespace
