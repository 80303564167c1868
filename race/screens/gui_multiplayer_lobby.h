#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"
#include "net/records/network_game_state.h"
#include "net/session/multiplayer_session.h"

class InternetChecker;
class UNetwork;
namespace LocalRaceHost {
struct SessionHandlers;
}
namespace engine {
class Animator;
class GameObject;
class Scene;
}  // namespace engine
namespace KxGamelift {
struct MatchJoinResult;
}

namespace ZK::UI::Multiplayer {

class GUIPlayerInfoPanel;

// The race lobby (screen 24): starts the match session, either as the local host or by asking
// the matchmaking service for a race server and joining it as a client (falling back to the
// local race when that fails and the remote switch allows it), shows a panel per player as
// they join, watches reachability and reports search, lobby and loading times.
class GUIMultiplayerLobby : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIMultiplayerLobby, "ZK.UI.Multiplayer.GUIMultiplayerLobby")
public:
    using PlayerInfo = MultiplayerSession::PlayerInfo;

    static void Describe(engine::TypeBuilder<GUIMultiplayerLobby>& type);

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OpenGUI() override;
    void CloseGUI() override;
    void OnCancel() override;

    // The back button.
    void Exit();
    // Session handlers.
    void ZKOnPlayerConnected(const PlayerInfo& info);
    void ZKOnPlayerSessionInfoUpdated(const PlayerInfo& info) const;
    void ZKOnPlayerDisconnected(const PlayerInfo& info);
    void OnNetworkGameStatusChanged(NetworkGameState state);
    void OnSessionResponse(bool result, std::string_view error);

    // The online path: the requests, the connection probe, then the matchmaking request.
    void CreateMatch();
    void CloseMultiplayerGame();
    // Takes one unit of each equipped pickup; the lobby's own flow does not call it.
    static void ConsumePickups();

    // "[0-5]", "[5-10]", then tens: "[30-40]" for 37.
    static std::string GetTimeInterval(std::int64_t seconds);
    // Steps of `interval`: with 5, "[0-5]" for 3 and "[10-15]" for 12.
    static std::string GetTimeInterval(std::int64_t seconds, int interval);

    engine::GameObject* homeButton() const { return m_homeButton.Get(); }
    const std::vector<engine::Ref<GUIPlayerInfoPanel>>& playerPanels() const { return m_playerPanels; }
    GUIPlayerInfoPanel* localPlayerPanel() const { return m_localPlayerPanel.Get(); }
    float startSearchingTime() const { return m_startSearchingTime; }
    std::uint8_t playerNumberWhenJoined() const { return m_playerNumberWhenJoined; }

private:
    UNetwork* network();
    // The four session handlers, live until the lobby goes or removes them.
    LocalRaceHost::SessionHandlers MakeHandlers();
    void ForceOffline();
    void WatchSceneLoads();
    void OnMatchResult(const KxGamelift::MatchJoinResult& result, const std::string& region);
    void AddSessionHandlers();
    void SceneLoaded(const engine::Scene& scene);
    void OpenConnectionError(bool isTimeScale0, const std::string& errorMessage = {}) const;
    void InitializeFreePanel(const NetworkPlayerInfo& info) const;
    void ReportTime(std::string_view action, std::string_view event, float since) const;
    engine::Routine WaitToShowHomeButton();
    engine::Routine CheckInternetAccess();
    engine::Routine LoadSceneAsync(std::string sceneName);

    engine::Ref<UNetwork> m_network;
    engine::Ref<engine::GameObject> m_homeButton;
    engine::Ref<GUIPlayerInfoPanel> m_localPlayerPanel;
    std::vector<engine::Ref<GUIPlayerInfoPanel>> m_playerPanels;
    engine::Ref<engine::Animator> m_loadingMultiplayerPanel;
    engine::Ref<InternetChecker> ConnectionChecker;
    std::uint8_t m_playerNumberWhenJoined = 0;
    float m_startSearchingTime = -1.0f;
    float m_waitingForPlayerStartTime = -1.0f;
    float m_startLoadingGameTime = -1.0f;
    int m_sceneLoadedHandler = -1;
    // The session handlers hold it weakly: resetting it removes them all.
    std::shared_ptr<bool> m_handlersToken;
};

}  // namespace ZK::UI::Multiplayer
