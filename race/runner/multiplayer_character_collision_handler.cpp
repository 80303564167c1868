/*
 * Settles what happens to a runner when its trigger meets another runner's. On the host
 * OnTriggerEnter reads both sides into plain values, Decide picks an outcome from them without
 * touching any state, and Apply sends the matching message and then runs the matching Apply
 * method. A client reaches those same methods from the received message, and the OnHost tests
 * inside them pick its share of the work. Accepted hits on the host share one time gate, and a
 * stun or velocity change also switches the collider off for a while.
 */
#include "race/runner/multiplayer_character_collision_handler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "character/armature/character_armature.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "race/pickups/bubble.h"
#include "race/race_texts.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/runner/multiplayer_speed_multiplier.h"
#include "run/runner/zorvik_character.h"

namespace {

using Outcome = MultiplayerCharacterCollisionHandler::Outcome;
using Decision = MultiplayerCharacterCollisionHandler::Decision;

constexpr std::string_view kLostShieldCaseD = "{0} lost shield CASE D";
constexpr std::string_view kStunnedCaseD = "{0} stunned CASE D";
constexpr std::string_view kStunnedCaseShield = "{0} stunned CASE SHIELD";
constexpr std::string_view kStunnedCaseC = "{0} stunned CASE C";
constexpr std::string_view kStunnedCaseB = "{0} stunned CASE B";
constexpr std::string_view kVelChangeCaseB = "{0} velChange CASE B";
constexpr std::string_view kStunnedCaseA = "{0} stunned CASE A";

// A hit on self: a shielded runner loses the bubble (not logged), else the given outcome.
Decision Hit(const bool shielded, const Outcome unshielded, const std::string_view log) {
    return shielded ? Decision{Outcome::RemoveShield, {}} : Decision{unshielded, log};
}

}  // namespace

// The tolerance grows with the larger value: near 3.0 it is about 0.000003. The tiny second term
// keeps it above zero when both values are 0, since the strict comparison would otherwise call 0
// and 0 different.
bool MultiplayerCharacterCollisionHandler::Approximately(const float a, const float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

Decision MultiplayerCharacterCollisionHandler::Decide(const Side& self, const Side& other) {
    // With exactly one side boosted, position no longer matters: the boosted runner gets no
    // outcome and the other loses its bubble or is stunned. If both or neither are boosted, the
    // later cases decide.
    if (self.boosted != other.boosted) {
        if (!other.boosted) return {};
        return self.shielded ? Decision{Outcome::RemoveShield, kLostShieldCaseD} : Decision{Outcome::Stun, kStunnedCaseD};
    }
    // Just the unshielded side ends here. The shielded side of the same contact goes on to the
    // height and lane cases, where it may still lose its bubble.
    if (other.shielded && !self.shielded) return {Outcome::Stun, kStunnedCaseShield};
    const float dy = self.y - other.y;
    // With self at y 2.0 and other at 0.0, dy is 2.0, above 1.5, so the upper runner gets nothing.
    // Seen from the lower runner dy is -2.0, and that one takes the hit. A difference of exactly
    // 1.5 counts as level and falls through to the lane cases.
    if (dy > kAboveHeight) return {};
    if (dy < -kAboveHeight) return Hit(self.shielded, Outcome::Stun, kStunnedCaseC);
    // From here on the runners are level. A self that is not at the centre of its own lane, such
    // as x 1.8 with lane 1 (centre 3.0), gets no outcome of its own.
    if (!Approximately(self.x, self.lane * kLaneWidth)) return {};
    if (Approximately(other.x, other.lane * kLaneWidth)) {
        // Both runners are centred in their lanes. With self at z 52 and other at z 50, self is
        // stunned, while the other, judged in its own call, gets the velocity change. Equal z
        // gives both of them the velocity change.
        if (self.z > other.z) return Hit(self.shielded, Outcome::Stun, kStunnedCaseB);
        return Hit(self.shielded, Outcome::VelocityChange, kVelChangeCaseB);
    }
    // The other runner is between lanes and its lane is the one self stands in: with self at x 3.0
    // and other at x 1.8 in lane 1, self is stunned.
    if (Approximately(other.lane * kLaneWidth, self.x)) return Hit(self.shielded, Outcome::Stun, kStunnedCaseA);
    return {};
}

void MultiplayerCharacterCollisionHandler::Describe(engine::TypeBuilder<MultiplayerCharacterCollisionHandler>& type) {
    type.Base<NetworkEntityComponent>()
        .Field("m_stunDuration", &MultiplayerCharacterCollisionHandler::m_stunDuration)
        .Field("m_velocityChangeValue", &MultiplayerCharacterCollisionHandler::m_velocityChangeValue)
        .Field("m_velocityChangeDuration", &MultiplayerCharacterCollisionHandler::m_velocityChangeDuration)
        .Field("m_minTimeBetweenCollisions", &MultiplayerCharacterCollisionHandler::m_minTimeBetweenCollisions);
}

void MultiplayerCharacterCollisionHandler::Start() {
    m_character = gameObject().GetComponentInParent<ZorvikCharacter>();
    m_networkGameRules = MultiplayerGameRules::current();
    m_collider = GetComponent<engine::Collider>();
    m_sendCollisionMessages = true;
    RegisterToNetwork();
}

void MultiplayerCharacterCollisionHandler::OnDestroy() { UnregisterToNetwork(); }

// Without a transport this is false, so contacts are then ignored.
bool MultiplayerCharacterCollisionHandler::OnHost() const {
    const UNetwork* const transport = uNetwork();
    return transport && transport->isHost();
}

MultiplayerCharacterCollisionHandler::Side MultiplayerCharacterCollisionHandler::SideOf() const {
    Side side;
    // The boost and the bubble are searched for from the parent, because this component sits on an
    // object below the runner. An object without a parent is searched itself.
    const engine::GameObject* const parent =
        transform().parent() ? &transform().parent()->gameObject() : &gameObject();
    const MultiplayerSpeedMultiplier* const boost =
        MultiplayerSpeedMultiplier::FindSpeedMultiplier(*parent, RaceTexts::kBoostPrefix);
    // Finding the multiplier is not enough: it may have run out and still be on the object, so its
    // active state is asked for as well.
    side.boosted = boost && boost->boostActive();
    side.shielded = parent->GetComponentInChildren<Bubble>() != nullptr;
    // Without a runner the position and lane stay at 0 from the initialisers of Side.
    if (const ZorvikCharacter* const runner = m_character.Get()) {
        const engine::Vector3 position = runner->transform().position();
        side.x = position.x;
        side.y = position.y;
        side.z = position.z;
        side.lane = runner->currentLane();
    }
    return side;
}

void MultiplayerCharacterCollisionHandler::OnTriggerEnter(engine::Collider& other) {
    if (!OnHost()) return;
    const auto* const handler = other.gameObject().GetComponent<MultiplayerCharacterCollisionHandler>();
    if (!handler || handler == this) return;
    // The outcome is for self alone. The other runner is left untouched here and gets its own
    // outcome when its handler is called with the sides swapped.
    const Decision decision = Decide(SideOf(), handler->SideOf());
    if (decision.outcome == Outcome::None) return;
    if (!decision.log.empty()) engine::Log::Info(engine::FormatText(decision.log, {clientId()}));
    Apply(decision.outcome);
}

void MultiplayerCharacterCollisionHandler::Apply(const Outcome outcome) {
    switch (outcome) {
        case Outcome::None:
            return;
        case Outcome::Stun:
            SendActivation(Message::Stun);
            ApplyStun();
            return;
        case Outcome::VelocityChange:
            SendActivation(Message::VelocityChange);
            ApplyVelocityChange();
            return;
        case Outcome::RemoveShield:
            SendActivation(Message::RemoveShield);
            ApplyRemoveShield();
            return;
    }
}

void MultiplayerCharacterCollisionHandler::SendActivation(const Message kind) {
    UNetwork* const transport = uNetwork();
    if (!transport) return;
    const std::array<std::uint8_t, kMessageBytes> body{static_cast<std::uint8_t>(kind), 0};
    transport->Send(sharedMessageId(), body, true, KxMultiplayer::NetIds::kBroadcast);
}

bool MultiplayerCharacterCollisionHandler::PassGate() {
    const float now = engine::Time::time();
    if (now - m_lastCollisionTime < m_minTimeBetweenCollisions) return false;
    m_lastCollisionTime = now;
    return true;
}

void MultiplayerCharacterCollisionHandler::ApplyStun() {
    if (OnHost()) {
        if (!PassGate()) return;
        // The collider is off as long as the stun lasts, so the stunned runner is not hit again
        // through it meanwhile.
        DisableCollider(m_stunDuration);
    } else if (ZorvikCharacter* const runner = m_character.Get()) {
        // The client's part is what players see: the armature's stun, its timed end and the event.
        // The host skips it and, like the client, goes on to the rules below.
        if (ZK::CharacterArmature* const rig = runner->armature()) rig->Stun(true);
        StartCoroutine(EndStunAfter(m_stunDuration));
        Messenger::Broadcast<ZorvikCharacter*>(MultiplayerEvents::CharacterEvents::Stunned, runner);
    }
    if (MultiplayerGameRules* const rules = m_networkGameRules.Get()) {
        rules->ApplySpeedMultiplier(clientId(), std::string(sharedMessageId()) + std::string(RaceTexts::kStunSuffix),
                                    0.0f, 0.0f, m_stunDuration, true, KxMultiplayer::NetIds::kHost, -1.0f);
    }
}

void MultiplayerCharacterCollisionHandler::ApplyVelocityChange() {
    if (OnHost()) {
        if (!PassGate()) return;
        DisableCollider(m_stunDuration);
    }
    if (MultiplayerGameRules* const rules = m_networkGameRules.Get()) {
        rules->ApplySpeedMultiplier(clientId(),
                                    std::string(sharedMessageId()) + std::string(RaceTexts::kVelocityChangeSuffix),
                                    m_velocityChangeValue, 1.0f, m_velocityChangeDuration, true,
                                    KxMultiplayer::NetIds::kHost, -1.0f);
    }
}

void MultiplayerCharacterCollisionHandler::ApplyRemoveShield() {
    // The gate is tested on the host alone, and it is used up even if no bubble is found
    // afterwards.
    if (OnHost() && !PassGate()) return;
    const ZorvikCharacter* const runner = m_character.Get();
    if (Bubble* const bubble = runner ? runner->gameObject().GetComponentInChildren<Bubble>() : nullptr) {
        bubble->SetDuration(0.0f);
    }
}

// The flag follows the requested state even when the collider is gone.
void MultiplayerCharacterCollisionHandler::SetColliderOn(const bool on) {
    m_sendCollisionMessages = on;
    if (engine::Collider* const collider = m_collider.Get()) collider->SetEnabled(on);
}

void MultiplayerCharacterCollisionHandler::DisableCollider(const float time) {
    SetColliderOn(false);
    StartCoroutine(EnableColliderAfter(time));
}

// The wait suspends the routine, so DisableCollider returns at once with the collider already off.
engine::Routine MultiplayerCharacterCollisionHandler::EnableColliderAfter(const float time) {
    co_await engine::WaitForSeconds(time);
    SetColliderOn(true);
}

engine::Routine MultiplayerCharacterCollisionHandler::EndStunAfter(const float time) {
    co_await engine::WaitForSeconds(time);
    // The runner and its armature are fetched again after the wait, since either may have gone in
    // the meantime.
    if (ZorvikCharacter* const runner = m_character.Get()) {
        if (ZK::CharacterArmature* const rig = runner->armature()) rig->Stun(false);
    }
}

bool MultiplayerCharacterCollisionHandler::FilterNetworkMessage(const std::string_view messageId,
                                                               const std::string_view senderId) {
    return NetworkEntityComponent::FilterNetworkMessage(messageId, senderId) && !OnHost() && senderId.empty();
}

void MultiplayerCharacterCollisionHandler::OnNetworkMessageReceived(std::string_view /*senderClientId*/,
                                                                    const std::span<const std::uint8_t> data) {
    if (data.empty() || OnHost()) return;
    // Byte values outside the enum match no case and are ignored. The host has already gated the
    // hits it applies itself; a client applies what it receives without a gate, because OnHost is
    // false there.
    switch (static_cast<Message>(data[0])) {
        case Message::Stun:
            ApplyStun();
            return;
        case Message::VelocityChange:
            ApplyVelocityChange();
            return;
        case Message::RemoveShield:
            ApplyRemoveShield();
            return;
    }
}
