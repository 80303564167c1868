/*
 * Runs the page shown when the race connection is lost. Start can freeze game time, picks the
 * description from the error message and reads how the page should be left. The first cancel
 * closes the session, then either goes back or loads the race home. Destroying the page restores
 * the time scale that Start saved.
 */
#include "race/screens/gui_error_host_disconnected.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "net/session/multiplayer_session_manager.h"
#include "race/screens/gui_error_multiplayers.h"
#include "race/screens/race_screens_texts.h"
#include "screens/common/screen_calls.h"

namespace ZK::UI {

void GUIErrorHostDisconnected::Describe(engine::TypeBuilder<GUIErrorHostDisconnected>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_descriptionText", &GUIErrorHostDisconnected::m_descriptionText)
        .Method("OnCancel", &GUIErrorHostDisconnected::OnCancel);
}

void GUIErrorHostDisconnected::Start() {
    namespace Texts = RaceScreensTexts;
    GUIBase::Start();
    // Saved before the freeze below; saved after it, OnDestroy would restore 0 and the game would
    // stay stopped.
    m_timeScale = engine::Time::timeScale();
    if (GetBoolExtra(std::string(Texts::kIsTimeScale0Key), true)) engine::Time::SetTimeScale(0.0f);
    const std::string message = GetStringExtra(std::string(Texts::kErrorMessageKey), std::string());
    const bool wrongVersion = message.find(Texts::kWrongVersion) != std::string::npos;
    if (m_descriptionText) {
        m_descriptionText->SetIdString(wrongVersion ? Texts::kVersionDescription : Texts::kConnectionDescription);
    }
    m_gui = engine::Ref<GUIErrorMultiplayers>(GUIErrorMultiplayers::Of(*this));
    m_IsLoadScene = GetBoolExtra(std::string(Texts::kIsLoadSceneKey), m_IsLoadScene);
}

void GUIErrorHostDisconnected::OnDestroy() {
    // A negative value means Start never saved a scale, while 0 is a real saved value and is put
    // back.
    if (m_timeScale >= 0.0f) engine::Time::SetTimeScale(m_timeScale);
}

void GUIErrorHostDisconnected::OnCancel() {
    using ::UI::ConstGUI;
    // Later presses are ignored, so the session is closed and the exit begun only once.
    if (m_isPressedButton) return;
    m_isPressedButton = true;
    ScreenCalls::PlayButtonSound();
    MultiplayerSessionManager::CloseCurrentSession();
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    if (!m_IsLoadScene) {
        manager->BackUI();
        return;
    }
    // On the way home the lobby is removed if it is open, otherwise the in-game race screen.
    manager->DestroyGUI(manager->Contains(ConstGUI::multiplayerLobby) ? ConstGUI::multiplayerLobby
                                                                      : ConstGUI::ingameMultiplayer);
    ScreenCalls::OpenLoading(ConstGUI::multiplayerHome, std::string(RaceScreensTexts::kHomeScene), true, {});
}

}  // namespace ZK::UI
