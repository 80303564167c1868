/*
 * Drives the settings screen through its buttons and switches and checks what reaches the outside:
 * sound settings, shared text, opened links, game mode, cloud saves and consent. The base fixture
 * opens the screen in a test world and reads labels, sprites and popup extras by path. The cloud
 * fixture adds a games service that accepts sign-in before the screen opens, then follows each
 * request from its confirmation page to its result page. Frames must be stepped between a press
 * and its check wherever the screen answers over several frames.
 */
#include "screens/settings/gui_config.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/widgets/toggle.h"
#include "foundation/config/game_mode.h"
#include "foundation/sound/sound_manager.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/popups/gui_popup_generic_yes_no.h"
#include "screens/loading/gui_loading_ingame.h"
#include "screens/support/popup_screens_world.h"
#include "services/consent/privacy_manager.h"
#include "services/social/social_manager.h"

namespace {

using UI::ConstGUI;
using ZK::UI::GUIConfig;

class GUIConfigTest : public test::PopupScreensWorld {
protected:
    GUIConfig* OpenSettings() {
        Open(ConstGUI::config);
        return dynamic_cast<GUIConfig*>(TopScreen());
    }
    // A missing part or text component gives a marker instead of a crash. The marker also differs
    // from the single space that an unset last-save label shows.
    std::string Text(const std::string& path) const {
        const engine::GameObject* const part = Part(*TopScreen(), path);
        const auto* const text = part ? part->GetComponent<engine::ui::MeshText>() : nullptr;
        return text ? text->text : "<no text>";
    }
    // The sprite path is how the tests tell signed in from signed out on screen.
    std::string SignInSprite() const {
        return Part(*TopScreen(), "Panel/PanelAndroid/SignInButton")->GetComponent<engine::ui::Image>()->sprite;
    }
    engine::ui::Toggle* Switch(const std::string& name) const {
        return Part(*TopScreen(), "Panel/" + name)->GetComponent<engine::ui::Toggle>();
    }
    // Answers yes on the yes/no page shown by the generic popup on top.
    void AnswerYes() {
        // The cast also proves that the top page is the yes/no one. A failed ASSERT leaves only
        // this helper, so the calling test goes on to its next line.
        auto* const page = dynamic_cast<ZK::UI::GUIPopupGenericYesNo*>(TopPage());
        ASSERT_NE(page, nullptr);
        page->YesButtonOnClick();
        Steps(3);
    }
    // The fallback matches none of the expected ids, so a missing extra fails the comparison.
    std::string TopPageExtra(const std::string& key) const { return TopPage()->GetStringExtra(key, "<none>"); }
};

TEST_F(GUIConfigTest, StartShowsTheAndroidPanelTheSignedOutBackgroundAndABlankLastSave) {
    GUIConfig* const screen = OpenSettings();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Part(*screen, "Panel/PanelAndroid")->activeSelf());
    EXPECT_FALSE(Part(*screen, "Panel/PanelIOS")->activeSelf());
    EXPECT_EQ(SignInSprite(), "UI/Settings/SignedOut");
    EXPECT_EQ(Text("Panel/PanelAndroid/LastSaved"), " ");
    EXPECT_EQ(Part(*screen, "Panel/PanelAndroid/LastSaved")->GetComponent<StringTMSettings>()->stringId(), "");
    EXPECT_EQ(Text("Panel/LanguageButton/LanguageName"), "English");
    EXPECT_EQ(screen->currentLanguageIndex(), 0);
    EXPECT_FALSE(Part(*screen, "Panel/FacebookButton")->activeSelf()) << "the social network is switched off";
}

// Button visibility is compared twice: with the manager's own two predicates and with the fixed
// table. Status 4, for example, is neither accepted nor declined, so the button stays hidden.
TEST_F(GUIConfigTest, TheWithdrawalButtonShowsOnlyOnceConsentWasGivenOrDeclined) {
    struct Case {
        int status;
        bool shown;
    };
    // Unknown, accepted (two zones), declined, not required.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.status);
        PrivacyManager::ChangePrivacyConsentStatus(c.status);
        GUIConfig* const screen = OpenSettings();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Part(*screen, "Panel/ConsentButton")->activeSelf(),
                  PrivacyManager::IsConsentAccepted() || PrivacyManager::IsConsentCanceled());
        EXPECT_EQ(Part(*screen, "Panel/ConsentButton")->activeSelf(), c.shown);
        // Closes the screen so that the next status is checked on a freshly opened one.
        manager->BackUI();
        Steps(5);
    }
}

TEST_F(GUIConfigTest, SwitchesTakeTheSoundSettingsWithoutChangingThemAndThenDriveThem) {
    auto* const sound = world->CreateGameObject("Sound")->AddComponent<ZK::SoundManager>();
    // The instance is registered before the screen opens, because the switches take their first
    // state from it. Music is turned off so that the two switches start out different and a mix-up
    // would show.
    ZK::SoundManager::GenerateSingletonInstance(sound);
    sound->SetMusicEnabled(false);
    Steps(1);
    ASSERT_NE(OpenSettings(), nullptr);
    EXPECT_TRUE(Switch("Sound")->isOn());
    EXPECT_FALSE(Switch("Music")->isOn());
    EXPECT_FALSE(sound->musicEnabled()) << "setting the switch at start changes nothing";

    // Each call flips the state the switch started with, music from off to on and sound from on to
    // off, so both listeners have a real change to pass on.
    Switch("Music")->SetIsOn(true);
    Switch("Sound")->SetIsOn(false);
    EXPECT_TRUE(sound->musicEnabled());
    EXPECT_FALSE(sound->sfxEnabled());
}

TEST_F(GUIConfigTest, WithoutASoundManagerTheSwitchesKeepTheirOwnState) {
    ASSERT_NE(OpenSettings(), nullptr);
    Switch("Music")->SetIsOn(false);
    EXPECT_FALSE(Switch("Music")->isOn());
    // Shows that the precondition held: the switch was moved with no sound manager registered.
    EXPECT_EQ(ZK::SoundManager::Instance(), nullptr);
}

TEST_F(GUIConfigTest, ShareSendsTheMessageAndTheStoreLinkAsHtmlWithTheChooserTitle) {
    Press(*OpenSettings(), "Panel/ShareButton");
    ASSERT_EQ(shares.shared().size(), 1u);
    const platform::ShareRequest& request = shares.shared()[0];
    // The store link travels in the text after a line break, while the separate url field stays
    // empty.
    EXPECT_EQ(request.text, "Come and run with me!\nhttps://play.google.com/store/apps");
    EXPECT_EQ(request.mimeType, "text/html");
    EXPECT_EQ(request.chooserTitle, "Select sharing app");
    EXPECT_FALSE(request.chooser);
    EXPECT_TRUE(request.subject.empty());
    EXPECT_TRUE(request.filePath.empty());
    EXPECT_TRUE(request.url.empty());
}

TEST_F(GUIConfigTest, RateAndPrivacyOpenTheirAddresses) {
    GUIConfig* const screen = OpenSettings();
    Press(*screen, "Panel/RateButton");
    Press(*screen, "Panel/PrivacyButton");
    // Links are recorded in the order of the presses: rating first, then privacy. For the second
    // one only a non-empty address is required.
    ASSERT_EQ(links.opened().size(), 2u);
    EXPECT_EQ(links.opened()[0], "https://play.google.com/store/apps/details?id=com.kelvora.runner");
    EXPECT_FALSE(links.opened()[1].empty());
}

TEST_F(GUIConfigTest, TutorialReplayLoadsTheEndlessSceneInTutorialFromItsFirstPhase) {
    // Phase 5 and Mission differ from the expected 0 and Endless, so the checks below prove that
    // the press really reset them.
    Configuration::SetLastCompletedBasicTutorialPhase(5);
    Configuration::SetCurrentGameMode(GameMode::Mission);
    Press(*OpenSettings(), "Panel/TutorialButton");
    // The replay is held in two values: the tutorial mode becomes Tutorial while the current mode
    // becomes Endless. Both are checked before any frame passes, so they must be set during the
    // press itself; only the loading screen is given two frames.
    EXPECT_EQ(Configuration::tutorialGameMode, GameMode::Tutorial);
    EXPECT_EQ(Configuration::lastCompletedBasicTutorialPhase(), 0);
    EXPECT_EQ(Configuration::currentGameMode(), GameMode::Endless);
    Steps(2);
    EXPECT_NE(world->FindObjectOfType<ZK::UI::GUILoadingIngame>(), nullptr) << "the loading screen opens";
}

TEST_F(GUIConfigTest, LanguagePopupRefreshesTheLabelWhenItCloses) {
    GUIConfig* const screen = OpenSettings();
    Press(*screen, "Panel/LanguageButton");
    Steps(5);
    ASSERT_EQ(Top(), ConstGUI::languageSelect);
    // The language is changed directly instead of through the popup's list. The settings label can
    // then show Español only if it is read again when the popup closes.
    Language::LanguageSettings::SetLanguage(Language::SystemLanguage::Spanish);
    Press(*TopScreen(), "Panel/AcceptButton");
    Steps(10);
    ASSERT_EQ(Top(), ConstGUI::config);
    EXPECT_EQ(Text("Panel/LanguageButton/LanguageName"), "Español");
}

// The cloud save and load through their confirmation, progress and result pages.
class GUIConfigCloudTest : public GUIConfigTest {
protected:
    // Sign-in is accepted by default here, and a test that needs a refusal turns it off before its
    // press. A fatal failure in SetUp keeps the test body from running, so tests may use the
    // screen pointer without checking it.
    void SetUp() override {
        games.SetAccepts(true);
        screen = OpenSettings();
        ASSERT_NE(screen, nullptr);
    }
    GUIConfig* screen = nullptr;
};

TEST_F(GUIConfigCloudTest, SaveConfirmsShowsProgressAndThenTheResult) {
    // Pairs the status given to the commit step with the text id expected on the result page.
    struct Case {
        platform::SavedGameRequestStatus commit;
        std::string result;
    };
    const Case cases[] = {{platform::SavedGameRequestStatus::Success, "global_savedSuccess_lbl"},
                          {platform::SavedGameRequestStatus::InternalError, "global_savedfailed_lbl"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Only the commit step is given a status, so both cases go through the same confirmation
        // and differ only in the result.
        games.SetStatus(platform::LocalGamesService::Step::Commit, c.commit);
        Press(*screen, "Panel/PanelAndroid/SaveButton");
        Steps(5);
        ASSERT_EQ(Top(), ConstGUI::popupGeneric);
        EXPECT_EQ(TopPageIndex(), ConstGUI::PopupGeneric::noYestWithTitle);
        EXPECT_EQ(TopPageExtra("titleId"), "guiconfirmsavedcloud_title_lbl");
        EXPECT_EQ(TopPageExtra("descriptionId"), "guiconfirmsavedcloud_description_lbl");
        // The fallback is true, so this passes only if the screen stored false itself; a missing
        // extra would fail.
        EXPECT_FALSE(TopPage()->GetBoolExtra("closePressYes", true));
        AnswerYes();
        // Enough frames for the progress page to come and go. The result then replaces it inside
        // the same popup.
        Steps(20);
        ASSERT_EQ(Top(), ConstGUI::popupGeneric) << "the popup stays open through the result";
        EXPECT_EQ(TopPageIndex(), ConstGUI::PopupGeneric::acceptNoTitle);
        EXPECT_EQ(TopPageExtra("descriptionId"), c.result);
        // Closes the result page so that the second case starts from the settings screen again.
        manager->BackUI();
        Steps(10);
        ASSERT_EQ(Top(), ConstGUI::config);
    }
    // The test never presses the sign-in button, so the save request must have signed the player
    // in on its way.
    EXPECT_EQ(SignInSprite(), "UI/Settings/SignedIn");
}

TEST_F(GUIConfigCloudTest, LoadConfirmationNamesTheLastSaveDateAndEndsOnItsResult) {
    // The load is made to fail at its read step, which must end on the download-failed text.
    games.SetStatus(platform::LocalGamesService::Step::Read, platform::SavedGameRequestStatus::InternalError);
    Press(*screen, "Panel/PanelAndroid/LoadButton");
    Steps(5);
    ASSERT_EQ(Top(), ConstGUI::popupGeneric);
    EXPECT_EQ(TopPageIndex(), ConstGUI::PopupGeneric::noYestWithTitle);
    EXPECT_EQ(TopPageExtra("titleId"), "guiconfirmdownloadcloud_title_lbl");
    EXPECT_EQ(TopPageExtra("descriptionId"), "guiconfirmdownloadcloud_description_lbl");
    AnswerYes();
    Steps(20);
    EXPECT_EQ(TopPageIndex(), ConstGUI::PopupGeneric::acceptNoTitle);
    EXPECT_EQ(TopPageExtra("descriptionId"), "global_downloadSaveFailed_lbl");
}

TEST_F(GUIConfigCloudTest, ARefusedSignInOpensNoConfirmationAndGivesInputBack) {
    games.SetAccepts(false);
    Press(*screen, "Panel/PanelAndroid/SaveButton");
    Steps(5);
    EXPECT_EQ(Top(), ConstGUI::config);
    // The press hands control to the sign-in, so a refusal has to make the screen usable again.
    EXPECT_TRUE(screen->inputActive());
    EXPECT_EQ(SignInSprite(), "UI/Settings/SignedOut");
}

TEST_F(GUIConfigCloudTest, SignOutClearsTheLastSaveAndTheBackground) {
    Press(*screen, "Panel/PanelAndroid/SignInButton");
    Steps(5);
    ASSERT_TRUE(games.signedIn());
    EXPECT_EQ(SignInSprite(), "UI/Settings/SignedIn");
    // The same button signs in and out. Signing in is given five frames, but signing out is
    // checked with no frame in between, so it must take effect within the press.
    Press(*screen, "Panel/PanelAndroid/SignInButton");
    EXPECT_FALSE(games.signedIn());
    EXPECT_EQ(SignInSprite(), "UI/Settings/SignedOut");
    // Both the stored save date and its label are cleared; checking only one could leave the other
    // showing the old account's save.
    EXPECT_TRUE(screen->lastDataCloud().empty());
    EXPECT_EQ(Text("Panel/PanelAndroid/LastSaved"), " ");
}

TEST_F(GUIConfigTest, RevokingConsentSignsOutClearsTheNicknameSavesStopsAnalyticsAndQuits) {
    games.SetAccepts(true);
    world->CreateGameObject("Privacy")->AddComponent<PrivacyManager>();
    PrivacyManager::ChangePrivacyConsentStatus(1);
    Configuration::SetNicknameUser("Runner");
    // The nickname is written to the save first. Otherwise the empty name read at the end could
    // simply mean that none was ever stored.
    Configuration::SaveValues();
    GUIConfig* const screen = OpenSettings();
    Press(*screen, "Panel/PanelAndroid/SignInButton");
    Steps(5);
    // Being signed in is a precondition: without it, the signed-out check after the revocation
    // would prove nothing.
    ASSERT_TRUE(games.signedIn());
    Press(*screen, "Panel/ConsentButton");
    Steps(5);
    ASSERT_EQ(Top(), ConstGUI::popupGeneric);
    EXPECT_EQ(TopPageIndex(), ConstGUI::PopupGeneric::selectOptionConsent);
    // The page carries its answer as a callback, which is called directly here instead of through
    // the page's own controls. The null fallback turns a missing callback into a failed assertion.
    const auto revoke = TopPage()->GetObjectExtra<UI::BoolAction>("callback", nullptr);
    ASSERT_TRUE(revoke);
    revoke(true);
    Steps(2);
    EXPECT_FALSE(games.signedIn());
    EXPECT_EQ(Configuration::nicknameUser(), "");
    const auto records = analytics.records();
    ASSERT_FALSE(records.empty());
    // The last record must be the one that switches collection off, so no analytics record may
    // follow it.
    EXPECT_EQ(records.back().kind, platform::RecordingAnalyticsService::Record::Kind::Collection);
    EXPECT_FALSE(records.back().enabled);
    EXPECT_FALSE(PrivacyManager::IsConsentAccepted());
    EXPECT_TRUE(world->quitting());
    // The cleared nickname was written: a fresh read of the save has it.
    FilePlayerPrefs::ResetFilePrefs();
    // Drops the values held in memory, so that the name checked below has to come from the save
    // file.
    Configuration::Reset();
    Configuration::LoadValues();
    EXPECT_EQ(Configuration::nicknameUser(), "");
}

// Needs no world or screen, because the lookup is a static function. Traditional Chinese has an id
// while plain Chinese gives an empty one, so callers must be ready for a language without a name.
TEST(GUIConfigNames, LanguageNameIdsFollowTheTable) {
    using Language::SystemLanguage;
    EXPECT_EQ(GUIConfig::GetLanguageNameId(SystemLanguage::English), "language_en");
    EXPECT_EQ(GUIConfig::GetLanguageNameId(SystemLanguage::ChineseTraditional), "language_zh");
    EXPECT_EQ(GUIConfig::GetLanguageNameId(SystemLanguage::Norwegian), "language_no");
    EXPECT_EQ(GUIConfig::GetLanguageNameId(SystemLanguage::Chinese), "") << "no name id";
}

}  // namespace
