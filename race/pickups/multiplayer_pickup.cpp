/*
 * Gives the pickup kinds their ids, hit test, sending, receiving and timed removal. CreateLive
 * calls SetIds so that the copies on different peers share one message id. An incoming frame
 * passes FilterNetworkMessage, then OnNetworkMessageReceived hands it to the virtual
 * ProcessMultiplayerPickupMessage, where an override tries the base first and then its own kinds.
 * Both position messages share m_lastRemoteTimeStamp, and the two start times translate the
 * sender's clock into this peer's.
 */
#include "race/pickups/multiplayer_pickup.h"

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/util/fps_3d.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "race/pickups/pickup_effect.h"
#include "race/pickups/pickup_handler.h"
#include "race/pickups/pickup_messages.h"
#include "race/pickups/pickup_role.h"
#include "race/pickups/pickup_texts.h"
#include "race/rules/multiplayer_game_rules.h"
#include "run/runner/zorvik_character.h"

using PickupMessages::Kind;

void MultiplayerPickup::Describe(engine::TypeBuilder<MultiplayerPickup>& type) {
    type.Base<NetworkEntityComponent>()
        .Field("ownerId", &MultiplayerPickup::m_ownerId)
        .Field("type", &MultiplayerPickup::m_type)
        .Field("onHitCharacterEffect", &MultiplayerPickup::m_onHitCharacterEffect)
        .Field("onHitObstacleEffect", &MultiplayerPickup::m_onHitObstacleEffect)
        .Field("onHitOtherEffect", &MultiplayerPickup::m_onHitOtherEffect)
        .Field("m_syncDestroy", &MultiplayerPickup::m_syncDestroy);
}

void MultiplayerPickup::Awake() {
    m_lastRemoteTimeStamp = 0.0f;
    // A provisional start time; RefreshStartTimes replaces it once the session has info on the
    // local player.
    m_localStartTime = static_cast<float>(engine::Time::unscaledTime());
    m_rigidbody = GetComponent<engine::Rigidbody>();
}

void MultiplayerPickup::Start() { RegisterToNetwork(); }

void MultiplayerPickup::OnDestroy() {
    // Only the host announces the end, so a client copy removed by a Destroy message sends nothing
    // back.
    if (UNetwork* const transport = uNetwork(); m_syncDestroy && transport && transport->isHost()) {
        Broadcast(PickupMessages::EncodeBare(Kind::Destroy));
    }
    UnregisterToNetwork();
}

void MultiplayerPickup::OnTriggerEnter(engine::Collider& /*other*/) {}

MultiplayerPickup* MultiplayerPickup::ActivatePickup(PickupHandler& /*handler*/, std::string_view /*pickupId*/) {
    return nullptr;
}

engine::World& MultiplayerPickup::WorldOf(const PickupHandler& handler) { return handler.gameObject().world(); }

// Owner and client id are both the user's: RivalOf compares the owner id to spare the user, and
// Bubble's filter compares the client id with the sender.
void MultiplayerPickup::SetIds(const PickupHandler& handler, const std::string_view pickupId) {
    SetSharedMessageId(pickupId);
    SetOwnerId(handler.clientId());
    SetClientId(handler.clientId());
}

void MultiplayerPickup::Broadcast(const std::span<const std::uint8_t> body) const {
    if (UNetwork* const transport = uNetwork()) transport->Send(sharedMessageId(), body, true, KxMultiplayer::NetIds::kBroadcast);
}

ZorvikCharacter* MultiplayerPickup::RivalOf(const engine::Collider& other) const {
    if (other.isTrigger() || !other.gameObject().CompareTag(PickupTexts::kPlayerTag)) return nullptr;
    ZorvikCharacter* const runner = other.gameObject().GetComponentInParent<ZorvikCharacter>();
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    const MultiplayerGameRules::PlayerInfo record = runner && rules ? rules->RecordOf(*runner) : nullptr;
    // A runner without a record in the rules is no hit, just like the owner's.
    if (!record || record->id() == m_ownerId) return nullptr;
    return runner;
}

void MultiplayerPickup::SendPosition(const bool local) {
    UNetwork* const transport = uNetwork();
    if (!transport || !transport->isHost()) return;
    const engine::Transform& own = transform();
    // The flag travels with the position, so the receiver applies it in the same space.
    const PickupMessages::Position message{static_cast<float>(engine::Time::unscaledTime()), local,
                                           local ? own.localPosition() : own.position()};
    // Sent unreliable: a lost position is made up for by the next, and the time stamp lets the
    // receiver drop one that arrives late.
    transport->Send(sharedMessageId(), PickupMessages::EncodePosition(message), false, KxMultiplayer::NetIds::kBroadcast);
}

void MultiplayerPickup::SendInitialization() {
    Broadcast(PickupMessages::EncodeInitializeTimeStamp(m_localStartTime));
    engine::Log::Error(engine::FormatText(PickupTexts::kSentInit, {FPS3D::FormatN2(m_localStartTime)}));
}

void MultiplayerPickup::SendPositionAndVelocity() {
    const engine::Rigidbody* const body = m_rigidbody.Get();
    if (!body) {
        engine::Log::Error(PickupTexts::kNoRigidbody);
        return;
    }
    UNetwork* const transport = uNetwork();
    if (!transport) return;
    const PickupMessages::PositionAndVelocity message{static_cast<float>(engine::Time::unscaledTime()),
                                                      transform().position(), body->velocity()};
    transport->Send(sharedMessageId(), PickupMessages::EncodePositionAndVelocity(message), false,
                    KxMultiplayer::NetIds::kBroadcast);
}

void MultiplayerPickup::RefreshStartTimes() {
    MultiplayerSession* const match = MultiplayerSessionManager::currentSession();
    // Without a session both times stay as they are; without local player info only the remote one
    // changes.
    if (!match) return;
    m_remoteStartTime = match->networkGameInfo().serverGameStartTimestamp();
    if (const auto local = match->localPlayerInfo()) m_localStartTime = local->gameStartTimestamp();
}

bool MultiplayerPickup::ProcessMultiplayerPickupMessage(const std::span<const std::uint8_t> data) {
    // The kind is in the first byte, so an empty body has to be turned away before data[0] is
    // read.
    if (data.empty()) return false;
    switch (static_cast<Kind>(data[0])) {
        case Kind::InitializeTimeStamp:
            RefreshStartTimes();
            engine::Log::Error(engine::FormatText(PickupTexts::kRemoteStartTime,
                                                  {clientId(), FPS3D::FormatN2(m_remoteStartTime)}));
            return true;
        case Kind::SetPosition: {
            const std::optional<PickupMessages::Position> message = PickupMessages::DecodePosition(data);
            // True means the kind belongs to the base, even if the message is broken or late.
            // After a stamp of 12.5 one of 12.4 is dropped, while a second 12.5 is applied. The
            // host check matters here, since Bubble's filter lets the wearer's frames reach the
            // host.
            if (!message || PickupRole::Current().host || message->time < m_lastRemoteTimeStamp) return true;
            m_lastRemoteTimeStamp = message->time;
            if (message->local) {
                transform().SetLocalPosition(message->position);
            } else {
                transform().SetPosition(message->position);
            }
            return true;
        }
        case Kind::SetPositionAndVelocity: {
            const std::optional<PickupMessages::PositionAndVelocity> message =
                PickupMessages::DecodePositionAndVelocity(data);
            if (!message) return true;
            // Both start times must be refreshed before the age is worked out from them.
            RefreshStartTimes();
            if (message->time < m_lastRemoteTimeStamp) return true;
            m_lastRemoteTimeStamp = message->time;
            // The message's age on this peer's clock.
            const float age = static_cast<float>(engine::Time::unscaledTime()) -
                              (message->time + m_localStartTime - m_remoteStartTime);
            // Moves the object on by the distance flown since sending. With a stamp of 105, a
            // remote start of 100 and a local start of 40, the message was sent at 45 on this
            // clock; at 45.2 the age is 0.2, and a velocity of 10 adds 2 units.
            transform().SetPosition(message->position + message->velocity * age);
            if (engine::Rigidbody* const body = m_rigidbody.Get()) body->SetVelocity(message->velocity);
            return true;
        }
        case Kind::Destroy:
            gameObject().world().Destroy(&gameObject());
            return true;
        default:
            // False leaves the kind to the override, as with Banana's victim message.
            return false;
    }
}

bool MultiplayerPickup::FilterNetworkMessage(const std::string_view messageId, const std::string_view senderId) {
    return NetworkEntityComponent::FilterNetworkMessage(messageId, senderId) && senderId.empty() &&
           !PickupRole::Current().host;
}

void MultiplayerPickup::OnNetworkMessageReceived(std::string_view /*senderClientId*/,
                                                 const std::span<const std::uint8_t> data) {
    ProcessMultiplayerPickupMessage(data);
}

// The reference is read only after the first frame, so it must name something that lives that
// long, such as a member; a temporary would be gone.
engine::Routine MultiplayerPickup::DestroyAfter(const float& seconds) {
    co_await engine::WaitForNextFrame();
    co_await engine::WaitForSeconds(seconds);
    gameObject().world().Destroy(&gameObject());
}
