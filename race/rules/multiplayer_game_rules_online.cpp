/*
 * Runs one online match from both ends: a host that is not local takes the server branches, every
 * other peer the client ones. Initialize starts one long routine that moves from stage to stage by
 * waiting for all players to reach a status, while each client raises its own record to Connected
 * and then ReadyToPlay so that those waits can pass. Past the first wait, the routine ends as soon
 * as the current session is no longer the one it began with. On the server a single watchdog slot
 * limits the running stage, a side routine may add the bot, and timeouts, departures and the end
 * of the race all lead to ShutDownServer.
 */
#include "race/rules/multiplayer_game_rules_online.h"

#include <string>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "net/server/game_lift_server_config.h"
#include "net/server/game_lift_server_init.h"
#include "net/session/multiplayer_session.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "race/race_texts.h"

namespace {

constexpr double kStatusWaitSeconds = 30.0;
constexpr double kStatusPollSeconds = 0.5;
// The application's exit code when the start routine was asked for twice.
constexpr int kSecondStartExitCode = 1;

constexpr std::string_view kSecondStartRoutine = "m_gameServerInitializationCoroutine was not null goodbye sweet world";
constexpr std::string_view kConnectionTimeout =
    "Timeout luego de validar 2 usuarios conectados... Nunca cambiaron a Connected?";
constexpr std::string_view kLoadingTimeout = "Timeout antes de LoadedGameMap...";
constexpr std::string_view kMatchTimeout = "Timeout de la partida...";
constexpr std::string_view kStartingGameNow = "Starting Game Now";
constexpr std::string_view kTimeToCreateCharacter = "Time To Create character {0}";

void WriteLog(const std::string_view line) {
    if (GameLiftServerInit* const server = GameLiftServerInit::Instance()) server->WriteLog(line);
}

}  // namespace

void MultiplayerGameRulesOnline::Describe(engine::TypeBuilder<MultiplayerGameRulesOnline>& type) {
    type.Base<MultiplayerGameRules>();
}

MultiplayerGameRulesOnline* MultiplayerGameRulesOnline::current() {
    return dynamic_cast<MultiplayerGameRulesOnline*>(GameRules::current());
}

// Without a transport this is false, so callers then take the client path.
bool MultiplayerGameRulesOnline::dedicatedServer() {
    const UNetwork* const transport = network();
    return transport && transport->isHost() && !transport->isHostLocal();
}

void MultiplayerGameRulesOnline::Initialize() {
    MultiplayerGameRules::Initialize();
    SetIsPartyOffline(false);
    if (m_gameServerInitializationCoroutine) {
        WriteLog(kSecondStartRoutine);
        engine::Log::Error(std::string(kSecondStartRoutine));
        engine::World& world = gameObject().world();
        world.SetExitCode(kSecondStartExitCode);
        // The lambda holds the world and not this component, so the queued quit does not depend on
        // these rules still existing when it runs.
        world.mainThreadQueue().Post([&world] { world.Quit(); });
        return;
    }
    m_gameServerInitializationCoroutine = StartCoroutine(GameServerInitializationRoutine());
}

engine::Routine MultiplayerGameRulesOnline::GameServerInitializationRoutine() {
    // Read once and kept across all the waits, so the role cannot change halfway through the
    // routine.
    const bool server = dedicatedServer();
    if (server) {
        // At one frame per second, each per-frame poll below takes about a second on the server,
        // until the race frame rate is set after the ready wait.
        engine::Time::SetTargetFrameRate(kServerIdleFrameRate);
        GameLiftServerConfig::LoadConfig();
        if (GameLiftServerInit* const glue = GameLiftServerInit::Instance()) glue->Init();
    }
    engine::Log::Info(std::string(RaceTexts::kWaitingForSession));
    while (!session()) co_await engine::WaitForNextFrame();
    // This pointer identifies the match. It is compared with session() after each later wait and
    // before it is used again, because the session may have gone or been replaced in the meantime.
    m_session = session();
    m_session->networkGameInfo().SetPlayerCollisionEnabled(GameLiftServerConfig::playerCollisionEnabled());
    SubscribeSessionPlayers(*m_session);
    engine::Log::Info(std::string(RaceTexts::kWaitingForConnections));

    if (!server) {
        // Nothing else reports a phone's record as connected: once the server has accepted it,
        // the phone does, so that the server's wait for every player to be connected can pass.
        while (session() == m_session && !m_session->localPlayerInfo()) co_await engine::WaitForNextFrame();
        if (session() != m_session) co_return;
        const PlayerInfo own = m_session->localPlayerInfo();
        // The comparison only lets the status rise: a record already at Connected or beyond is
        // neither set back nor sent again.
        if (own->status() < NetworkPlayerStatus::Connected) {
            own->SetStatus(NetworkPlayerStatus::Connected);
            m_session->SendPlayerInfo(*own, true, NetworkPlayerDataFlags::Status, KxMultiplayer::NetIds::kBroadcast);
        }
    }
    if (server) {
        while (session() == m_session && m_session->playerCount() < 1) co_await engine::WaitForNextFrame();
        if (session() != m_session) co_return;
        const std::vector<std::string>& maps = mapSceneNames();
        // An empty list leaves the map name as it was, and the load is started either way.
        if (!maps.empty()) {
            const int index = engine::Random::Range(0, static_cast<int>(maps.size()));
            m_session->networkGameInfo().SetMapName(maps[static_cast<std::size_t>(index)]);
        }
        // The load begins with the first player and overlaps the wait for the others. The handle
        // is kept because the routine awaits it later, before it spawns the runners.
        m_mapLoadRoutine = StartCoroutine(LoadMapSceneRoutine({}));
    }
    while (session() == m_session && m_session->playerCount() < kPlayersPerMatch) {
        co_await engine::WaitForNextFrame();
    }
    if (session() != m_session) co_return;
    if (server) {
        // Both calls wait for the third player, since refusing connections any earlier would keep
        // the missing players out.
        m_session->networkGameInfo().SetState(NetworkGameState::StartingGame);
        m_session->SetRefuseIncomingConnections(true);
    }

    engine::Log::Info(std::string(RaceTexts::kWaitingForConnected));
    co_await m_session->WaitForAllPlayerStatus(NetworkPlayerStatus::Connected, kStatusWaitSeconds, false,
                                               kStatusPollSeconds);
    if (session() != m_session) co_return;
    if (server) {
        // This limit spans the ready wait, the delay before loading and the rest of the map load,
        // until the loading watchdog takes over the slot.
        StartWatchdog(kConnectionWatchdogSeconds, kConnectionTimeout);
    } else if (const PlayerInfo own = m_session->localPlayerInfo()) {
        own->SetStatus(NetworkPlayerStatus::ReadyToPlay);
        m_session->SendPlayerInfo(*own, true, NetworkPlayerDataFlags::Status, KxMultiplayer::NetIds::kBroadcast);
    }
    engine::Log::Info(std::string(RaceTexts::kWaitingForReady));
    co_await m_session->WaitForAllPlayerStatus(NetworkPlayerStatus::ReadyToPlay, kStatusWaitSeconds, false,
                                               kStatusPollSeconds);
    if (session() != m_session) co_return;
    if (!server) {
        // A client has nothing more to do here; its part of the race continues in OnGameStart,
        // OnIngame and OnGameOver.
        engine::Log::Info(std::string(RaceTexts::kInitializationEnd));
        co_return;
    }

    engine::Time::SetTargetFrameRate(kServerRaceFrameRate);
    co_await engine::WaitForSecondsRealtime(GameLiftServerConfig::secondsToStartLoading());
    if (session() != m_session) co_return;
    // The game info holds the chosen map name, so it is sent ahead of the command that makes the
    // clients load.
    m_session->SendGameInfo(true, KxMultiplayer::NetIds::kBroadcast);
    SendCommand(Command::LoadGameMap);
    co_await m_mapLoadRoutine;
    if (session() != m_session) co_return;

    // Spawning needs the server's own map, hence the await just before it. The loading limit
    // starts only now, so the server's own load does not use it up.
    SpawnCharacters();
    StartWatchdog(kLoadingWatchdogSeconds, kLoadingTimeout);
    co_await m_session->WaitForAllPlayerStatus(NetworkPlayerStatus::LoadedGameMap, kStatusWaitSeconds, false,
                                               kStatusPollSeconds);
    if (session() != m_session) co_return;

    m_session->networkGameInfo().SetState(NetworkGameState::InGame);
    m_session->SendGameInfo(true, KxMultiplayer::NetIds::kBroadcast);
    // SendGameState tells the other peers, and the Messenger broadcast raises the same event
    // inside this process. The InGame step below uses the same pair.
    SendGameState(TovoEvent::GameStateEvents::GameStart, KxMultiplayer::NetIds::kBroadcast);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameStart);
    co_await GameStartCountdownRoutine();
    if (session() != m_session) co_return;

    SendGameState(TovoEvent::GameStateEvents::InGame, KxMultiplayer::NetIds::kBroadcast);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
    WriteLog(kStartingGameNow);
    engine::Log::Info(std::string(RaceTexts::kShouldStartMovement) + std::to_string(runners().size()));
    // This moves the server's own copies of the runners; each client starts its copies in
    // OnIngame.
    StartRunnersMoving();
    StartWatchdog(kMatchWatchdogSeconds, kMatchTimeout);
    engine::Log::Info(std::string(RaceTexts::kInitializationEnd));
}

// The slot holds one watchdog at a time, so each stage gets a fresh limit: 300 seconds, then 180,
// then 180 again. The text is copied into a string that the routine owns, because the routine
// reads it long after this call has returned.
void MultiplayerGameRulesOnline::StartWatchdog(const double seconds, const std::string_view line) {
    ExtensionMethods::StartCoroutineSafe(*this, finalizeServerRoutine, WatchdogRoutine(seconds, std::string(line)));
}

engine::Routine MultiplayerGameRulesOnline::WatchdogRoutine(const double seconds, const std::string line) {
    co_await engine::WaitForSecondsRealtime(seconds);
    WriteLog(line);
    ShutDownServer();
}

// A watchdog, the scheduled quit and a departing player can all lead here; the flag lets only the
// first of them through.
void MultiplayerGameRulesOnline::ShutDownServer() {
    if (m_shutDown) return;
    m_shutDown = true;
    if (GameLiftServerInit* const server = GameLiftServerInit::Instance()) server->ShutDownServer();
}

// A negative secondsToAddBot turns the bot off. Otherwise each of the first two connections
// restarts the wait: with a setting of 10, players arriving at 0 and 4 seconds put the bot at 14.
// A third connection returns before the stop, and the wait still running then finds three players
// and adds nobody.
void MultiplayerGameRulesOnline::OnPlayerConnectedEvent(const PlayerInfo& /*record*/) {
    if (!dedicatedServer() || GameLiftServerConfig::secondsToAddBot() < 0) return;
    ++_numberConnections;
    if (_numberConnections > 2) return;
    ExtensionMethods::StopCoroutineSafe(*this, m_createCharacteIACoroutine);
    if (!m_iaCreated) m_createCharacteIACoroutine = StartCoroutine(WaitCreateCharacterIA());
}

engine::Routine MultiplayerGameRulesOnline::WaitCreateCharacterIA() {
    if (m_iaCreated) co_return;
    const double start = gameObject().world().time().realtimeSinceStartup;
    const double length = GameLiftServerConfig::secondsToAddBot();
    for (;;) {
        // Real time is compared, so the slow idle frame rate does not stretch the wait by more
        // than about a frame. A length of zero leaves the loop at once.
        const double elapsed = gameObject().world().time().realtimeSinceStartup - start;
        if (elapsed >= length) break;
        engine::Log::Info(engine::FormatText(kTimeToCreateCharacter, {std::to_string(length - elapsed)}));
        co_await engine::WaitForNextFrame();
    }
    // Cleared first: the bot's own connection must not stop this running routine.
    m_createCharacteIACoroutine = {};
    MultiplayerSession* const match = session();
    if (match && match->playerCount() <= 2) {
        // Set before CreateIA, so that a connection event raised by the bot itself does not start
        // another wait.
        m_iaCreated = true;
        match->CreateIA();
    }
}

void MultiplayerGameRulesOnline::OnGameStart() {
    MultiplayerGameRules::OnGameStart();
    // Counted ahead of the host check, so the count rises in both roles.
    Configuration::SetPlayMultiplayerCount(Configuration::playMultiplayerCount() + 1);
    if (isHost()) return;
    ShowRaceHud();
}

void MultiplayerGameRulesOnline::OnIngame() {
    MultiplayerGameRules::OnIngame();
    MultiplayerSession* const match = session();
    if (!match) return;
    if (isHost()) {
        // This start time is the server's reference point: ApplySpeedMultiplier uses it to convert
        // timestamps between clocks, so it is sent to the clients straight away.
        match->networkGameInfo().SetServerGameStartTimestamp(engine::Time::unscaledTime());
        match->SendGameInfo(true, KxMultiplayer::NetIds::kBroadcast);
        for (const PlayerInfo& record : match->playerList()) {
            // Clients report only their own record, so the host has to report the bots. Without
            // the Playing status, Rank would skip them and their finish would not be counted.
            if (record->isBot()) SendPlaying(*record);
        }
        return;
    }
    if (!pickupsConsumed()) ConsumePickups();
    if (const PlayerInfo own = match->localPlayerInfo()) SendPlaying(*own);
    StartRunnersMoving();
}

void MultiplayerGameRulesOnline::OnGameOver() {
    MultiplayerGameRules::OnGameOver();
    if (isHost()) return;
    ShowResultsAfterGameOver();
}

void MultiplayerGameRulesOnline::OnFinishLineCrossed(ZorvikCharacter* const runner) {
    const bool going = gameGoing();
    MultiplayerGameRules::OnFinishLineCrossed(runner);
    // Comparing the flag before and after the base call picks out the one crossing that ended the
    // match; earlier and later crossings schedule nothing.
    if (going && !gameGoing() && dedicatedServer()) ScheduleShutdownAfterMatch();
}

void MultiplayerGameRulesOnline::OnFinishForce() {
    MultiplayerGameRules::OnFinishForce();
    if (dedicatedServer()) ScheduleShutdownAfterMatch();
}

void MultiplayerGameRulesOnline::ScheduleShutdownAfterMatch() {
    // The handle is never cleared here, so a forced finish after a normal one keeps the first
    // deadline.
    if (m_shutdownRoutine) return;
    m_shutdownRoutine = ExtensionMethods::WaitAndCall(*this, Callback<>::Bind<&MultiplayerGameRulesOnline::ShutDownServer>(this),
                                    static_cast<float>(kShutdownAfterMatchSeconds), false);
}

void MultiplayerGameRulesOnline::OnPlayerDisconnectedEvent(const PlayerInfo& record) {
    if (dedicatedServer()) {
        const MultiplayerSession* const match = session();
        const int left = match ? match->playerCount() : 0;
        // With no session the count is 0, so match is read only when it exists. A lone bot counts
        // as an empty match.
        const bool onlyBot = left == 1 && match->players().front()->isBot();
        if (left == 0 || onlyBot) ShutDownServer();
    }
    MultiplayerGameRules::OnPlayerDisconnectedEvent(record);
}
