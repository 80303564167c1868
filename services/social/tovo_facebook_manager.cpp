/*
 * Runs the Facebook manager with the network switched off while keeping its bookkeeping going.
 * Awake installs this object as the world's social-login answer, and Start loads the remote
 * settings, subscribes to game events and counts the session. Those events start a short delayed
 * save through the base class. OnDestroy takes back the subscriptions and the installed answer.
 */
#include "services/social/tovo_facebook_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "services/remote_config/kx_remote_config.h"

namespace ZK::Facebook {

void TovoFacebookManager::Login(BoolCallback callback) {
    if (isFacebookActive) {
        FacebookManagerBase::Login(std::move(callback));
        return;
    }
    if (callback) callback(false);
}

void TovoFacebookManager::Logout() {
    FacebookManagerBase::Logout();
    FilePlayerPrefs::SetInt(AUTO_LOGIN_ID, 0);
}

bool TovoFacebookManager::LoginOnce() { return FilePlayerPrefs::GetInt(SocialTexts::kFirstLoginKey, 0) != 0; }

int TovoFacebookManager::GetFacebookSession() { return FilePlayerPrefs::GetInt(m_facebookSessionCount, 0); }

void TovoFacebookManager::SetFacebookSession() {
    // A missing count reads as 0, so the first start stores 1.
    FilePlayerPrefs::SetInt(m_facebookSessionCount, GetFacebookSession() + 1);
}

// The invitation popups never show while the network is switched off.
bool TovoFacebookManager::IsFacebookPopUpAvailable(const ::UI::GUIBase* /*gui*/) { return false; }

void TovoFacebookManager::Awake() {
    // The scope is kept in a member because it ties the installed answer to this object's
    // lifetime; OnDestroy ends it.
    m_socialLogin.emplace(gameObject().world().services().Install<ZK::Store::ISocialLogin>(*this));
}

void TovoFacebookManager::Start() {
    m_isFacebookActiveServer = KxRemoteConfig::GetIntProperty(SocialTexts::kRemoteFacebookActive);
    // The flag is static and would outlive this component, so each Start sets it again. The
    // server's value is kept in its own field and does not feed it.
    isFacebookActive = false;
    m_facebookPopupLevelsSessions = KxRemoteConfig::GetIntProperty(SocialTexts::kRemotePopupLevelsSessions);
    m_facebookPopupLevelsPlaycount = KxRemoteConfig::GetIntProperty(SocialTexts::kRemotePopupLevelsPlaycount);
    m_facebookPopupMainmenuSessions = KxRemoteConfig::GetIntProperty(SocialTexts::kRemotePopupMainmenuSessions);
    Messenger::AddListener(TovoEvent::GameStateEvents::GameOver, GameOverHandler());
    Messenger::AddListener(TovoEvent::MissionModeEvents::MissionUnlocked, MissionUnlockedHandler());
    SetFacebookSession();
}

void TovoFacebookManager::OnDestroy() {
    Singleton<TovoFacebookManager>::OnDestroy();
    // Ends the registration made in Awake, so the world does not keep a reference to a destroyed
    // object.
    m_socialLogin.reset();
    Messenger::RemoveListener(TovoEvent::GameStateEvents::GameOver, GameOverHandler());
    Messenger::RemoveListener(TovoEvent::MissionModeEvents::MissionUnlocked, MissionUnlockedHandler());
}

void TovoFacebookManager::OnGameOver() {
    // Other game modes are skipped here; missions reach the same delayed save through
    // OnMissionUnlocked.
    if (Configuration::currentGameMode() == GameMode::Endless) StartCoroutine(SaveLocalDataLater());
}

void TovoFacebookManager::OnMissionUnlocked(Level* /*level*/) { StartCoroutine(SaveLocalDataLater()); }

engine::Routine TovoFacebookManager::SaveLocalDataLater() {
    // The coroutine gives control back here, so the event's other listeners run without waiting
    // for the save.
    co_await engine::WaitForSeconds(kSaveDelaySeconds);
    SaveLocalData({});
}

// Start and OnDestroy each build their own Callback through this function; removal works because
// both bind the same method to the same object.
Callback<> TovoFacebookManager::GameOverHandler() { return Callback<>::Bind<&TovoFacebookManager::OnGameOver>(this); }

Callback<Level*> TovoFacebookManager::MissionUnlockedHandler() {
    return Callback<Level*>::Bind<&TovoFacebookManager::OnMissionUnlocked>(this);
}

}  // namespace ZK::Facebook
