#include "race/rules/multiplayer_game_rules_offline.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "character/armature/character_armature.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "net/session/multiplayer_session.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "platform/remote_config/remote_config_reads.h"
#include "race/race_texts.h"
#include "race/runner/multiplayer_speed_multiplier.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"
#include "services/analytics/analytics_event_sender.h"

namespace {

using Flags = NetworkPlayerDataFlags;
using Status = NetworkPlayerStatus;
using GameState = TovoEvent::GameStateEvents;
constexpr Flags kStartFlags = Flags::GameStartTimeStamp | Flags::Status;
constexpr double kStatusTimeOut = 30.0;
constexpr double kStatusPolling = 0.5;
constexpr int kHostFrameRate = 60;
constexpr int kBots = 2;
constexpr int kBotTriggerConnections = 2;
constexpr int kRacePlayers = 3;
constexpr float kMusicTransition = 0.5f;

// Replaces the screens with `id`, shown after `delay`; a screen without a template is logged and
// the race goes on without it.
void OpenScreen(const int id, const float delay) {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager || !manager->HasTemplate(id)) {
        engine::Log::Error(engine::FormatText(RaceTexts::kNoScreen, {std::to_string(id)}));
        return;
    }
    manager->ReplaceUI(id, delay);
}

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
    if (!m_gameServerInitializationCoroutine.IsRunning()) {
        m_gameServerInitializationCoroutine = StartCoroutine(GameServerInitializationRoutine());
    }
}

void MultiplayerGameRulesOffline::SubscribeSession(MultiplayerSession& match) {
    // The session outlives no rules it calls: a destroyed rules object reads as null here.
    const engine::Ref<MultiplayerGameRulesOffline> self(this);
    match.OnPlayerDisconnectedEvent().Add([self](const PlayerInfo& record) {
        if (MultiplayerGameRulesOffline* const rules = self.Get()) rules->OnPlayerDisconnectedEvent(record);
    });
    match.OnPlayerConnectedEvent().Add([self](const PlayerInfo& record) {
        if (MultiplayerGameRulesOffline* const rules = self.Get()) rules->OnPlayerConnectedEvent(record);
    });
}

engine::Routine MultiplayerGameRulesOffline::GameServerInitializationRoutine() {
    engine::Log::Info(RaceTexts::kWaitingForSession);
    co_await engine::WaitUntil([] { return session() != nullptr; });
    MultiplayerSession* match = session();
    match->networkGameInfo().SetPlayerCollisionEnabled(false);
    SubscribeSession(*match);
    // A player who joined before the rules listened counts as a connection too, so the local
    // player starts the bots whichever of the two came first.
    for (const PlayerInfo& record : match->playerList()) OnPlayerConnectedEvent(record);
    engine::Log::Info(RaceTexts::kWaitingForConnections);
    if (isHost()) co_await engine::WaitUntil([] { return session() && session()->playerCount() >= 1; });
    co_await engine::WaitUntil([] { return session() && session()->playerCount() >= kRacePlayers; });
    if (!(match = session())) co_return;
    if (isHost()) {
        match->networkGameInfo().SetState(NetworkGameState::StartingGame);
        match->SetRefuseIncomingConnections(true);
    }
    engine::Log::Info(RaceTexts::kWaitingForConnected);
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
        const int index = gameObject().world().random().Range(0, static_cast<int>(maps.size()));
        match->networkGameInfo().SetMapName(maps[static_cast<std::size_t>(index)]);
    }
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

engine::Routine MultiplayerGameRulesOffline::GameStartCountdownRoutine() {
    float elapsed = 0.0f;
    while (elapsed < startGameTimer()) {
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

void MultiplayerGameRulesOffline::OnPlayerConnectedEvent(const PlayerInfo& /*record*/) {
    if (!isHost()) return;
    ++m_numberConnections;
    if (m_numberConnections <= kBotTriggerConnections && !m_createCharacteIACoroutine.IsRunning() && !m_iaCreated) {
        m_createCharacteIACoroutine = StartCoroutine(WaitCreateCharacterIA());
    }
}

engine::Routine MultiplayerGameRulesOffline::WaitCreateCharacterIA() {
    const int minMillis = platform::RemoteConfigReads::GetIntProperty(RaceTexts::kBotMinMillisKey);
    const int maxMillis = platform::RemoteConfigReads::GetIntProperty(RaceTexts::kBotMaxMillisKey);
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
    FilePlayerPrefs::SetInt(RaceTexts::kFirstIngameEntryKey, 1);
    OpenScreen(UI::ConstGUI::ingameMultiplayer, 0.0f);
    // Once per race start, however many bots race.
    const bool withBots = std::any_of(runners().begin(), runners().end(),
                                      [](const RaceRunner& entry) { return entry.record->isBot(); });
    AnalyticsEventSender* const sender = AnalyticsEventSender::Instance();
    if (withBots && sender) sender->LogEvent(RaceTexts::kInitializedWithBotEvent);
}

void MultiplayerGameRulesOffline::StampPlaying(NetworkPlayerInfo& record) const {
    record.SetGameStartTimestamp(engine::Time::unscaledTime());
    record.SetStatus(Status::Playing);
    if (MultiplayerSession* const match = session()) {
        match->SendPlayerInfo(record, true, kStartFlags, KxMultiplayer::NetIds::kBroadcast);
    }
}

void MultiplayerGameRulesOffline::OnIngame() {
    MultiplayerGameRules::OnIngame();
    MultiplayerSession* const match = session();
    if (!match) return;
    if (isHost()) {
        match->networkGameInfo().SetServerGameStartTimestamp(engine::Time::unscaledTime());
        match->SendGameInfo(true, KxMultiplayer::NetIds::kBroadcast);
    }
    for (const PlayerInfo& record : match->playerList()) {
        if (record->isBot()) {
            StampPlaying(*record);
            continue;
        }
        if (!pickupsConsumed()) ConsumePickups();
        StampPlaying(*record);
        for (const RaceRunner& entry : runners()) {
            ZorvikCharacter* const runner = entry.runner.Get();
            if (!runner) continue;
            if (ZK::CharacterArmature* const rig = runner->armature()) {
                if (engine::Animator* const animator = rig->animator()) animator->Play(RaceTexts::kRunState);
            }
            runner->StartMovement();
        }
    }
}

void MultiplayerGameRulesOffline::OnGameOver() {
    MultiplayerGameRules::OnGameOver();
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) {
        sound->ReplaceDefaultMusicDataBase(nullptr);
        sound->PlayInGame(kMusicTransition);
    }
    if (runners().size() == 1) {
        OpenScreen(UI::ConstGUI::gameoverMultiplayer, kAloneResultsDelay);
        StopEveryRunner();
        return;
    }
    StopGameOverRoutine();
    SetGameOverRoutine(StartCoroutine(ShowResultsAfter(kResultsDelay)));
}

void MultiplayerGameRulesOffline::StopEveryRunner() {
    for (const RaceRunner& entry : runners()) {
        ZorvikCharacter* const runner = entry.runner.Get();
        if (!runner) continue;
        if (KinematicRigidbodyCharacterMotor* const motor = runner->motor()) motor->SetCollisionsEnabled(false);
        std::vector<MultiplayerSpeedMultiplier*> links;
        runner->gameObject().GetComponentsInChildren(links, true);
        for (MultiplayerSpeedMultiplier* const link : links) link->Disable();
        const std::string& id = entry.record->id();
        ApplySpeedMultiplier(id, std::string(RaceTexts::kStopFinishPrefix) + id, 1.0f, 0.0f, 1.0f, false,
                             KxMultiplayer::NetIds::kHost, -1.0f);
    }
}

engine::Routine MultiplayerGameRulesOffline::ShowResultsAfter(const float seconds) {
    co_await engine::WaitForSeconds(seconds);
    OpenScreen(UI::ConstGUI::gameoverMultiplayer, 0.0f);
}
