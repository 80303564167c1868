/*
 * On the host, samples five animation parameters of the rig each frame, packs them and broadcasts
 * them under the component's shared message id; on receipt, parses the same message and writes the
 * values through the rig's setters. Start finds the rig and joins the network, and both directions
 * do nothing without a rig.
 */
#include "race/sync/armature_network_synchronizer.h"

#include "character/armature/character_armature.h"
#include "engine/core/game_object.h"
#include "net/codec/armature_message.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"

namespace {

std::array<float, 3> ArmatureFloats(const engine::Vector3& value) { return {value.x, value.y, value.z}; }

}  // namespace

void ArmatureNetworkSynchronizer::Describe(engine::TypeBuilder<ArmatureNetworkSynchronizer>& type) {
    type.Base<NetworkEntityComponent>();
}

void ArmatureNetworkSynchronizer::Start() {
    m_armature = gameObject().GetComponentInChildren<ZK::CharacterArmature>(true);
    // Room for one message up front; clear() in Update keeps that capacity, so the buffer is
    // reused from frame to frame.
    m_stream.reserve(KxMultiplayer::ArmatureMessage::kSize);
    RegisterToNetwork();
}

void ArmatureNetworkSynchronizer::OnDestroy() { UnregisterToNetwork(); }

void ArmatureNetworkSynchronizer::Update() {
    UNetwork* const transport = uNetwork();
    ZK::CharacterArmature* const rig = m_armature.Get();
    if (!transport || !transport->isHost() || !rig) return;
    KxMultiplayer::ArmatureMessage message;
    message.animationId = rig->animationId();
    message.groundState = rig->groundState();
    message.movementLocalVelocity = ArmatureFloats(rig->movementLocalVelocity());
    message.verticalPose = rig->verticalPose();
    message.turnLocalVelocity = ArmatureFloats(rig->turnLocalVelocity());
    m_stream.clear();
    KxMultiplayer::WriteArmatureMessage(message, m_stream);
    // A lost message is not repeated, since the next frame's message carries the full set of
    // values again.
    transport->Send(sharedMessageId(), m_stream, false, KxMultiplayer::NetIds::kBroadcast);
}

void ArmatureNetworkSynchronizer::OnNetworkMessageReceived(const std::string_view /*senderClientId*/,
                                                           const std::span<const std::uint8_t> data) {
    ZK::CharacterArmature* const rig = m_armature.Get();
    const std::optional<KxMultiplayer::ArmatureMessage> message = KxMultiplayer::ParseArmatureMessage(data);
    // A message that does not parse changes nothing, as no setter runs before this check.
    if (!rig || !message) return;
    const auto& move = message->movementLocalVelocity;
    const auto& turn = message->turnLocalVelocity;
    rig->SetAnimationId(message->animationId);
    rig->SetGroundState(message->groundState);
    rig->SetMovementLocalVelocity({move[0], move[1], move[2]});
    rig->SetVerticalPose(message->verticalPose);
    rig->SetTurnLocalVelocity({turn[0], turn[1], turn[2]});
}
