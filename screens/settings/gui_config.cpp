/*
 * Connects the settings screen's widgets to the sound, language, social, cloud and consent
 * services. Start copies the current state into the widgets, and the button handlers then act on
 * the services directly. Cloud actions pass through GuardedCheck and CheckAuthenticated, ask for
 * confirmation on a popup and start the transfer; its result returns as a Messenger event, which
 * replaces the page of the popup on top. Callbacks that may arrive late hold an engine::Ref to the
 * screen and check it before use. The input flag blocks a second sign-in step while one is
 * pending.
 */
#include "screens/settings/gui_config.h"

#include <algorithm>
#include <utility>

#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/config/game_mode.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/util/globals.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/popups/popup_texts.h"
#include "gui/screens/screens_texts.h"
#include "platform/analytics/analytics_service.h"
#include "platform/links/link_opener.h"
#include "platform/remote_config/remote_config_reads.h"
#include "platform/share/share_sheet.h"
#include "run/rules/tutorial_phase.h"
#include "screens/common/screen_calls.h"
#include "screens/language/language_name_ids.h"
#include "screens/language/language_select_texts.h"
#include "screens/settings/settings_texts.h"
#include "services/ads/kx_ads.h"
#include "services/consent/privacy_manager.h"
#include "services/consent/privacy_policy_util.h"
#include "services/social/gpgs_ids.h"
#include "services/social/social_manager.h"
#include "services/social/tovo_facebook_manager.h"

namespace ZK::UI {

namespace T = SettingsTexts;
using ::UI::ConstGUI;
using ::UI::ExtraPairs;
using GPGS::SocialManager;

namespace {

::UI::GUIManager* Manager() { return ::UI::GUIManager::instance(); }

// Switches the top screen, when it is a multi-page popup, to its plain notice with `descriptionId`.
void ShowCloudResult(const std::string_view descriptionId) {
    ::UI::GUIManager* const manager = Manager();
    // The result arrives as an event, and by then another screen may be on top. If that is not a
    // multi-page popup, the cast gives null and the result is not displayed.
    auto* const popup = manager ? dynamic_cast<::UI::GUISubGUIBase*>(manager->currentGUI()) : nullptr;
    if (!popup) return;
    popup->ShowSubGui(ConstGUI::PopupGeneric::acceptNoTitle,
                      ::UI::MakeExtras(ExtraPairs{PopupTexts::kDescriptionId, std::string(descriptionId)}));
}

// Switches the top popup to its progress page with `descriptionId`.
void ShowCloudProgress(const std::string_view descriptionId) {
    ::UI::GUIManager* const manager = Manager();
    // Works on the popup that asked for confirmation, so that popup must still be on top when the
    // player's answer is handled.
    auto* const popup = manager ? dynamic_cast<::UI::GUISubGUIBase*>(manager->currentGUI()) : nullptr;
    if (!popup) return;
    popup->ShowSubGui(ConstGUI::PopupGeneric::notification,
                      ::UI::MakeExtras(ExtraPairs{PopupTexts::kDescriptionId, std::string(descriptionId)}));
}

}  // namespace

// Registers fields and handlers under string names. OnCloudSaved and OnCloudLoaded are not among
// them, since they are reached through the Messenger.
void GUIConfig::Describe(engine::TypeBuilder<GUIConfig>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_sfx", &GUIConfig::m_sfx)
        .Field("m_music", &GUIConfig::m_music)
        .Field("m_LanguageName", &GUIConfig::m_LanguageName)
        .Field("m_panelIOS", &GUIConfig::m_panelIOS)
        .Field("m_panelAndroid", &GUIConfig::m_panelAndroid)
        .Field("m_bgButton", &GUIConfig::m_bgButton)
        .Field("m_bglogin", &GUIConfig::m_bglogin)
        .Field("m_bgSignout", &GUIConfig::m_bgSignout)
        .Field("m_lastSavedText", &GUIConfig::m_lastSavedText)
        .Field("m_facebookButton", &GUIConfig::m_facebookButton)
        .Field("m_connectText", &GUIConfig::m_connectText)
        .Field("m_disconnectText", &GUIConfig::m_disconnectText)
        .Field("btn_gamecenter", &GUIConfig::btn_gamecenter)
        .Field("btn_consent", &GUIConfig::btn_consent)
        .Method("CloseButtonOnClick", &GUIConfig::CloseButtonOnClick)
        .Method("PricacyPolicyButtonOnClick", &GUIConfig::PricacyPolicyButtonOnClick)
        .Method("LanguageButtonOnClick", &GUIConfig::LanguageButtonOnClick)
        .Method("RateButtonOnClick", &GUIConfig::RateButtonOnClick)
        .Method("ShareButtonOnClick", &GUIConfig::ShareButtonOnClick)
        .Method("AchivementButtonOnClick", &GUIConfig::AchivementButtonOnClick)
        .Method("LeaderBoardButtonOnClick", &GUIConfig::LeaderBoardButtonOnClick)
        .Method("OnToggleMusic", &GUIConfig::OnToggleMusic)
        .Method("OnToggleSFX", &GUIConfig::OnToggleSFX)
        .Method("PlayTutorial", &GUIConfig::PlayTutorial)
        .Method("FacebookLogin", &GUIConfig::FacebookLogin)
        .Method("GoogleLoginButtonOnClick", &GUIConfig::GoogleLoginButtonOnClick)
        .Method("GameCenterLogin", &GUIConfig::GameCenterLogin)
        .Method("ShowCloud", &GUIConfig::ShowCloud)
        .Method("SaveOnCloud", &GUIConfig::SaveOnCloud)
        .Method("LoadFromCloud", &GUIConfig::LoadFromCloud)
        .Method("ShowConsentPopup", &GUIConfig::ShowConsentPopup)
        .Method("OnCancel", &GUIConfig::OnCancel);
}

std::string_view GUIConfig::GetLanguageNameId(const Language::SystemLanguage language) {
    return LanguageNameIds::GetLanguageNameId(language);
}

namespace {

// Awake and OnDestroy both build their callback here, so the one removed names the same method and
// instance as the one added.
Callback<bool> SaveHandler(GUIConfig* const screen) {
    return Callback<bool>::Bind<&GUIConfig::OnCloudSaved>(screen);
}
Callback<bool> LoadHandler(GUIConfig* const screen) {
    return Callback<bool>::Bind<&GUIConfig::OnCloudLoaded>(screen);
}

}  // namespace

void GUIConfig::Awake() {
    ::UI::GUIBase::Awake();
    Messenger::AddListener(TovoEvent::CloudEvents::SaveOnCloud, SaveHandler(this));
    Messenger::AddListener(TovoEvent::CloudEvents::LoadFromCloud, LoadHandler(this));
}

// Mirrors Awake. Without the removals the Messenger would keep callbacks bound to a destroyed
// screen.
void GUIConfig::OnDestroy() {
    Messenger::RemoveListener(TovoEvent::CloudEvents::SaveOnCloud, SaveHandler(this));
    Messenger::RemoveListener(TovoEvent::CloudEvents::LoadFromCloud, LoadHandler(this));
    ::UI::GUIBase::OnDestroy();
}

void GUIConfig::Start() {
    ::UI::GUIBase::Start();
    if (engine::GameObject* const consent = btn_consent.Get()) {
        // The consent button appears once the player has answered the consent question, whether by
        // accepting or by cancelling.
        consent->SetActive(PrivacyManager::IsConsentAccepted() || PrivacyManager::IsConsentCanceled());
    }
    if (engine::GameObject* const android = m_panelAndroid.Get()) android->SetActive(true);
    if (engine::GameObject* const ios = m_panelIOS.Get()) ios->SetActive(false);
    engine::ui::Toggle* const sfx = m_sfx.Get();
    engine::ui::Toggle* const music = m_music.Get();
    // Without a sound manager the switches keep the state they already had.
    if (const SoundManager* const sound = SoundManager::Instance()) {
        if (sfx) sfx->SetIsOn(sound->sfxEnabled());
        if (music) music->SetIsOn(sound->musicEnabled());
    }
    // Bound only now, so that setting the switches above plays and changes nothing.
    const engine::Ref<GUIConfig> self(this);
    // The listener holds a Ref rather than a bare this, so a change reported after the screen is
    // gone does nothing.
    if (sfx) sfx->onValueChanged.AddListener([self](const bool value) {
        if (GUIConfig* const screen = self.Get()) screen->OnToggleSFX(value);
    });
    if (music) music->onValueChanged.AddListener([self](const bool value) {
        if (GUIConfig* const screen = self.Get()) screen->OnToggleMusic(value);
    });
    m_languageSupported = Language::LanguageSettings::GetLanguagesSupported();
    const auto found = std::find(m_languageSupported.begin(), m_languageSupported.end(),
                                 Language::LanguageSettings::currentLanguage());
    // Position of the current language in the supported list, or -1 when it is not there. If the
    // current language is third in the list, found - begin() is 2.
    currentLanguage = found == m_languageSupported.end() ? -1 : static_cast<int>(found - m_languageSupported.begin());
    UpdateLanguageText();
    const SocialManager* const social = SocialManager::Instance();
    // A missing social manager counts as signed out.
    SetSignInBackground(social && social->authenticated());
    UpdateLastSavedText();
    if (engine::GameObject* const facebook = m_facebookButton.Get()) {
        facebook->SetActive(Facebook::TovoFacebookManager::isFacebookActive);
        // The captions matter only while the button is visible, so they are left alone when the
        // login is switched off.
        if (Facebook::TovoFacebookManager::isFacebookActive) UpdateFacebookCaptions();
    }
}

void GUIConfig::OnCancel() {
    ::UI::GUIBase::OnCancel();
    CloseButtonOnClick();
}

void GUIConfig::UpdateLanguageText() const {
    StringTMSettings* const label = m_LanguageName.Get();
    if (!label) return;
    label->SetIdString(GetLanguageNameId(Language::LanguageSettings::currentLanguage()));
}

void GUIConfig::SetSignInBackground(const bool signedIn) const {
    // Both sprites are held by name; m_bglogin is the one for the signed-in state.
    if (engine::ui::Image* const background = m_bgButton.Get()) background->sprite = signedIn ? m_bglogin : m_bgSignout;
}

void GUIConfig::UpdateLastSavedText() const {
    StringTMSettings* const label = m_lastSavedText.Get();
    if (!label) return;
    if (m_lastDataCloud.empty()) {
        // With no date known, the id is cleared first and the blank text written after it, so the
        // label shows neither an old date nor a sentence with a gap.
        label->SetIdString("");
        label->SetText(T::kBlankLabel);
        return;
    }
    // The date goes in as the format argument of the localized sentence.
    label->SetIdString(T::kLastSavedId, {Language::FormatValue(m_lastDataCloud)});
}

void GUIConfig::UpdateFacebookCaptions() const {
    Facebook::TovoFacebookManager* const facebook = Facebook::TovoFacebookManager::Instance();
    // The captions follow the presence of a local user. Without a manager there is none, so the
    // connect caption shows.
    const bool present = facebook && facebook->localUser() != nullptr;
    if (engine::GameObject* const disconnect = m_disconnectText.Get()) disconnect->SetActive(present);
    if (engine::GameObject* const connect = m_connectText.Get()) connect->SetActive(!present);
}

// ---- Buttons ----------------------------------------------------------------------------------

void GUIConfig::CloseButtonOnClick() {
    ScreenCalls::PlayButtonSound();
    if (::UI::GUIManager* const manager = Manager()) manager->BackUI(nullptr, false);
}

void GUIConfig::PricacyPolicyButtonOnClick() { platform::LinkOpener::Current().OpenURL(PrivacyPolicyUtil::GetGameUrl()); }

void GUIConfig::LanguageButtonOnClick() {
    ::UI::GUIManager* const manager = Manager();
    if (!manager) return;
    const engine::Ref<GUIConfig> self(this);
    // Handed to the language popup as its close callback, so the label here picks up a language
    // chosen there. The Ref covers the case where this screen goes away first.
    const ::UI::Action refresh = [self] {
        if (const GUIConfig* const screen = self.Get()) screen->UpdateLanguageText();
    };
    manager->ShowPopup(ConstGUI::languageSelect, ExtraPairs{std::string(LanguageSelectTexts::kCloseCallbackKey), refresh});
}

void GUIConfig::RateButtonOnClick() {
    ScreenCalls::PlayButtonSound();
    // The address comes from remote config, whereas sharing uses the one in Globals; changing one
    // does not change the other.
    platform::LinkOpener::Current().OpenURL(platform::RemoteConfigReads::GetValueString(T::kMarketUrlKey));
}

void GUIConfig::ShareButtonOnClick() {
    ScreenCalls::PlayButtonSound();
    platform::ShareRequest request;
    request.text = Language::LanguageSettings::GetString(T::kSharedMessageId);
    // The shared text is the localized message, the line break constant and then the store
    // address.
    request.text.append(T::kShareLineBreak).append(Globals::market_url);
    request.mimeType = T::kShareMimeType;
    request.chooser = false;
    request.chooserTitle = T::kShareChooserTitle;
    platform::ShareSheet::Current().Share(request);
}

void GUIConfig::AchivementButtonOnClick() {
    ScreenCalls::PlayButtonSound();
    if (SocialManager* const social = SocialManager::Instance()) social->ShowAchievementsUI();
}

void GUIConfig::LeaderBoardButtonOnClick() {
    ScreenCalls::PlayButtonSound();
    SocialManager* const social = SocialManager::Instance();
    if (!social) return;
    // The leaderboard id is read from the world's resources at each press, so nothing has to be
    // loaded ahead.
    social->ShowLeaderboardUI(GPGSIds::Load(gameObject().world().resources()).leaderboard_top_runners);
}

// Reached through the listener bound in Start, so it plays the button sound on each change of the
// switch.
void GUIConfig::OnToggleMusic(const bool value) {
    ScreenCalls::PlayButtonSound();
    if (SoundManager* const sound = SoundManager::Instance()) sound->SetMusicEnabled(value);
}

void GUIConfig::OnToggleSFX(const bool value) {
    ScreenCalls::PlayButtonSound();
    if (SoundManager* const sound = SoundManager::Instance()) sound->SetSfxEnabled(value);
}

// Replays the basic tutorial inside an endless run: the tutorial mode and the last completed phase
// are set first, and the game mode is switched to Endless.
void GUIConfig::PlayTutorial() {
    ScreenCalls::PlayButtonSound();
    Configuration::tutorialGameMode = GameMode::Tutorial;
    Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::Crouch));
    Configuration::SetCurrentGameMode(GameMode::Endless);
    // GameSceneName reads the current game mode, so SetCurrentGameMode has to come before this
    // line or the scene of the previous mode would be loaded.
    ScreenCalls::OpenLoading(ConstGUI::ingameEndless, ScreenCalls::GameSceneName(Configuration::currentGameMode()), false,
                             {ConstGUI::mainMenu});
    ScreenCalls::EnterIngame();
}

void GUIConfig::FacebookLogin() {
    if (!inputActive()) return;
    Facebook::TovoFacebookManager* const facebook = Facebook::TovoFacebookManager::Instance();
    if (!facebook) return;
    // Logging out finishes within this call, so the input flag is not touched on this path.
    if (facebook->isPlayerLogged()) {
        facebook->Logout();
        UpdateFacebookCaptions();
        return;
    }
    // Input stays off until the login has answered and InputOnLater has waited, so further presses
    // meanwhile return at the check on top.
    SetInputActive(false);
    const engine::Ref<GUIConfig> self(this);
    facebook->Login([self](bool) {
        GUIConfig* const screen = self.Get();
        if (!screen) return;
        screen->UpdateFacebookCaptions();
        // The success value is ignored: the captions are refreshed and input comes back after a
        // failed login as well.
        screen->StartCoroutine(screen->InputOnLater());
    });
}

engine::Routine GUIConfig::InputOnLater() {
    // Being a coroutine of this screen, the wait does not block the frame.
    co_await engine::WaitForSeconds(T::kFacebookInputDelay);
    SetInputActive(true);
}

void GUIConfig::GoogleLoginButtonOnClick() {
    if (!inputActive()) return;
    SetInputActive(false);
    ScreenCalls::PlayButtonSound();
    SocialManager* const social = SocialManager::Instance();
    if (social && social->authenticated()) {
        social->Signout();
        // The date belongs to the account just signed out, so it is dropped and the label redrawn
        // before the background changes.
        m_lastDataCloud.clear();
        UpdateLastSavedText();
        SetSignInBackground(false);
    } else {
        // No follow-up is needed here; CheckAuthenticated itself updates the background and
        // fetches the date after a sign-in.
        CheckAuthenticated(nullptr);
    }
    SetInputActive(true);
}

void GUIConfig::GameCenterLogin() {
    ScreenCalls::PlayButtonSound();
    SocialManager* const social = SocialManager::Instance();
    // Does not start a sign-in: for a signed-out player only the button sound plays.
    if (!social || !social->authenticated()) return;
    SetSignInBackground(true);
    social->ShowAchievementsUI();
    m_lastDataCloud.clear();
}

// Shared entry of the cloud buttons. It returns at once while input is off, which makes a double
// press start one check, not two.
void GUIConfig::GuardedCheck(std::function<void()> onSignedIn) {
    if (!inputActive()) return;
    SetInputActive(false);
    ScreenCalls::PlayButtonSound();
    const engine::Ref<GUIConfig> self(this);
    // The action is moved into the lambda because the sign-in may answer after this method has
    // returned.
    CheckAuthenticated([self, onSignedIn = std::move(onSignedIn)](const bool signedIn) {
        if (signedIn) onSignedIn();
        // Runs for a failed sign-in too; otherwise the screen would stay locked after a refusal.
        if (GUIConfig* const screen = self.Get()) screen->SetInputActive(true);
    });
}

void GUIConfig::ShowCloud() {
    const engine::Ref<GUIConfig> self(this);
    GuardedCheck([self] {
        SocialManager* const social = SocialManager::Instance();
        if (!social) return;
        social->ShowSelectSavedGameUI([self](const platform::SelectUIStatus status) {
            // Closing the list or an error ends here. Only a chosen save goes on to LoadFromCloud,
            // which runs its own GuardedCheck and so needs the input to be on again by then.
            if (status != platform::SelectUIStatus::SavedGameSelected) return;
            if (GUIConfig* const screen = self.Get()) screen->LoadFromCloud();
        });
    });
}

void GUIConfig::SaveOnCloud() {
    const engine::Ref<GUIConfig> self(this);
    GuardedCheck([self] {
        // GuardedCheck runs this only for a signed-in player, so the confirmation is never offered
        // without an account.
        if (GUIConfig* const screen = self.Get()) screen->ShowCloudConfirmation(true);
    });
}

void GUIConfig::LoadFromCloud() {
    const engine::Ref<GUIConfig> self(this);
    GuardedCheck([self] {
        if (GUIConfig* const screen = self.Get()) screen->ShowCloudConfirmation(false);
    });
}

// Opens the popup first and fills it afterwards, because the extras are put on whichever screen is
// current once ShowPopup has run.
void GUIConfig::ShowCloudConfirmation(const bool save) {
    ::UI::GUIManager* const manager = Manager();
    if (!manager) return;
    manager->ShowPopup(ConstGUI::popupGeneric,
                       ExtraPairs{std::string(ScreensTexts::kIndexKey), ConstGUI::PopupGeneric::noYestWithTitle});
    // Captures just the flag, not the screen, so the answer works even if the settings screen is
    // gone.
    const ::UI::BoolAction answered = [save](const bool yes) {
        if (!yes) return;
        // The progress page is shown before the transfer starts. In the other order, a result that
        // came at once would be covered by the progress page.
        ShowCloudProgress(save ? T::kUploadingId : T::kDownloadingId);
        SocialManager* const social = SocialManager::Instance();
        if (!social) return;
        if (save) {
            social->SaveOnCloud();
        } else {
            social->LoadFromCloud();
        }
    };
    // Keys and values alternate in this list, so each key must be followed directly by its value.
    // The close-on-yes entry is false because the progress and result pages are shown on this same
    // popup.
    ExtraPairs pairs{PopupTexts::kTitleId, std::string(save ? T::kSaveTitleId : T::kLoadTitleId),
                     PopupTexts::kDescriptionId, std::string(save ? T::kSaveDescriptionId : T::kLoadDescriptionId),
                     PopupTexts::kClosePressYes, false, PopupTexts::kCallback, answered};
    if (!save) {
        // Only the load question takes the last saved date as a format argument. Key and value are
        // appended as a pair to keep the alternation.
        pairs.emplace_back(PopupTexts::kDescriptionExtra);
        pairs.emplace_back(std::vector<Language::FormatValue>{Language::FormatValue(m_lastDataCloud)});
    }
    ::UI::GUISubGUIBase::PutExtra(manager->currentGUI(), pairs);
}

void GUIConfig::ShowConsentPopup() {
    ::UI::GUIManager* const manager = Manager();
    if (!manager) return;
    manager->ShowPopup(ConstGUI::popupGeneric,
                       ExtraPairs{std::string(ScreensTexts::kIndexKey), ConstGUI::PopupGeneric::selectOptionConsent});
    // Withdraws consent in sequence: sign out, clear the nickname and save it, stop analytics,
    // revoke the consent, and close the app last so that the earlier steps have been carried out.
    const ::UI::BoolAction revoke = [](const bool yes) {
        if (!yes) return;
        SocialManager* const social = SocialManager::Instance();
        if (social && social->authenticated()) social->Signout();
        Configuration::SetNicknameUser("");
        // The configuration's entries reach the store only through its own save, which saves the store.
        Configuration::SaveValues();
        platform::AnalyticsService::Current().SetAnalyticsCollectionEnabled(false);
        if (PrivacyManager* const privacy = PrivacyManager::Instance()) privacy->RevokeConsent();
        // The app is closed through the ads object, so without one the consent is still revoked
        // but this call is skipped.
        if (KxLib::KxAds* const ads = KxLib::KxAds::instance()) ads->CloseApp();
    };
    ::UI::GUISubGUIBase::PutExtra(manager->currentGUI(), ExtraPairs{PopupTexts::kCallback, revoke});
}

// ---- Sign-in and cloud ---------------------------------------------------------------------

void GUIConfig::CheckAuthenticated(Follow follow) {
    SocialManager* const social = SocialManager::Instance();
    if (social && social->authenticated()) {
        if (follow) follow(true);
        return;
    }
    if (!social) {
        if (follow) follow(false);
        return;
    }
    const engine::Ref<GUIConfig> self(this);
    social->Authenticate([self, follow = std::move(follow)](const bool signedIn) {
        // Only the screen's own updates depend on it still existing; `follow` is called regardless
        // and has to check for itself what it uses.
        if (GUIConfig* const screen = self.Get()) {
            screen->SetSignInBackground(signedIn);
            // The date is fetched after a fresh sign-in only; the early return for a player
            // already signed in does not ask for it again.
            if (signedIn) screen->GetLastDataSaved();
        }
        if (follow) follow(signedIn);
    });
}

void GUIConfig::GetLastDataSaved() {
    SocialManager* const social = SocialManager::Instance();
    if (!social) return;
    const engine::Ref<GUIConfig> self(this);
    // The date arrives in a callback, so the label keeps its old text until then.
    social->GetLastDataSaved([self](std::string date) {
        GUIConfig* const screen = self.Get();
        if (!screen) return;
        screen->m_lastDataCloud = std::move(date);
        screen->UpdateLastSavedText();
    });
}

void GUIConfig::OnCloudSaved(const bool success) {
    ShowCloudResult(success ? T::kSaveSuccessId : T::kSaveFailedId);
    // A successful save makes the known date outdated, so it is asked for again. A failed one
    // leaves the label as it was.
    if (success) GetLastDataSaved();
}

// Loading does not change when the cloud save was made, so the date is not fetched again.
void GUIConfig::OnCloudLoaded(const bool success) { ShowCloudResult(success ? T::kLoadSuccessId : T::kLoadFailedId); }

}  // namespace ZK::UI
