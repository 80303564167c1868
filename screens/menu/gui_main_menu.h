#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/config/game_mode.h"
#include "foundation/events/callback.h"
#include "gui/screens/gui_base.h"
#include "screens/menu/multiplayer_button_lock.h"

namespace engine {
class GameObject;
}

namespace ZK::UI {

// Screen 1, the hub: its buttons start an endless run through the loading screen, open the
// missions map, the multiplayer home, the minigame, the stores and the settings; it keeps the
// basic tutorial first, pushes at most one offer per opening, shows a cross-promotion view and
// asks before the back key leaves the app when told to.
class GUIMainMenu : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIMainMenu, "ZK.UI.GUIMainMenu")
public:
    static constexpr float kFadeSeconds = 0.25f;

    static void Describe(engine::TypeBuilder<GUIMainMenu>& type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCancel() override;
    void LostFocus() override;
    void Focus() override;
    void OpenGUI() override;

    void ButtonShopOnClick();
    void ButtonConsumableShopOnClick();
    void ButtonShopCustomOnClick();
    void ButtonConfigOnClick();
    void ButtonLevelsMenu();
    void ButtonMultiplayerMenu();
    void ButtonInfinity();
    void ButtonSnakeMiniGame();
    void LoadGame();

    bool isPushed() const { return m_IsPushed; }

    std::function<void()> onFocus;

private:
    // While the basic tutorial is unfinished: the tutorial run for `mode` starts (true).
    bool TutorialRule(GameMode mode);
    void ReplaceWithFade(int id, const ::UI::ExtraPairs& extras, ::UI::Action callbackShow = nullptr) const;
    void OpenLoading(::UI::Extras extras) const;
    ::UI::Extras MiniGameExtras() const;
    bool PushOffer();
    void ShowMultiplayerUnlocked() const;
    void OnInfoPanelShowed(engine::GameObject* panel);
    Callback<engine::GameObject*> InfoPanelHandler();
    static void Exit();
    static bool CrossPromotionWanted();

    engine::Ref<MultiplayerButtonLock> m_MultiplayerButtonLock;
    bool m_IsPushed = false;
    bool m_IsCheck = false;
    bool m_IgnoreOneCancel = false;
    bool m_listensInfoPanel = false;
};

}  // namespace ZK::UI
