/*
 * Drives the start of a local-party race as one coroutine that waits for a session, three players
 * and their connected status, then splits by role. The host picks and loads a map, spawns the
 * runners and sends GameStart and InGame to the peers before raising them locally. A client marks
 * itself ready and ends its sequence there, leaving later steps to the states the host relays.
 * Connections seen by the host also start a second coroutine that adds bots, which lets a lone
 * player reach the required count. A session can vanish during a wait, so it is looked up again
 * before further use.
 */
#include "race/rules/multiplayer_game_rules_offline.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "net/session/multiplayer_session.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "platform/remote_config/remote_config_reads.h"
#include "race/race_texts.h"
#include "run/runner/zorvik_character.h"

namespace {

using Flags = NetworkPlayerDataFlags;
using Status = NetworkPlayerStatus;
using GameState = TovoEvent::GameStateEvents;
constexpr double kStatusTimeOut = 30.0;
constexpr double kStatusPolling = 0.5;
constexpr int kHostFrameRate = 60;
// One human plus two bots makes the three of kRacePlayers. Lowering this alone would leave a lone
// player stuck in the player-count wait, which has no timeout.
constexpr int kBots = 2;
constexpr int kBotTriggerConnections = 2;
constexpr int kRacePlayers = 3;

}  // namespace

void MultiplayerGameRulesOffline::Describe(engine::TypeBuilder<MultiplayerGameRulesOffline>& type) {
    type.Base<MultiplayerGameRules>();
}

MultiplayerGameRulesOffline* MultiplayerGameRulesOffline::current() {
    return dynamic_cast<MultiplayerGameRulesOffline*>(GameRules::current());
}

void MultiplayerGameRulesOffline::Start() {
    MultiplayerGameRules::Start();
    SetIsPartyOffline(true);
}

void MultiplayerGameRulesOffline::Initialize() {
    MultiplayerGameRules::Initialize();
    // A repeated Initialize while the sequence is still waiting must not start a second one, which
    // would subscribe and load the map twice.
    if (!m_gameServerInitializationCoroutine.IsRunning()) {
        m_gameServerInitializationCoroutine = StartCoroutine(GameServerInitializationRoutine());
    }
}

engine::Routine MultiplayerGameRulesOffline::GameServerInitializationRoutine() {
    engine::Log::Info(RaceTexts::kWaitingForSession);
    co_await engine::WaitUntil([] { return session() != nullptr; });
    MultiplayerSession* match = session();
    match->networkGameInfo().SetPlayerCollisionEnabled(false);
    SubscribeSessionPlayers(*match);
    // A player who joined before the rules listened counts as a connection too, so the local
    // player starts the bots whichever of the two came first.
    for (const PlayerInfo& record : match->playerList()) OnPlayerConnectedEvent(record);
    engine::Log::Info(RaceTexts::kWaitingForConnections);
    if (isHost()) co_await engine::WaitUntil([] { return session() && session()->playerCount() >= 1; });
    // Bots count as players here. The lambda fetches the session on each check, so a lost session
    // reads as not ready instead of leaving a stale pointer.
    co_await engine::WaitUntil([] { return session() && session()->playerCount() >= kRacePlayers; });
    if (!(match = session())) co_return;
    if (isHost()) {
        match->networkGameInfo().SetState(NetworkGameState::StartingGame);
        // The line-up is complete at this point, so newcomers are turned away before map loading
        // and spawning begin.
        match->SetRefuseIncomingConnections(true);
    }
    engine::Log::Info(RaceTexts::kWaitingForConnected);
    // The outcome of the wait is not examined; the sequence carries on with whoever is there once
    // it returns.
    co_await match->WaitForAllPlayerStatus(Status::Connected, kStatusTimeOut, false, kStatusPolling);
    if (!(match = session())) co_return;
    if (!isHost()) {
        if (const PlayerInfo local = match->localPlayerInfo()) {
            local->SetStatus(Status::ReadyToPlay);
            match->SendPlayerInfo(*local, true, Flags::Status, KxMultiplayer::NetIds::kBroadcast);
        }
        engine::Log::Info(RaceTexts::kWaitingForReady);
        co_await match->WaitForAllPlayerStatus(Status::ReadyToPlay, kStatusTimeOut, false, kStatusPolling);
        engine::Log::Info(RaceTexts::kInitializationEnd);
        co_return;
    }
    co_await HostStartSteps();
}

engine::Routine MultiplayerGameRulesOffline::HostStartSteps() {
    MultiplayerSession* match = session();
    engine::Time::SetTargetFrameRate(kHostFrameRate);
    const std::vector<std::string>& maps = mapSceneNames();
    if (!maps.empty()) {
        // The result indexes the list directly, so this relies on Range excluding its upper bound:
        // three maps give 0 to 2.
        const int index = gameObject().world().random().Range(0, static_cast<int>(maps.size()));
        match->networkGameInfo().SetMapName(maps[static_cast<std::size_t>(index)]);
    }
    // The map name must be set by now because the routine loads the map named in the game record.
    // Starting it without awaiting lets the host load while the clients do; the record is sent
    // ahead of the load command so they know which map is meant.
    const engine::Coroutine mapLoad = StartCoroutine(LoadMapSceneRoutine(nullptr));
    match->SendGameInfo(true, KxMultiplayer::NetIds::kBroadcast);
    SendCommand(Command::LoadGameMap);
    co_await mapLoad;

    SpawnCharacters();
    if (!(match = session())) co_return;
    co_await match->WaitForAllPlayerStatus(Status::LoadedGameMap, kStatusTimeOut, false, kStatusPolling);
    if (!(match = session())) co_return;

    match->networkGameInfo().SetState(NetworkGameState::InGame);
    match->SendGameInfo(true, KxMultiplayer::NetIds::kBroadcast);
    SendGameState(GameState::GameStart, KxMultiplayer::NetIds::kBroadcast);
    // The host takes no rules messages from the network, so it has to raise the state for itself
    // after sending it.
    Messenger::Broadcast<>(GameState::GameStart);
    co_await GameStartCountdownRoutine();

    SendGameState(GameState::InGame, KxMultiplayer::NetIds::kBroadcast);
    Messenger::Broadcast<>(GameState::InGame);
    engine::Log::Info(std::string(RaceTexts::kShouldStartMovement) + std::to_string(runners().size()));
    for (const RaceRunner& entry : runners()) {
        if (ZorvikCharacter* const runner = entry.runner.Get()) runner->StartMovement();
    }
    engine::Log::Info(RaceTexts::kInitializationEnd);
}

void MultiplayerGameRulesOffline::OnPlayerConnectedEvent(const PlayerInfo& /*record*/) {
    if (!isHost()) return;
    ++m_numberConnections;
    // The first connection starts the bots and a second one during that routine changes nothing.
    // From the third on, the count alone blocks a restart, so the bots' own arrivals cannot call
    // for more.
    if (m_numberConnections <= kBotTriggerConnections && !m_createCharacteIACoroutine.IsRunning() && !m_iaCreated) {
        m_createCharacteIACoroutine = StartCoroutine(WaitCreateCharacterIA());
    }
}

engine::Routine MultiplayerGameRulesOffline::WaitCreateCharacterIA() {
    const int minMillis = platform::RemoteConfigReads::GetIntProperty(RaceTexts::kBotMinMillisKey);
    const int maxMillis = platform::RemoteConfigReads::GetIntProperty(RaceTexts::kBotMaxMillisKey);
    // Drawn once and reused for each bot: a draw of 1500 gives 1.5 s, so the bots appear about 1.5
    // s and 3 s after the start.
    const float delay = static_cast<float>(gameObject().world().random().Range(minMillis, maxMillis)) / 1000.0f;
    if (!m_iaCreated) {
        for (int bot = 0; bot < kBots; ++bot) {
            co_await engine::WaitForSeconds(delay);
            if (MultiplayerSession* const match = session()) match->CreateIA();
            co_await engine::WaitForNextFrame();
        }
    }
    m_createCharacteIACoroutine = {};
}

void MultiplayerGameRulesOffline::OnGameStart() {
    MultiplayerGameRules::OnGameStart();
    Configuration::SetPlayMultiplayerCount(Configuration::playMultiplayerCount() + 1);
    ShowRaceHud();
}

void MultiplayerGameRulesOffline::OnIngame() {
    MultiplayerGameRules::OnIngame();
    MultiplayerSession* const match = session();
    if (!match) return;
    if (isHost()) {
        // Set on the host's unscaled clock and sent before the Playing records below.
        match->networkGameInfo().SetServerGameStartTimestamp(engine::Time::unscaledTime());
        match->SendGameInfo(true, KxMultiplayer::NetIds::kBroadcast);
    }
    for (const PlayerInfo& record : match->playerList()) {
        // A bot's record only needs its status sent. Pickup payment and movement hang on the human
        // records, and StartRunnersMoving covers every runner, bots included.
        if (record->isBot()) {
            SendPlaying(*record);
            continue;
        }
        if (!pickupsConsumed()) ConsumePickups();
        SendPlaying(*record);
        StartRunnersMoving();
    }
}

void MultiplayerGameRulesOffline::OnGameOver() {
    MultiplayerGameRules::OnGameOver();
    ShowResultsAfterGameOver();
}
