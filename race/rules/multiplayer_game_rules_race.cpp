// Ranking, finishing, leaving players, timed speed multipliers and obstacle hits of the race
// rules.
#include <string>
#include <vector>

#include "character/effects/crash_effect.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"
#include "net/records/network_player_status.h"
#include "net/session/multiplayer_session.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "race/pickups/bubble.h"
#include "race/race_texts.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/runner/multiplayer_character_collision_handler.h"
#include "race/runner/multiplayer_speed_multiplier.h"
#include "race/sync/multiplayer_zorvik_character_synchronizer.h"
#include "run/rules/runner_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/obstacles/obstacle_controller.h"

namespace {

using Flags = NetworkPlayerDataFlags;
// Place and status share one message, so a peer does not see a finished runner with its old place.
constexpr Flags kFinishFlags = Flags::PlayerPosition | Flags::Status;

// The runner of the collision's own collider (the first contact's).
ZorvikCharacter* HitRunner(const engine::Collision& collision) {
    if (collision.contacts.empty()) return nullptr;
    const engine::Collider* const own = collision.contacts.front().thisCollider.Get();
    return own ? own->gameObject().GetComponentInParent<ZorvikCharacter>() : nullptr;
}

Bubble* WornBubble(const ZorvikCharacter& runner) { return runner.gameObject().GetComponentInChildren<Bubble>(); }

// The runner's state with its multipliers, to every peer.
void SendFullState(const ZorvikCharacter& runner) {
    if (auto* const sync = runner.gameObject().GetComponent<MultiplayerZorvikCharacterSynchronizer>()) {
        sync->SendPositionInfo(true, false);
    }
}

}  // namespace

void MultiplayerGameRules::LateUpdate() { Rank(); }

// Runs on the host each frame but sends only places that changed.
void MultiplayerGameRules::Rank() {
    MultiplayerSession* const match = session();
    if (!m_gameGoing || !match || m_runners.empty() || !isHost()) return;
    const std::vector<PlayerInfo>& players = match->players();
    for (const PlayerInfo& record : players) {
        if (record->status() != NetworkPlayerStatus::Playing) continue;
        const ZorvikCharacter* const own = RunnerOf(*record);
        if (!own) continue;
        const float distance = own->currentDistance();
        // Places count from zero and start behind those who have finished. With one finisher and
        // two runners at 120 and 100, the first gets place 1 and the second place 2. The
        // comparison is strict, so equal distances share a place.
        int place = m_finishedCharactersCount;
        for (const PlayerInfo& other : players) {
            if (other->id() == record->id() || other->status() != NetworkPlayerStatus::Playing) continue;
            const ZorvikCharacter* const runner = RunnerOf(*other);
            if (runner && runner->currentDistance() > distance) ++place;
        }
        if (place == record->playerPosition()) continue;
        record->SetPlayerPosition(static_cast<std::uint8_t>(place));
        match->SendPlayerInfo(*record, false, Flags::PlayerPosition, KxMultiplayer::NetIds::kBroadcast);
    }
}

// Stops the runner on whichever peer calls it, tidies it up on the peer that controls it, and
// leaves the places and the end of the match to the host.
void MultiplayerGameRules::OnFinishLineCrossed(ZorvikCharacter* const runner) {
    const PlayerInfo record = runner ? RecordOf(*runner) : nullptr;
    if (!record) return;
    const std::string& id = record->id();
    ApplySpeedMultiplier(id, std::string(RaceTexts::kStopFinishPrefix) + id, 1.0f, 0.0f, 1.0f, false,
                         KxMultiplayer::NetIds::kHost, -1.0f);
    if (Controls(*record)) {
        if (KinematicRigidbodyCharacterMotor* const motor = runner->motor()) motor->SetCollisionsEnabled(false);
        std::vector<MultiplayerSpeedMultiplier*> links;
        runner->gameObject().GetComponentsInChildren(links, true);
        for (MultiplayerSpeedMultiplier* const link : links) {
            // The stop applied above carries this prefix and has to stay active; boosts and
            // penalties are switched off so that they no longer act on the finished runner.
            if (link->sharedMessageId().find(RaceTexts::kStopFinishPrefix) == std::string_view::npos) link->Disable();
        }
        // Sent after the stop and the clean-up, so that peers receive the final set of
        // multipliers.
        SendFullState(*runner);
        if (auto* const handler = runner->gameObject().GetComponentInChildren<MultiplayerCharacterCollisionHandler>(true)) {
            gameObject().world().Destroy(&handler->gameObject());
        }
    }
    if (!isHost()) return;
    const UNetwork* const transport = network();
    // In the local party the player's own finish raises GameOver at once, even while bots are
    // still running. A bot's finish does not raise it.
    if (m_isPartyOffline && transport && id == transport->localClientId()) {
        Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameOver);
    }
    // FinishRecord changes the status, so a second crossing by the same runner is not counted
    // again.
    if (record->status() == NetworkPlayerStatus::Playing) {
        FinishRecord(*record);
        if (!m_isPartyOffline) WriteServerLog(engine::FormatText(RaceTexts::kReachedTheLine, {record->playerName()}));
    }
    MultiplayerSession* const match = session();
    // The match ends when everyone still in the session has finished; the m_gameGoing test makes
    // that happen once.
    if (match && m_finishedCharactersCount >= match->playerCount() && m_gameGoing) {
        EndGame();
        if (!m_isPartyOffline) {
            WriteServerLog(engine::FormatText(RaceTexts::kGameFinished, {std::to_string(match->playerCount())}));
        }
    }
}

void MultiplayerGameRules::FinishRecord(NetworkPlayerInfo& record) {
    record.SetStatus(NetworkPlayerStatus::GameOver);
    // The place is the count before it is raised, so the first finisher gets 0 and the next gets
    // 1. The GameOver status also takes the record out of Rank, which would otherwise overwrite
    // this place.
    record.SetPlayerPosition(static_cast<std::uint8_t>(m_finishedCharactersCount));
    if (MultiplayerSession* const match = session()) {
        match->SendPlayerInfo(record, true, kFinishFlags, KxMultiplayer::NetIds::kBroadcast);
    }
    // Addressed to the finisher alone, since the others are still racing.
    SendGameState(TovoEvent::GameStateEvents::GameOver, record.id());
    ++m_finishedCharactersCount;
}

void MultiplayerGameRules::EndGame() {
    // Cleared before the session check, so ranking stops even when there is no session left to
    // tell.
    m_gameGoing = false;
    MultiplayerSession* const match = session();
    if (!match) return;
    match->networkGameInfo().SetState(NetworkGameState::GameOver);
    match->SendGameInfo(true, KxMultiplayer::NetIds::kBroadcast);
}

void MultiplayerGameRules::OnFinishForce() {
    if (!isHost()) return;
    if (!m_isPartyOffline) WriteServerLog(RaceTexts::kFinishForced);
    for (const RaceRunner& entry : m_runners) {
        // Runners that have already finished keep their places; those still Playing take the next
        // ones in list order.
        if (entry.record->status() == NetworkPlayerStatus::Playing) FinishRecord(*entry.record);
    }
    EndGame();
}

void MultiplayerGameRules::OnPlayerDisconnectedEvent(const PlayerInfo& record) {
    StopGameOverRoutine();
    if (!record) return;
    UNetwork* const transport = network();
    const bool host = transport && transport->isHost();
    const bool hasLocalId = transport && !transport->localClientId().empty();
    const auto entry = std::find_if(m_runners.begin(), m_runners.end(),
                                    [&record](const RaceRunner& runner) { return runner.record->id() == record->id(); });
    // The host, or a client that still has a local id, removes the runner that left. The object is
    // destroyed before the erase, which invalidates the iterator.
    if (entry != m_runners.end() && (host || hasLocalId)) {
        if (ZorvikCharacter* const runner = entry->runner.Get()) gameObject().world().Destroy(&runner->gameObject());
        m_runners.erase(entry);
        m_character = nullptr;
    }
    // A client whose local id is empty keeps its runners and raises this message instead, unless
    // the record had already finished.
    if (transport && !host && !hasLocalId && record->status() != NetworkPlayerStatus::GameOver) {
        Messenger::Broadcast<std::string>(
            MultiplayerEvents::GameRulesEvents::PlayerDisconnected,
            engine::FormatText(RaceTexts::kPlayerDisconnected, {NetworkPlayerStatusName(record->status())}));
    }
    // Tested after the erase: going from three runners to two lets the race continue, going from
    // two to one ends it. The call is virtual, so the online rules also schedule their shutdown.
    if (host && m_gameGoing && m_runners.size() == 1) OnFinishForce();
}

void MultiplayerGameRules::ApplySpeedMultiplier(const std::string_view clientId, const std::string_view sharedId,
                                                const float startMultiplier, const float moveTowards,
                                                const float time, const bool selfDisable,
                                                const std::string_view senderId, const float timeStamp) {
    ZorvikCharacter* const runner = RunnerOfId(clientId);
    if (!runner) {
        engine::Log::Warning("ApplySpeedMultiplier: no runner for client id \"" + std::string(clientId) + "\"");
        return;
    }
    // The client id is appended to the shared id: a prefix P with client a is stored as Pa. Code
    // that looks a link up directly has to build the same form.
    const std::string storedId = std::string(sharedId) + std::string(clientId);
    MultiplayerSpeedMultiplier* link = MultiplayerSpeedMultiplier::FindSpeedMultiplier(runner->gameObject(), storedId);
    // An existing link with this id is initialized again, so repeating a multiplier restarts it
    // and does not stack a second one.
    if (!link) link = runner->gameObject().AddComponent<MultiplayerSpeedMultiplier>();
    float elapsed = 0.0f;
    MultiplayerSession* const match = session();
    if (timeStamp > 0.0f && match) {
        const float serverStart = match->networkGameInfo().serverGameStartTimestamp();
        // The host, and a sender without a record, fall back to the server's start time. The same
        // holds below for this peer's own start.
        const PlayerInfo sender = senderId == KxMultiplayer::NetIds::kHost ? nullptr : match->GetPlayerInfo(senderId);
        const PlayerInfo own = isHost() ? nullptr : match->localPlayerInfo();
        const float senderStart = sender ? sender->gameStartTimestamp() : serverStart;
        const float ownStart = own ? own->gameStartTimestamp() : serverStart;
        // Moves the sender's timestamp onto this peer's clock. With starts of 50 here and 20
        // there, a timestamp of 25 becomes 55; at 55.3 the effect is already 0.3 seconds old and
        // resumes from there.
        elapsed = engine::Time::unscaledTime() - (ownStart - senderStart + timeStamp);
    }
    link->Initialize(startMultiplier, moveTowards, time, clientId, storedId, selfDisable, elapsed);
}

void MultiplayerGameRules::ArmCrashPenalty(ZorvikCharacter& runner, const NetworkPlayerInfo& record) const {
    const std::string sharedId = std::string(RaceTexts::kCollisionMultiplierPrefix) + record.id();
    MultiplayerSpeedMultiplier* const link = MultiplayerSpeedMultiplier::FindSpeedMultiplier(runner.gameObject(), sharedId);
    // The penalty only restarts a link that already exists under this id; a runner without one
    // gets no penalty.
    if (!link) return;
    // The current place scales the duration: a base of 2 seconds with a factor of 0.5 gives 1
    // second.
    const float duration = m_crashPenaltyDuration * CrashPenaltyFactor(record.playerPosition());
    link->Initialize(m_crashPenalty, 1.0f, duration, record.id(), sharedId, true, 0.0f);
}

void MultiplayerGameRules::OnCharacterFrontCollision(const engine::Collision& collision) {
    const ObstacleController* const obstacle = ZK::RunnerGameRules::ObstacleOf(collision);
    ZorvikCharacter* const runner = HitRunner(collision);
    const PlayerInfo record = runner ? RecordOf(*runner) : nullptr;
    // A record also proves that there is at least one contact, which the code below relies on when
    // it reads the first one.
    if (!obstacle || !obstacle->enabled() || !record) return;
    const bool controlled = Controls(*record);
    // An online host leaves a human's hit to that player's own peer and handles only its bots.
    if (!m_isPartyOffline && isHost() && !record->isBot()) return;
    if (!m_isPartyOffline && !controlled) {
        // A remote runner leaves the obstacle in place on this phone: the two ignore each other.
        const engine::Collider* const hit = collision.collider.Get();
        const engine::Collider* const own = collision.contacts.front().thisCollider.Get();
        if (hit && own) gameObject().world().physics().IgnoreCollision(*hit, *own);
    }
    Bubble* const bubble = WornBubble(*runner);
    // In the local party any runner's hit removes the obstacle. Online it disappears only on a
    // peer that controls the runner that hit it.
    if (m_isPartyOffline || controlled) {
        if (CrashEffect* const effect = CrashEffect::instance()) effect->PlayOverColliders(obstacle->gameObject());
        gameObject().world().Destroy(&obstacle->gameObject());
    }
    // A bubble absorbs the hit, so neither penalty nor state follows. Only the controlling peer
    // announces the end and removes the bubble; elsewhere it stays on the runner for now.
    if (bubble) {
        if (controlled) {
            bubble->SendBubbleTimeOver();
            bubble->DestroyBubble();
        }
        return;
    }
    ArmCrashPenalty(*runner, *record);
    SendFullStateOfLocalPlayer(*runner);
}

void MultiplayerGameRules::OnCharacterSideCollision(const engine::Collision& collision) {
    ZorvikCharacter* const runner = HitRunner(collision);
    if (!runner) return;
    const bool shielded = WornBubble(*runner) != nullptr;
    if (!shielded) {
        runner->Crash(0.0f, ZK::RunnerGameRules::SideImpact(collision));
        // A scrape costs no race: once the stumble has played the rig runs on instead of
        // holding the crash.
        runner->ResetCrashStateDelayed(std::nullopt);
    }
    // The lane change happens with or without a bubble; the shield only spares the runner the
    // stumble and the state message.
    runner->MoveToLastLane();
    if (!shielded) SendFullStateOfLocalPlayer(*runner);
}

void MultiplayerGameRules::SendFullStateOfLocalPlayer(const ZorvikCharacter& runner) {
    const PlayerInfo record = RecordOf(runner);
    const UNetwork* const transport = network();
    // Only the local player's runner passes, so a bot's hit sends no state from here even on the
    // peer that drives it.
    if (record && transport && record->id() == transport->localClientId()) SendFullState(runner);
}
