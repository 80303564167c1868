/*
 * Keeps the copies of a runner in step with its owner. The owner broadcasts numbered state
 * messages at a steady rate, adding the multiplier states to the full ones, and sends one at once
 * on a jump. A receiving copy applies the message, projects it over the time it was under way and
 * notes how far the projection is from its own distance. On the host, GetSpeedMultiplier works
 * that difference off as a change of speed, so the copy is not moved along the track in one go.
 * m_timeStamp is the next number on the owner and the last applied one on a copy.
 */
#include "race/sync/multiplayer_zorvik_character_synchronizer.h"

#include <algorithm>
#include <string>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/debug_gui/debug_gui.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "net/codec/binary_writer.h"
#include "net/codec/runner_state_message.h"
#include "net/records/network_player_info.h"
#include "net/records/network_player_status.h"
#include "net/session/i_hosting_glue.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "race/runner/multiplayer_speed_multiplier.h"
#include "race/support/network_obstacle_synchronizer.h"
#include "race/sync/sync_texts.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"

namespace {

using KxMultiplayer::RunnerStateMessage;

std::string SyncText(const float value) { return std::to_string(value); }

std::string Vec3Text(const engine::Vector3& value) {
    return "(" + SyncText(value.x) + ", " + SyncText(value.y) + ", " + SyncText(value.z) + ")";
}

}  // namespace

void MultiplayerZorvikCharacterSynchronizer::Describe(engine::TypeBuilder<MultiplayerZorvikCharacterSynchronizer>& type) {
    type.Base<NetworkEntityComponent>()
        .Field("m_sendRate", &MultiplayerZorvikCharacterSynchronizer::m_sendRate)
        .Field("m_sendFullRate", &MultiplayerZorvikCharacterSynchronizer::m_sendFullRate)
        .Field("m_maxDistanceThreshold", &MultiplayerZorvikCharacterSynchronizer::m_maxDistanceThreshold)
        .Field("m_resyncing", &MultiplayerZorvikCharacterSynchronizer::m_resyncing)
        .Field("m_logging", &MultiplayerZorvikCharacterSynchronizer::m_logging)
        .Field("m_uiDebug", &MultiplayerZorvikCharacterSynchronizer::m_uiDebug);
}

std::shared_ptr<NetworkPlayerInfo> MultiplayerZorvikCharacterSynchronizer::thisPlayerInfo() {
    // Looked up until a record is found, then kept. Until then callers get null and have to check
    // for it.
    if (!m_thisPlayerInfo) {
        if (const MultiplayerSession* const match = MultiplayerSessionManager::currentSession()) {
            m_thisPlayerInfo = match->GetPlayerInfo(clientId());
        }
    }
    return m_thisPlayerInfo;
}

bool MultiplayerZorvikCharacterSynchronizer::IsOwned() {
    const UNetwork* const transport = uNetwork();
    if (!transport) return false;
    if (transport->localClientId() == clientId()) return true;
    const std::shared_ptr<NetworkPlayerInfo> record = thisPlayerInfo();
    // The host owns the bots, which are known only by their record: until that is found, a bot
    // does not count as owned.
    return transport->isHost() && record && record->isBot();
}

bool MultiplayerZorvikCharacterSynchronizer::IsPlaying() {
    const std::shared_ptr<NetworkPlayerInfo> record = thisPlayerInfo();
    return record && record->status() == NetworkPlayerStatus::Playing;
}

void MultiplayerZorvikCharacterSynchronizer::Start() {
    m_elapsed = 0.0f;
    m_elapsedFull = 0.0f;
    m_timeStamp = 0;
    m_character = GetComponent<ZorvikCharacter>();
    RegisterToNetwork();
    Subscribe(true);
    // Adds nothing while the runner does not count as owned; for a bot whose record comes later,
    // Update tries again.
    AddListenerJump();
    const UNetwork* const transport = uNetwork();
    const std::shared_ptr<NetworkPlayerInfo> record = thisPlayerInfo();
    // On a host that is not local itself, the copy of a human player's runner passes through
    // obstacles.
    if (transport && transport->isHost() && !transport->isHostLocal() && record && !record->isBot()) {
        DisableCollisionWithObstacles();
    }
}

void MultiplayerZorvikCharacterSynchronizer::DisableCollisionWithObstacles() {
    const ZorvikCharacter* const runner = m_character.Get();
    const engine::Collider* const own = runner && runner->motor() ? runner->motor()->collider() : nullptr;
    if (!own) return;
    std::vector<NetworkObstacleSynchronizer*> obstacles;
    // Covers the obstacles that are in the world at the time of this call.
    gameObject().world().FindObjectsOfType(obstacles);
    std::vector<engine::Collider*> colliders;
    for (const NetworkObstacleSynchronizer* const obstacle : obstacles) {
        colliders.clear();
        obstacle->gameObject().GetComponentsInChildren(colliders, true);
        for (const engine::Collider* const collider : colliders) gameObject().world().physics().IgnoreCollision(*own, *collider);
    }
}

void MultiplayerZorvikCharacterSynchronizer::OnDestroy() {
    Subscribe(false);
    RemoveListenerJump();
    // Takes the correction out of the runner's chain, which would otherwise keep a link to a
    // destroyed component.
    if (ZorvikCharacter* const runner = m_character.Get(); runner && runner->motor()) runner->RemoveSpeedGetter(Entry());
}

void MultiplayerZorvikCharacterSynchronizer::Subscribe(const bool add) {
    // A repeated call with the same value changes nothing, so the listener is not added twice.
    if (m_subscribed == add) return;
    m_subscribed = add;
    Messenger::SetListening(add, TovoEvent::GameStateEvents::InGame,
                            Callback<>::Bind<&MultiplayerZorvikCharacterSynchronizer::OnEnterIngame>(this));
}

// The start of the run on this peer's clock; Receive needs it to convert the sender's times.
void MultiplayerZorvikCharacterSynchronizer::OnEnterIngame() { m_localStartTime = engine::Time::unscaledTime(); }

void MultiplayerZorvikCharacterSynchronizer::AddListenerJump() {
    if (m_isAddListener || !IsOwned()) return;
    Messenger::AddListener(TovoEvent::CharacterEvents::Jumped,
                           Callback<>::Bind<&MultiplayerZorvikCharacterSynchronizer::OnCharacterJump>(this));
    m_isAddListener = true;
}

void MultiplayerZorvikCharacterSynchronizer::RemoveListenerJump() {
    if (!m_isAddListener) return;
    Messenger::RemoveListener(TovoEvent::CharacterEvents::Jumped,
                              Callback<>::Bind<&MultiplayerZorvikCharacterSynchronizer::OnCharacterJump>(this));
    m_isAddListener = false;
}

void MultiplayerZorvikCharacterSynchronizer::OnCharacterJump() {
    // Goes out at once as a full message, without waiting for m_sendRate. The flag set after it
    // makes the regular messages repeat the jump, in case this unreliable one is lost.
    SendPositionInfo(true, true);
    m_jumpAnnounced = true;
}

bool MultiplayerZorvikCharacterSynchronizer::RepeatsJump() {
    const KinematicRigidbodyCharacterMotor* const motor = m_character ? m_character->motor() : nullptr;
    // Once the runner stops rising the flag drops, and it stays down until the next jump is
    // announced, so a falling runner does not send its old jump again.
    m_jumpAnnounced = m_jumpAnnounced && motor && motor->isJump() && motor->velocity().y > 0.0f;
    return m_jumpAnnounced;
}

void MultiplayerZorvikCharacterSynchronizer::Update() {
    if (!IsPlaying()) return;
    const float deltaTime = engine::Time::deltaTime();
    if (!IsOwned()) {
        // A copy sends nothing; it only counts down the time in which its correction acts.
        if (m_remainingAdjustTime > 0.0f) m_remainingAdjustTime -= deltaTime;
        return;
    }
    // Not null here, because IsPlaying has just found the record and it is kept.
    const std::shared_ptr<NetworkPlayerInfo> record = thisPlayerInfo();
    if (record->isBot() && !m_isAddListener) AddListenerJump();
    m_elapsed += deltaTime;
    m_elapsedFull += deltaTime;
    // The full rate is looked at only when a regular message is due. With rates of 0.2 and 0.5,
    // the full one is the third message, at about 0.6.
    if (m_elapsed >= m_sendRate) SendPositionInfo(m_elapsedFull >= m_sendFullRate, RepeatsJump());
}

void MultiplayerZorvikCharacterSynchronizer::LateUpdate() {
    const UNetwork* const transport = uNetwork();
    ZorvikCharacter* const runner = m_character.Get();
    if (!transport || !transport->isHost() || !runner || !runner->motor() || IsOwned()) return;
    const std::shared_ptr<NetworkPlayerInfo> record = thisPlayerInfo();
    if (!record || record->isBot()) return;
    // Re-appended every frame so that the correction acts after every other link.
    runner->RemoveSpeedGetter(Entry());
    // Out of play the link stays out, so the runner is no longer corrected.
    if (record->status() == NetworkPlayerStatus::Playing) runner->AddSpeedGetter(Entry());
}

void MultiplayerZorvikCharacterSynchronizer::GetSpeedMultiplier(float& speed) const {
    // A non-positive working-off time (editor data) would divide by zero: no correction.
    if (m_remainingAdjustTime <= 0.0f || m_sendFullRate <= 0.0f) return;
    // Spreads the difference over the working-off time: 3 units behind with a rate of 1.5 adds 2
    // to the speed. A negative difference slows the copy down, and the clamp bounds the result
    // either way.
    speed = std::clamp(speed + m_currentDiff / m_sendFullRate, kMinCorrectedSpeed, kMaxCorrectedSpeed);
}

void MultiplayerZorvikCharacterSynchronizer::WriteBody(const bool full, const bool jump, std::vector<std::uint8_t>& out) {
    // Both callers have checked the runner and its motor, so neither is tested here.
    ZorvikCharacter& runner = *m_character;
    const KinematicRigidbodyCharacterMotor& motor = *runner.motor();
    RunnerStateMessage state;
    const engine::Vector3 position = runner.transform().position();
    state.z = position.z;
    state.y = position.y;
    state.distance = runner.currentDistance();
    state.lane = runner.currentLane();
    state.speed = runner.currentSpeed();
    state.crouching = motor.isCrouching();
    state.grounded = motor.isGrounded();
    state.jump = jump;
    // The offset is handed to each append below, which needs it for the entry count.
    const std::size_t countOffset = KxMultiplayer::WriteRunnerStateBody(state, out);
    if (!full) return;
    std::vector<MultiplayerSpeedMultiplier*> links;
    gameObject().GetComponents(links);
    for (const MultiplayerSpeedMultiplier* const link : links) {
        // One scratch block serves all links, so it is emptied before each of them.
        m_stateBlock.clear();
        link->SerializeTo(m_stateBlock);
        KxMultiplayer::AppendRunnerStateEntry(link->sharedMessageId(), m_stateBlock, countOffset, out);
    }
}

// The body alone, without kind, number and time; empty when there is no runner or motor.
std::vector<std::uint8_t> MultiplayerZorvikCharacterSynchronizer::SerializePositionInfo(const bool full, const bool jump) {
    std::vector<std::uint8_t> body;
    if (m_character && m_character->motor()) WriteBody(full, jump, body);
    return body;
}

void MultiplayerZorvikCharacterSynchronizer::SendPositionInfo(const bool full, const bool jump) {
    UNetwork* const transport = uNetwork();
    // Tested before the timers are reset, so a send that cannot happen now stays due.
    if (!transport || !m_character || !m_character->motor() || !IsPlaying()) return;
    // Every message restarts the regular timer, one sent for a jump included, and a full one
    // restarts the full timer as well.
    m_elapsed = 0.0f;
    if (full) m_elapsedFull = 0.0f;
    m_lastTimeStamp = engine::Time::unscaledTime();
    m_buffer.clear();
    KxMultiplayer::BinaryWriter writer(m_buffer);
    // Kind, number and time stand before the body; the receiver looks at the first byte to tell
    // the kind.
    writer.WriteUInt8(RunnerStateMessage::kKind);
    writer.WriteUInt32(m_timeStamp);
    writer.WriteFloat(m_lastTimeStamp);
    WriteBody(full, jump, m_buffer);
    ++m_timeStamp;
    transport->Send(sharedMessageId(), m_buffer, false, KxMultiplayer::NetIds::kBroadcast);
}

void MultiplayerZorvikCharacterSynchronizer::OnNetworkMessageReceived(const std::string_view /*senderClientId*/,
                                                                     const std::span<const std::uint8_t> data) {
    // While m_resyncing is set, messages are dropped unread.
    if (data.empty() || data[0] != RunnerStateMessage::kKind || m_resyncing) return;
    // IsPlaying also makes sure of the record, which Receive uses without a check.
    if (IsOwned() || !IsPlaying() || !m_character || !m_character->motor()) return;
    // The whole message is checked before any of it is applied.
    const std::optional<RunnerStateMessage> message = KxMultiplayer::ParseRunnerStateMessage(data);
    if (!message) {
        engine::Log::Warning(std::string(SyncTexts::kBadRunnerState) + std::string(sharedMessageId()));
        return;
    }
    // Drops what arrives late or twice: after number 8, both 7 and another 8 are ignored.
    if (message->number <= m_timeStamp) return;
    Receive(*message);
}

void MultiplayerZorvikCharacterSynchronizer::Receive(const RunnerStateMessage& message) {
    ZorvikCharacter& runner = *m_character;
    KinematicRigidbodyCharacterMotor& motor = *runner.motor();
    const std::shared_ptr<NetworkPlayerInfo> record = thisPlayerInfo();
    // Shifts the sender's clock to this one by the two start times. With a local start at 12 and
    // the player's at 10 the offset is 2, so a message sent at 15 counts as 17 here; received at
    // 17.1, it was about 0.1 under way. Without a start time in the record, the clocks are
    // compared as they are.
    const float offset = record->gameStartTimestamp() > 0.0f ? m_localStartTime - record->gameStartTimestamp() : 0.0f;
    const float adjustedTime = message.senderTime + offset;
    m_report.clear();
    if (m_logging) {
        Report(engine::FormatText(SyncTexts::kReportReceived, {std::to_string(message.number), std::to_string(m_timeStamp)}));
    }
    // Save the copy's own state.
    const float now = engine::Time::unscaledTime();
    // Position and distance are not const, since the lift below may replace them.
    engine::Vector3 savedPosition = runner.transform().position();
    float savedDistance = runner.currentDistance();
    const float savedSpeed = runner.currentSpeed();
    if (m_logging) {
        Report(engine::FormatText(SyncTexts::kReportOriginal,
                                  {Vec3Text(savedPosition), SyncText(savedDistance), SyncText(savedSpeed),
                                   motor.isGrounded() ? "True" : "False", motor.isCrouching() ? "True" : "False",
                                   SyncText(now)}));
        Report(engine::FormatText(SyncTexts::kReportReceivedState,
                                  {Vec3Text(engine::Vector3(savedPosition.x, message.y, message.z)),
                                   SyncText(message.distance), SyncText(message.speed), message.grounded ? "True" : "False",
                                   message.crouching ? "True" : "False", SyncText(message.senderTime),
                                   SyncText(adjustedTime)}));
    }
    // The correction is out of the chain while the message is applied; LateUpdate puts it back on
    // the host.
    runner.RemoveSpeedGetter(Entry());
    // Apply the message; the world x stays the copy's own.
    runner.SetCurrentSpeed(message.speed);
    runner.SetCurrentDistance(message.distance);
    runner.transform().SetPosition({savedPosition.x, message.y, message.z});
    runner.SetCurrentLane(message.lane);
    // Only starts a crouch; a message without the flag does not end one.
    if (message.crouching && !motor.isCrouching()) runner.Crouch();
    // A repeated flag finds the copy in the air already; the motor would refuse it anyway.
    if (message.jump && !motor.isJump()) runner.Jump(false);
    ApplyMultipliers(message);
    // Taken after the jump, so that restoring it gives back the take-off speed and not the
    // velocity from before the message.
    const engine::Vector3 savedVelocity = motor.velocity();
    // The projection probes the ground; what it decides is undone with the rest, so a jump just
    // started keeps its take-off.
    const KinematicRigidbodyCharacterMotor::GroundState savedGround = motor.groundState();
    const float latency = now - adjustedTime;
    if (m_logging) Report(engine::FormatText(SyncTexts::kReportAdjust, {SyncText(latency)}));
    // With no time to make up, the message's own distance is compared below.
    if (latency > 0.0f) Project(latency);
    // A grounded owner above the copy: the copy is lifted onto what the owner stands on.
    const engine::Vector3 projected = runner.transform().position();
    if (message.grounded && projected.y > savedPosition.y) {
        savedPosition = projected;
        // With the saved distance moved along, the difference below comes out as 0 and the lift
        // leaves nothing to work off.
        savedDistance = runner.currentDistance();
    }
    // Positive when the owner is ahead. A projection at 105 against a copy at 102 gives 3, or 2 if
    // the threshold is 2, so the rest of a large gap is left to later messages.
    m_currentDiff = std::clamp(runner.currentDistance() - savedDistance, -m_maxDistanceThreshold, m_maxDistanceThreshold);
    // The same span that GetSpeedMultiplier divides by, so a speed that is not clamped covers just
    // this difference. Each new message replaces both values.
    m_remainingAdjustTime = m_sendFullRate;
    if (m_logging) {
        Report(engine::FormatText(SyncTexts::kReportDiff, {SyncText(m_currentDiff), SyncText(m_remainingAdjustTime)}));
    }
    // Restore: the copy keeps its own motion and ground; lane, crouch, jump and multipliers stay.
    motor.SetVelocity(savedVelocity);
    motor.SetGroundState(savedGround);
    runner.transform().SetPosition(savedPosition);
    runner.SetCurrentDistance(savedDistance);
    runner.SetCurrentSpeed(savedSpeed);
    // From here on, this message and older ones are refused.
    m_timeStamp = message.number;
    m_lastTimeStamp = message.senderTime;
    if (m_logging) {
        const UNetwork* const transport = uNetwork();
        IHostingGlue* const glue = MultiplayerSessionManager::hostingGlue();
        // The report is handed over on the host only; elsewhere it is dropped at the next message.
        if (transport && transport->isHost() && glue) glue->WriteLog(m_report);
    }
}

void MultiplayerZorvikCharacterSynchronizer::ApplyMultipliers(const RunnerStateMessage& message) {
    if (m_logging) Report(engine::FormatText(SyncTexts::kReportMultipliers, {std::to_string(message.entries.size())}));
    // A regular message has no entries and leaves the links alone. Links that a full message does
    // not name stay as they are.
    for (const RunnerStateMessage::Entry& entry : message.entries) {
        if (m_logging) Report(engine::FormatText(SyncTexts::kReportMultiplierId, {entry.id}));
        MultiplayerSpeedMultiplier* link = MultiplayerSpeedMultiplier::FindSpeedMultiplier(gameObject(), entry.id);
        if (!link) {
            // The owner has a multiplier this copy lacks, so one is added and filled from the
            // entry below.
            link = gameObject().AddComponent<MultiplayerSpeedMultiplier>();
            if (m_logging) Report(SyncTexts::kReportMultiplierCreated);
        }
        link->Deserialize(entry.state);
    }
}

// Replays the motor over the latency, starting from the state just applied. The loop needs a
// positive fixed step to come to its end.
void MultiplayerZorvikCharacterSynchronizer::Project(float latency) {
    ZorvikCharacter& runner = *m_character;
    KinematicRigidbodyCharacterMotor& motor = *runner.motor();
    const float fixedStep = engine::Time::fixedDeltaTime();
    // The first pass has length 0: the velocity reaches the body and the ground is probed.
    float step = 0.0f;
    // With a latency of 0.05 and a fixed step of 0.02, the passes have lengths 0, 0.02, 0.02 and
    // 0.01.
    while (latency > 0.0f) {
        motor.SolveVelocity(motor.velocity(), step);
        motor.CheckGround();
        motor.SolveGravity(step);
        // Read after gravity has acted, so this step already moves with the changed vertical
        // speed.
        const engine::Vector3 velocity = motor.velocity();
        // The track distance and the world position advance by the same forward amount, so the two
        // stay in step.
        runner.SetCurrentDistance(runner.currentDistance() + step * velocity.z);
        engine::Vector3 position = runner.transform().position() + runner.transform().forward() * (velocity.z * step) +
                                   engine::Vector3(0.0f, 1.0f, 0.0f) * (velocity.y * step);
        // Keeps the projection from sinking below height 0.
        position.y = std::max(position.y, 0.0f);
        runner.transform().SetPosition(position);
        latency -= step;
        // The last step is exactly what is left, so the latency ends at 0 without overshooting.
        step = latency > fixedStep ? fixedStep : latency;
    }
}

// Appends to the text that Receive empties at its start, so a report covers one message.
void MultiplayerZorvikCharacterSynchronizer::Report(const std::string_view text) { m_report += text; }

void MultiplayerZorvikCharacterSynchronizer::OnDebugGui(engine::DebugGui& gui) {
    // With the overlay switched off, the record is not even looked up.
    const std::shared_ptr<NetworkPlayerInfo> record = m_uiDebug ? thisPlayerInfo() : nullptr;
    if (!record) return;
    // Windows 200 wide with a gap of 2 stand side by side by player index: index 2 starts at 404.
    const float x = static_cast<float>(record->playerIndex()) * 202.0f;
    gui.BeginWindow(SyncTexts::kCharacterSyncTitle, {x, 2.0f, 200.0f, 200.0f});
    gui.BeginScrollView();
    gui.Label(engine::FormatText(SyncTexts::kOverlayName, {record->playerName()}));
    gui.Label(engine::FormatText(SyncTexts::kOverlayStartTime, {SyncText(record->gameStartTimestamp())}));
    gui.Label(engine::FormatText(SyncTexts::kOverlayDiff, {SyncText(m_currentDiff)}));
    gui.Label(engine::FormatText(SyncTexts::kOverlaySpeedMult, {SyncText(m_currentSpeedMultiplier)}));
    gui.Label(engine::FormatText(SyncTexts::kOverlayStep, {std::to_string(m_timeStamp)}));
    gui.EndScrollView();
    gui.EndWindow();
}
