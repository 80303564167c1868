/*
 * Gets the local player into a race session and follows that session until the race starts
 * loading. OpenGUI picks the way in: a transport already marked as host opens a host session,
 * otherwise CreateMatch probes the connection, asks the matchmaker and joins the result as a
 * client, unless a remote switch leads to the local race through two scene loads. The host and
 * client ways both end in the four handlers built by MakeHandlers, which fill the player panels,
 * drive the banner and mark the phases timed for analytics. Connection failures along the way meet
 * in OpenConnectionError.
 */
#include "race/screens/gui_multiplayer_lobby.h"

#include <cmath>
#include <charconv>
#include <utility>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/animation/animator.h"
#include "engine/core/async_operation.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/util/extension_methods.h"
#include "foundation/util/globals.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "gui/widgets/gui_gradient.h"
#include "net/matchmaking/gamelift_matchmaking_client.h"
#include "net/matchmaking/region.h"
#include "net/session/multiplayer_build_version.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "platform/native/internet_reachability.h"
#include "platform/remote_config/remote_config_reads.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/screens/gui_player_info_panel.h"
#include "race/screens/lobby_texts.h"
#include "race/screens/race_screens_texts.h"
#include "race/session/local_race_host.h"
#include "race/support/internet_checker.h"
#include "screens/common/screen_calls.h"
#include "services/analytics/analytics_event_sender.h"

namespace ZK::UI::Multiplayer {
namespace {

using ::UI::ConstGUI;
using ::UI::ExtraPairs;
using ::UI::GUIManager;

// Whole seconds from `since` to now, truncated.
std::int64_t LobbySecondsSince(const float since) {
    // Unscaled time keeps running while the time scale is 0, so a paused game does not shorten the
    // measured spans.
    return static_cast<std::int64_t>(engine::Time::unscaledTime() - since);
}

// The remote text of seconds before the back button shows; 0 for text that is not a number.
float LobbyBackButtonDelay() {
    const std::string text = platform::RemoteConfigReads::GetValueString(LobbyTexts::kShowBackTimeKey);
    float seconds = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text has to be one finite number: "2.5" gives 2.5, while "2.5s" stops before the
    // end, an empty text has no digits and "inf" parses without being finite, so these three give
    // 0.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(seconds)) return 0.0f;
    return seconds;
}

}  // namespace

// The strings are the registered names, so a C++ member can be renamed as long as its string
// stays. Nothing in this file assigns these fields, which is why the code here tests each
// reference for null before using it.
void GUIMultiplayerLobby::Describe(engine::TypeBuilder<GUIMultiplayerLobby>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_homeButton", &GUIMultiplayerLobby::m_homeButton)
        .Field("m_localPlayerPanel", &GUIMultiplayerLobby::m_localPlayerPanel)
        .Field("m_playerPanels", &GUIMultiplayerLobby::m_playerPanels)
        .Field("m_loadingMultiplayerPanel", &GUIMultiplayerLobby::m_loadingMultiplayerPanel)
        .Field("ConnectionChecker", &GUIMultiplayerLobby::ConnectionChecker)
        .Method("Exit", &GUIMultiplayerLobby::Exit);
}

// ---- Start and end --------------------------------------------------------------------------

void GUIMultiplayerLobby::Start() {
    GUIBase::Start();
    if (engine::Animator* const banner = m_loadingMultiplayerPanel.Get()) banner->gameObject().SetActive(true);
    // Hidden until WaitToShowHomeButton ends. OnCancel also tests whether this object is active,
    // so the cancel action is held back for as long as the button is.
    if (engine::GameObject* const back = m_homeButton.Get()) back->SetActive(false);
    StartCoroutine(WaitToShowHomeButton());
    ScreenCalls::EnterIngame();
    StartCoroutine(CheckInternetAccess());
}

// The scene-load handler captures a bare this, so it has to be removed before the lobby is gone.
// Dropping the token turns the session handlers into no-ops without touching the session's own
// events.
void GUIMultiplayerLobby::OnDestroy() {
    if (m_sceneLoadedHandler != -1) gameObject().world().RemoveSceneLoadedHandler(m_sceneLoadedHandler);
    m_sceneLoadedHandler = -1;
    m_handlersToken.reset();
}

void GUIMultiplayerLobby::OnApplicationPause(const bool paused) {
    // Going to the background raises the connection error; coming back, with paused false, does
    // nothing.
    if (paused) CloseMultiplayerGame();
}

// Looks the transport up on first need and again whenever the stored reference is empty, so the
// result can still be null and callers have to test it.
UNetwork* GUIMultiplayerLobby::network() {
    if (!m_network) m_network = UNetwork::current();
    return m_network.Get();
}

void GUIMultiplayerLobby::OpenGUI() {
    // 1. The visit and the local player's panel.
    GUIBase::OpenGUI();
    ScreenCalls::LogAnalytics(LobbyTexts::kLobbyEvent);
    if (GUIPlayerInfoPanel* const local = m_localPlayerPanel.Get()) local->InitializeLocal();
    // 2. A host hosts.
    const UNetwork* const transport = network();
    // Tested before the remote switch below, so a host reaches neither the matchmaker nor the
    // offline wait.
    if (transport && transport->isHost()) {
        StartCoroutine(LocalRaceHost::CreateHostSession(MakeHandlers()));
        return;
    }
    // 3. Otherwise ask the matchmaker, unless the remote switch sends every race offline.
    if (platform::RemoteConfigReads::GetIntProperty(LobbyTexts::kForceOfflineKey) != 1) {
        CreateMatch();
        return;
    }
    // 4. Offline: the local race after a short wait.
    ExtensionMethods::WaitAndCall(*this, Callback<>::Bind<&GUIMultiplayerLobby::ForceOffline>(this), LobbyTexts::kForceOfflineDelay);
}

void GUIMultiplayerLobby::ForceOffline() {
    // Registered before the load starts, because the arrival of the home scene is what makes
    // SceneLoaded go on to the race scene.
    WatchSceneLoads();
    StartCoroutine(LoadSceneAsync(std::string(LobbyTexts::kHomeScene)));
}

void GUIMultiplayerLobby::CloseGUI() {
    GUIBase::CloseGUI();
    // With no current session there are no session events to stop listening to and no loading time
    // to report.
    if (!MultiplayerSessionManager::currentSession()) return;
    m_handlersToken.reset();
    ReportTime(LobbyTexts::kTimeInLoading, LobbyTexts::kTimeInLoadingEvent, m_startLoadingGameTime);
}

// ---- Host path ------------------------------------------------------------------------------

LocalRaceHost::SessionHandlers GUIMultiplayerLobby::MakeHandlers() {
    // The lobby is the token's only owner, so assigning a new one expires the handlers of an
    // earlier call at once: just the latest set can be live.
    m_handlersToken = std::make_shared<bool>(true);
    // The handlers must capture this weak pointer. A captured shared_ptr would keep the token
    // alive inside them, and resetting m_handlersToken would no longer switch them off.
    const std::weak_ptr<bool> token = m_handlersToken;
    const engine::Ref<GUIMultiplayerLobby> self(this);
    // Each handler runs only while this lobby lives and has not removed its handlers.
    const auto live = [token, self]() -> GUIMultiplayerLobby* { return token.expired() ? nullptr : self.Get(); };
    return LocalRaceHost::SessionHandlers{
        .playerConnected = [live](const PlayerInfo& info) { if (auto* const lobby = live()) lobby->ZKOnPlayerConnected(info); },
        .playerSessionInfoUpdated = [live](const PlayerInfo& info) { if (auto* const lobby = live()) lobby->ZKOnPlayerSessionInfoUpdated(info); },
        .playerDisconnected = [live](const PlayerInfo& info) { if (auto* const lobby = live()) lobby->ZKOnPlayerDisconnected(info); },
        .gameStateChanged = [live](const NetworkGameState state) { if (auto* const lobby = live()) lobby->OnNetworkGameStatusChanged(state); },
    };
}

// The client counterpart of passing MakeHandlers to CreateHostSession: here the session already
// exists, so the handlers are attached to its events one by one. Returning before MakeHandlers
// when there is no session leaves the current token untouched.
void GUIMultiplayerLobby::AddSessionHandlers() {
    MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
    if (!session) return;
    LocalRaceHost::SessionHandlers handlers = MakeHandlers();
    session->OnPlayerConnectedEvent().Add(std::move(handlers.playerConnected));
    session->OnPlayerSessionInfoUpdatedEvent().Add(std::move(handlers.playerSessionInfoUpdated));
    session->OnPlayerDisconnectedEvent().Add(std::move(handlers.playerDisconnected));
    session->networkGameInfo().OnNetworkGameStateChanged().Add(std::move(handlers.gameStateChanged));
}

// ---- Online path ----------------------------------------------------------------------------

void GUIMultiplayerLobby::CreateMatch() {
    engine::World& world = gameObject().world();
    KxGamelift::GameliftMatchmakingClient* const client = world.FindObjectOfType<KxGamelift::GameliftMatchmakingClient>();
    InternetChecker* const checker = ConnectionChecker.Get();
    // Both objects are needed, since the probe decides whether the matchmaker is asked at all.
    // When both are missing, the log names the matchmaking client.
    if (!client || !checker) {
        engine::Log::Error(!client ? LobbyTexts::kNoMatchmakingClient : LobbyTexts::kNoConnectionChecker);
        OpenConnectionError(false);
        return;
    }
    client->SetJoinOrCreateMatchQueueUrl(platform::RemoteConfigReads::GetValueString(LobbyTexts::kMatchmakingUrlKey));
    // An empty value leaves the client's CA file setting as it is.
    if (std::string caFile = platform::RemoteConfigReads::GetValueString(LobbyTexts::kMatchmakingCaFileKey); !caFile.empty()) {
        client->SetCaFile(std::move(caFile));
    }
    const std::string queue = platform::RemoteConfigReads::GetValueString(LobbyTexts::kQueueNameKey);

    KxGamelift::QueueMatchJoinRequest join;
    join.maxPossibleResults = LobbyTexts::kMaxResults;
    join.queueId = queue;
    join.region = KxGamelift::Region::US_EAST_1;
    join.buildName = LobbyTexts::kBuildName;
    // Descending player count puts the fuller matches first.
    join.sorting = KxGamelift::MatchFindSorting{.playerCount = KxGamelift::MatchFindSorting::SortingType::Descendent};

    // Queue, region and build name repeat those of the join request. Keep the two in step, so that
    // a match created here fits what other players' join requests ask for.
    KxGamelift::QueueMatchCreateRequest create;
    create.name = std::to_string(MultiplayerBuildVersion(Globals::MULTIPLAYER_LOCAL_VERSION).currentLocalVersion());
    create.queueId = queue;
    create.region = KxGamelift::Region::US_EAST_1;
    create.buildName = LobbyTexts::kBuildName;
    create.capacity = LobbyTexts::kCapacity;
    create.creator = LobbyTexts::kCreator;

    // The search time includes the probe.
    m_startSearchingTime = engine::Time::unscaledTime();
    const engine::Ref<GUIMultiplayerLobby> self(this);
    const engine::Ref<KxGamelift::GameliftMatchmakingClient> matchmaker(client);
    // The answers can arrive after this function has returned, so both requests are captured by
    // copy, and the lobby and the client are held as references that can be tested for null on
    // arrival.
    checker->GetInternetStatus([self, matchmaker, join, create](const bool hasConnection, bool /*goodConnection*/) {
        GUIMultiplayerLobby* const lobby = self.Get();
        KxGamelift::GameliftMatchmakingClient* const live = matchmaker.Get();
        // A lobby that is gone has no screen to report on, so this comes before the error case. A
        // missing client is treated like a missing connection.
        if (!lobby) return;
        if (!hasConnection || !live) {
            lobby->OpenConnectionError(false);
            return;
        }
        // The requested region travels with the callback because OnMatchResult hands it to the
        // rules as the server country.
        const std::string region = create.region;
        live->JoinOrCreateMatchQueue(join, create, [self, region](const KxGamelift::MatchJoinResult& result) {
            if (GUIMultiplayerLobby* const stillLobby = self.Get()) stillLobby->OnMatchResult(result, region);
        });
    });
}

// Has three outcomes. Success opens a client session at the returned address, and
// OnSessionResponse continues from there. A failure with the fallback switch at 1 moves to the
// local race without showing an error. Any other failure shows the popup and broadcasts the
// matchmaker's error text.
void GUIMultiplayerLobby::OnMatchResult(const KxGamelift::MatchJoinResult& result, const std::string& region) {
    if (result.success) {
        if (MultiplayerGameRules* const rules = MultiplayerGameRules::current()) rules->SetServerCountry(region);
        const engine::Ref<GUIMultiplayerLobby> self(this);
        MultiplayerSessionManager::CreateClientSession(
            result.ipAddress, result.port,
            [self](const bool connected, const std::string_view error) {
                if (GUIMultiplayerLobby* const lobby = self.Get()) lobby->OnSessionResponse(connected, error);
            },
            result.PlayerSessionId);
        return;
    }
    if (platform::RemoteConfigReads::GetIntProperty(LobbyTexts::kUseOfflineFallbackKey) == 1) {
        // As in ForceOffline, the watch has to be in place before the home scene loads, or nothing
        // would lead on to the race scene.
        WatchSceneLoads();
        gameObject().world().LoadScene(LobbyTexts::kHomeScene);
        return;
    }
    OpenConnectionError(false);
    Messenger::Broadcast<std::string>(MultiplayerEvents::GameRulesEvents::PlayerDisconnected, result.error);
}

void GUIMultiplayerLobby::OnSessionResponse(const bool result, const std::string_view error) {
    if (result) {
        // Handlers are attached only after a successful connection, so a failed attempt leaves no
        // live set behind.
        AddSessionHandlers();
        return;
    }
    // An empty error text adds no message to the popup; see OpenConnectionError.
    OpenConnectionError(false, std::string(error));
}

// ---- Fallback to the local race -------------------------------------------------------------

void GUIMultiplayerLobby::WatchSceneLoads() {
    // An id of -1 means that no handler is registered. Returning otherwise keeps one loaded scene
    // from running SceneLoaded twice and starting two loads or two host sessions.
    if (m_sceneLoadedHandler != -1) return;
    m_sceneLoadedHandler = gameObject().world().AddSceneLoadedHandler(
        [this](engine::Scene& scene, engine::LoadSceneMode) { SceneLoaded(scene); });
}

// Works as a two-step chain: the home scene starts the load of the race scene, and the race scene
// starts the host session and ends the watch. Other scenes are ignored and leave the watch
// running.
void GUIMultiplayerLobby::SceneLoaded(const engine::Scene& scene) {
    if (scene.name() == LobbyTexts::kHomeScene) {
        StartCoroutine(LoadSceneAsync(std::string(LobbyTexts::kRaceScene)));
        return;
    }
    if (scene.name() != LobbyTexts::kRaceScene) return;
    // The host flags are set before the host session is started. Without a transport they are
    // skipped and the session is still requested.
    if (UNetwork* const transport = network()) {
        transport->SetIsHost(true);
        transport->SetIsHostLocal(true);
    }
    StartCoroutine(LocalRaceHost::CreateHostSession(MakeHandlers()));
    // Ends the watch, so that a later load of the race scene does not start another host session.
    // The id returns to -1 so that WatchSceneLoads can register again.
    gameObject().world().RemoveSceneLoadedHandler(m_sceneLoadedHandler);
    m_sceneLoadedHandler = -1;
}

// The name is taken by value because the callers pass temporaries: a reference would dangle once
// the routine resumes after its first wait.
engine::Routine GUIMultiplayerLobby::LoadSceneAsync(const std::string sceneName) {
    const std::shared_ptr<engine::AsyncOperation> loading = gameObject().world().LoadSceneAsync(sceneName);
    if (!loading) co_return;
    loading->allowSceneActivation = true;
    // Polls once per frame for the log only. What follows the load is driven by SceneLoaded, not
    // by the end of this routine.
    while (!loading->isDone()) {
        engine::Log::Info(std::string(LobbyTexts::kSceneLoadProgress) + std::to_string(loading->progress()));
        co_await engine::WaitForNextFrame();
    }
    engine::Log::Info(LobbyTexts::kSceneLoadDone);
}

// ---- Session events -------------------------------------------------------------------------

void GUIMultiplayerLobby::ZKOnPlayerConnected(const PlayerInfo& info) {
    if (!info) return;
    MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    const UNetwork* const rulesNetwork = rules ? rules->network() : nullptr;
    MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
    // Another player's arrival takes a free panel. So does one that cannot be compared with the
    // local id because the rules, their network or the session is missing. Everything below
    // handles the local player's own arrival.
    if (!rulesNetwork || !session || info->id() != rulesNetwork->localClientId()) {
        InitializeFreePanel(*info);
        return;
    }
    // The local player has joined: the others already in the session fill the panels.
    if (engine::Animator* const banner = m_loadingMultiplayerPanel.Get()) banner->Play(LobbyTexts::kConnectedState);
    const std::vector<PlayerInfo> players = session->playerList();
    for (const PlayerInfo& other : players) {
        // The local player is left out here because OpenGUI has already set up a separate panel
        // with InitializeLocal.
        if (other && other->id() != info->id()) InitializeFreePanel(*other);
    }
    // Counts the whole list, not just the players given a panel. OnNetworkGameStatusChanged
    // appends this number to the name of the lobby time it saves.
    m_playerNumberWhenJoined = static_cast<std::uint8_t>(players.size());
    // The search phase ends and the lobby wait begins here; the wait is measured when the game
    // starts.
    m_waitingForPlayerStartTime = engine::Time::unscaledTime();
    ReportTime(LobbyTexts::kTimeInSearch, LobbyTexts::kTimeInSearchEvent, m_startSearchingTime);
    const std::uint8_t index = info->playerIndex();
    // The table holds one event name per player index, and an index past its end sends no event.
    // The index is unsigned, so no lower bound is needed.
    if (index < std::size(LobbyTexts::kTimeInLobbyEvents)) {
        // Counted from the start of the search, the same span that ReportTime has just sent, this
        // time under an event chosen by player index.
        const std::int64_t seconds = LobbySecondsSince(m_startSearchingTime);
        if (AnalyticsEventSender* const sender = AnalyticsEventSender::Instance()) {
            sender->LogEvent(LobbyTexts::kTimeInLobbyEvents[index],
                             {{std::string(LobbyTexts::kSecondsParameter), static_cast<std::int32_t>(seconds)},
                              {std::string(LobbyTexts::kIntervalsParameter), GetTimeInterval(seconds, LobbyTexts::kIntervalStep)}});
        }
    }
}

// Updates change nothing on this screen, but MakeHandlers still binds the method to fill its slot
// in the handler set.
void GUIMultiplayerLobby::ZKOnPlayerSessionInfoUpdated(const PlayerInfo& /*info*/) const {}

void GUIMultiplayerLobby::ZKOnPlayerDisconnected(const PlayerInfo& info) {
    const UNetwork* const transport = network();
    // A missing transport or an empty local id is taken as the loss of the local player's own
    // connection. It is tested before info, so the popup appears even when info is null.
    if (!transport || transport->localClientId().empty()) {
        OpenConnectionError(false);
        return;
    }
    if (!info) return;
    for (const engine::Ref<GUIPlayerInfoPanel>& ref : m_playerPanels) {
        GUIPlayerInfoPanel* const panel = ref.Get();
        // A panel must be initialized before its player id is compared. The loop does not stop at
        // the first match, so each panel showing this player is marked.
        if (panel && panel->isInitialized() && panel->playerId() == info->id()) panel->Disconnected();
    }
}

void GUIMultiplayerLobby::OnNetworkGameStatusChanged(const NetworkGameState state) {
    if (state != NetworkGameState::StartingGame) return;
    if (engine::Animator* const banner = m_loadingMultiplayerPanel.Get()) banner->Play(LobbyTexts::kLoadingState);
    // With input off, OnCancel does nothing and Exit stops after its click sound, so the player
    // cannot leave this way once loading has begun.
    SetInputActive(false);
    const std::int64_t seconds = LobbySecondsSince(m_waitingForPlayerStartTime);
    if (AnalyticsEventSender* const sender = AnalyticsEventSender::Instance()) {
        // For example, 12 seconds of waiting after joining as one of 3 players is saved under the
        // prefix followed by 3, with the label "[10-20]" and the value 12.
        sender->SaveEvent(LobbyTexts::kCategory, std::string(LobbyTexts::kTimeInLobbyPrefix) + std::to_string(m_playerNumberWhenJoined),
                          GetTimeInterval(seconds), seconds);
    }
    // CloseGUI measures the loading time from here.
    m_startLoadingGameTime = engine::Time::unscaledTime();
    ScreenCalls::LogAnalytics(LobbyTexts::kLoadingEvent);
}

// Panels are filled in list order, and isInitialized marks one as taken. When no panel is free,
// the player is left without one and nothing is reported.
void GUIMultiplayerLobby::InitializeFreePanel(const NetworkPlayerInfo& info) const {
    for (const engine::Ref<GUIPlayerInfoPanel>& ref : m_playerPanels) {
        GUIPlayerInfoPanel* const panel = ref.Get();
        if (panel && !panel->isInitialized()) {
            panel->Initialize(info);
            return;
        }
    }
}

// Sends one span in two forms whose labels can differ. SaveEvent gets the label with fixed bounds,
// LogEvent the one in steps of kIntervalStep: 12 seconds is "[10-20]" in the first and, if that
// step were 5, "[10-15]" in the second.
void GUIMultiplayerLobby::ReportTime(const std::string_view action, const std::string_view event, const float since) const {
    AnalyticsEventSender* const sender = AnalyticsEventSender::Instance();
    if (!sender) return;
    const std::int64_t seconds = LobbySecondsSince(since);
    sender->SaveEvent(LobbyTexts::kCategory, action, GetTimeInterval(seconds), seconds);
    sender->LogEvent(event, {{std::string(LobbyTexts::kSecondsParameter), static_cast<std::int32_t>(seconds)},
                             {std::string(LobbyTexts::kIntervalsParameter), GetTimeInterval(seconds, LobbyTexts::kIntervalStep)}});
}

// ---- Failures and leaving -------------------------------------------------------------------

void GUIMultiplayerLobby::OpenConnectionError(const bool isTimeScale0, const std::string& errorMessage) const {
    GUIManager* const manager = GUIManager::instance();
    if (!manager) return;
    // The popup is requested before the extras are put, since those go to whatever currentGUI()
    // returns at that moment.
    manager->ShowPopup(ConstGUI::error,
                       ExtraPairs{std::string(::ScreensTexts::kIndexKey), ConstGUI::Error::ConnectionError});
    ExtraPairs extras{std::string(RaceScreensTexts::kIsTimeScale0Key), isTimeScale0};
    // Extras are a flat list in which each key is followed by its value, so these two additions
    // belong together and in this order.
    if (!errorMessage.empty()) {
        extras.emplace_back(std::string(RaceScreensTexts::kErrorMessageKey));
        extras.emplace_back(errorMessage);
    }
    ::UI::GUISubGUIBase::PutExtra(manager->currentGUI(), ConstGUI::Error::ConnectionError, extras);
}

void GUIMultiplayerLobby::CloseMultiplayerGame() {
    GUIManager* const manager = GUIManager::instance();
    // An error popup that is already there ends the call, so a pause and a lost connection
    // together neither stack popups nor broadcast twice. Without a manager nothing is broadcast
    // either.
    if (!manager || manager->Contains(ConstGUI::error)) return;
    // The one call that passes true for the time-scale extra; the matchmaking, join and disconnect
    // failures pass false.
    OpenConnectionError(true);
    Messenger::Broadcast<std::string>(MultiplayerEvents::GameRulesEvents::PlayerDisconnected,
                                      std::string(LobbyTexts::kPartyOfflineLostFocus));
}

void GUIMultiplayerLobby::OnCancel() {
    const engine::GameObject* const back = m_homeButton.Get();
    // Cancel counts only when the back button could be pressed as well: input on and the button
    // shown.
    if (inputActive() && back && back->activeSelf()) Exit();
}

void GUIMultiplayerLobby::Exit() {
    // Played before the input test, so a press is heard even when it is ignored.
    ScreenCalls::PlayButtonSound();
    if (!inputActive()) return;
    // Switched off before anything is closed, so a second press returns at the test above instead
    // of leaving twice.
    SetInputActive(false);
    MultiplayerSessionManager::CloseCurrentSession();
    GUIGradient::ShowGradient(0.01f, 0.0f, 0.25f, false, true, nullptr, nullptr);
    GUIManager* const manager = GUIManager::instance();
    if (!manager) return;
    engine::World& world = gameObject().world();
    // The home scene is loaded from the callback, and the gradient continues only after that call.
    // The callback holds the world and not this lobby, which is the screen being replaced, so the
    // world has to outlive it.
    manager->ReplaceUI(
        ConstGUI::multiplayerHome,
        [&world] {
            world.LoadScene(LobbyTexts::kHomeScene);
            GUIGradient::ContinueGradient();
        },
        nullptr);
}

void GUIMultiplayerLobby::ConsumePickups() {
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    if (!inventory) return;
    // A kind without a product is skipped, and a kind listed twice is consumed twice.
    for (const MultiplayerConsumableType kind : inventory->equippedMultiplayerConsumables()) {
        if (auto* const product = inventory->GetMultiplayerConsumableProduct(kind)) product->Consume(1);
    }
}

// ---- Routines -------------------------------------------------------------------------------

engine::Routine GUIMultiplayerLobby::WaitToShowHomeButton() {
    co_await engine::WaitForSeconds(LobbyBackButtonDelay());
    // Fetched after the wait, because the object may have been destroyed in the meantime.
    if (engine::GameObject* const back = m_homeButton.Get()) back->SetActive(true);
}

// Tests at once and then every kReachabilityPeriod seconds, apart from the single probe in
// CreateMatch. The first failure ends the routine, so an outage is raised once and a later
// recovery is not watched.
engine::Routine GUIMultiplayerLobby::CheckInternetAccess() {
    while (true) {
        if (!platform::InternetReachability::Current().reachable()) {
            CloseMultiplayerGame();
            co_return;
        }
        co_await engine::WaitForSeconds(LobbyTexts::kReachabilityPeriod);
    }
}

// ---- Labels ---------------------------------------------------------------------------------

std::string GUIMultiplayerLobby::GetTimeInterval(const std::int64_t seconds) {
    // An upper bound belongs to the next label: 4 gives "[0-5]", 5 gives "[5-10]" and 10 gives
    // "[10-20]".
    if (seconds < 5) return engine::FormatText(LobbyTexts::kIntervalFormat, {"0", "5"});
    if (seconds < 10) return engine::FormatText(LobbyTexts::kIntervalFormat, {"5", "10"});
    // Integer division drops the units: 64 / 10 * 10 is 60, so the label is "[60-70]".
    const std::int64_t from = seconds / 10 * 10;
    return engine::FormatText(LobbyTexts::kIntervalFormat, {std::to_string(from), std::to_string(from + 10)});
}

std::string GUIMultiplayerLobby::GetTimeInterval(const std::int64_t seconds, const int interval) {
    // Widened to 64 bits so that 2 * step cannot overflow, whatever int is passed.
    const std::int64_t step = interval;
    std::int64_t from = 0;
    // With a step of 5, 3 keeps from at 0, 7 lies between 5 and 10 and gives 5, and 12 goes to the
    // division below, where 12 / 5 * 5 is 10.
    if (seconds >= step && seconds < 2 * step) {
        from = step;
    } else if (seconds >= 2 * step) {
        // The test avoids a division by zero: an interval of 0 gives "[0-0]".
        from = step > 0 ? seconds / step * step : 0;
    }
    return engine::FormatText(LobbyTexts::kIntervalFormat, {std::to_string(from), std::to_string(from + step)});
}

}  // namespace ZK::UI::Multiplayer
