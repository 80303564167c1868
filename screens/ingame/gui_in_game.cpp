/*
 * Holds input off frame by frame until loading ends, then turns it on; start runs the base first,
 * then the subclass's listeners, then the optional ads call.
 */
#include "screens/ingame/gui_in_game.h"

#include "gui/screens/gui_manager.h"
#include "services/ads/kx_ads.h"

void GUIInGame::Awake() { StartCoroutine(InputAfterLoading()); }

void GUIInGame::Start() {
    GUIBase::Start();
    StartListeners();
    if (KxLib::KxAds* const ads = KxLib::KxAds::instance()) ads->OnEnterIngame();
}

void GUIInGame::OnDestroy() { RemoveListeners(); }

engine::Routine GUIInGame::InputAfterLoading() {
    while (UI::GUIManager::LoadingActive()) {
        SetInputActive(false);
        co_await engine::WaitForNextFrame();
    }
    SetInputActive(true);
}
