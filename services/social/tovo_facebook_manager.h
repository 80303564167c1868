#pragma once

#include <optional>
#include <string_view>

#include "economy/inventory/social_login.h"
#include "engine/core/routine.h"
#include "engine/core/service_registry.h"
#include "foundation/events/callback.h"
#include "services/social/facebook_manager_base.h"
#include "services/social/social_texts.h"
#include "services/social/tovo_user_data.h"

namespace UI {
class GUIBase;
}
class Level;

namespace ZK::Facebook {

// The game's social-network manager, switched off: isFacebookActive is false from the start,
// whatever the remote configuration says, and every request gets the base's signed-out answer
// (Login answers false at once). It still counts sessions, reads its remote settings, and one
// second after each endless game over and each mission unlock asks the base to save the local
// data, which does nothing. It answers the world's social-login query with isFacebookActive, so
// the inventory's gift filter and the store cards agree.
class TovoFacebookManager : public ::Facebook::FacebookManagerBase<TovoUserData, TovoFacebookManager>,
                            public ZK::Store::ISocialLogin {
    ENGINE_COMPONENT_NAMED(TovoFacebookManager, "ZK.Facebook.TovoFacebookManager")

public:
    static constexpr double kSaveDelaySeconds = 1.0;

    static inline bool isFacebookActive = false;
    static inline int m_isFacebookActiveServer = 0;
    static inline int m_facebookPopupLevelsSessions = 3;
    static inline int m_facebookPopupLevelsPlaycount = 0;
    static inline int m_facebookPopupMainmenuSessions = 2;
    static constexpr std::string_view m_facebookSessionCount = SocialTexts::kSessionCountKey;
    static constexpr std::string_view AUTO_LOGIN_ID = SocialTexts::kAutoLoginKey;

    // Switched off: `callback(false)` at once.
    void Login(BoolCallback callback) override;
    // The base's logout, then "IsLoggedInFacebook" = 0.
    void Logout() override;
    // A first social-network login has happened ("FacebookLogin" is not 0).
    static bool LoginOnce();
    static int GetFacebookSession();
    // One more session in the store; written with the store's next save.
    void SetFacebookSession();
    static bool IsFacebookPopUpAvailable(const ::UI::GUIBase* gui);

    bool IsActive() const override { return isFacebookActive; }

    // Installs the social-login answer in the world's services.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Callback<> GameOverHandler();
    Callback<Level*> MissionUnlockedHandler();
    void OnGameOver();
    void OnMissionUnlocked(Level* level);
    engine::Routine SaveLocalDataLater();

    std::optional<engine::ServiceRegistry::Scope<ZK::Store::ISocialLogin>> m_socialLogin;
};

}  // namespace ZK::Facebook
