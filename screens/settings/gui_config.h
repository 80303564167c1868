#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/toggle.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/system_language.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// The settings screen (5): sound and music switches, the language, the games-service sign-in
// with achievements, leaderboard and cloud save and load, the social-network login, the privacy
// policy, rating and sharing the game, the basic tutorial's replay and the consent withdrawal.
class GUIConfig : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIConfig, "ZK.UI.GUIConfig")
public:
    using Follow = std::function<void(bool)>;

    static void Describe(engine::TypeBuilder<GUIConfig>& type);

    // The string id of a language's name; empty for a language without one.
    static std::string_view GetLanguageNameId(Language::SystemLanguage language);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCancel() override;

    void CloseButtonOnClick();
    void PricacyPolicyButtonOnClick();
    void LanguageButtonOnClick();
    void RateButtonOnClick();
    void ShareButtonOnClick();
    void AchivementButtonOnClick();
    void LeaderBoardButtonOnClick();
    void OnToggleMusic(bool value);
    void OnToggleSFX(bool value);
    void PlayTutorial();
    void FacebookLogin();
    void GoogleLoginButtonOnClick();
    void GameCenterLogin();
    void ShowCloud();
    void SaveOnCloud();
    void LoadFromCloud();
    void ShowConsentPopup();

    // The cloud events: the result page on the popup on top.
    void OnCloudSaved(bool success);
    void OnCloudLoaded(bool success);

    int currentLanguageIndex() const { return currentLanguage; }
    const std::string& lastDataCloud() const { return m_lastDataCloud; }

private:
    // Calls `follow` with whether the player is signed in, signing in first when not.
    void CheckAuthenticated(Follow follow);
    void SetSignInBackground(bool signedIn) const;
    void GetLastDataSaved();
    void UpdateLastSavedText() const;
    void UpdateLanguageText() const;
    void UpdateFacebookCaptions() const;
    // Opens the cloud confirmation of `save` (else load) on the generic popup.
    void ShowCloudConfirmation(bool save);
    // A guarded sign-in step: input off, sound, the check with `onSignedIn`, input on after it.
    void GuardedCheck(std::function<void()> onSignedIn);
    engine::Routine InputOnLater();

    engine::Ref<engine::ui::Toggle> m_sfx;
    engine::Ref<engine::ui::Toggle> m_music;
    engine::Ref<StringTMSettings> m_LanguageName;
    engine::Ref<engine::GameObject> m_panelIOS;
    engine::Ref<engine::GameObject> m_panelAndroid;
    engine::Ref<engine::ui::Image> m_bgButton;
    std::string m_bglogin;
    std::string m_bgSignout;
    engine::Ref<StringTMSettings> m_lastSavedText;
    engine::Ref<engine::GameObject> m_facebookButton;
    engine::Ref<engine::GameObject> m_connectText;
    engine::Ref<engine::GameObject> m_disconnectText;
    engine::Ref<engine::ui::Image> btn_gamecenter;
    engine::Ref<engine::GameObject> btn_consent;
    std::vector<Language::SystemLanguage> m_languageSupported;
    int currentLanguage = -1;
    std::string m_lastDataCloud;
};

}  // namespace ZK::UI
