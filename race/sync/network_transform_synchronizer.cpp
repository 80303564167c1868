/*
 * On the host, each update compares the local position, rotation and scale with the values last
 * sent, and broadcasts only the parts that changed by at least their threshold. On the other
 * peers, a message replaces the samples of the parts it carries and restarts the interpolation
 * timer, which each update advances. One counter serves both roles: the host numbers its messages
 * with it, the others keep the newest number accepted. Start has to run first, since it registers
 * the component and sets the counter and samples.
 */
#include "race/sync/network_transform_synchronizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "net/codec/transform_message.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"

namespace {

using KxMultiplayer::TransformMessage;

constexpr float kDegreesPerRadian = 57.29578f;

std::array<float, 3> TransformFloats(const engine::Vector3& value) { return {value.x, value.y, value.z}; }

}  // namespace

void NetworkTransformSynchronizer::Describe(engine::TypeBuilder<NetworkTransformSynchronizer>& type) {
    type.Base<NetworkEntityComponent>()
        .Field("m_positionSendThreshold", &NetworkTransformSynchronizer::m_positionSendThreshold)
        .Field("m_rotationSendThreshold", &NetworkTransformSynchronizer::m_rotationSendThreshold)
        .Field("m_scaleSendThreshold", &NetworkTransformSynchronizer::m_scaleSendThreshold)
        .Field("m_positionErrorThreshold", &NetworkTransformSynchronizer::m_positionErrorThreshold)
        .Field("m_rotationErrorThreshold", &NetworkTransformSynchronizer::m_rotationErrorThreshold)
        .Field("m_scaleErrorThreshold", &NetworkTransformSynchronizer::m_scaleErrorThreshold)
        .Field("m_interpolationStrenght", &NetworkTransformSynchronizer::m_interpolationStrenght);
}

bool NetworkTransformSynchronizer::IsHost() const {
    const UNetwork* const transport = uNetwork();
    // No transport counts as not being the host, so Update then takes the interpolating branch.
    return transport && transport->isHost();
}

void NetworkTransformSynchronizer::Start() {
    RegisterToNetwork();
    // Starting from the object's own pose gives a part that no message has carried yet a sensible
    // sample.
    m_samplePosition = transform().localPosition();
    m_sampleRotation = transform().localRotation();
    m_sampleScale = transform().localScale();
    // The host increments before use, so its first message is number 0, which a receiver still at
    // -1 accepts.
    m_lastTimeStamp = -1;
}

void NetworkTransformSynchronizer::OnDestroy() { UnregisterToNetwork(); }

void NetworkTransformSynchronizer::Update() {
    if (IsHost()) {
        Send();
    } else {
        InterpolateTransform(engine::Time::deltaTime());
    }
}

void NetworkTransformSynchronizer::Send() {
    m_buffer = SerializeFilteredComponents();
    UNetwork* const transport = uNetwork();
    // An empty buffer means that no part reached its threshold.
    if (!m_buffer.empty() && transport) transport->Send(sharedMessageId(), m_buffer, false, KxMultiplayer::NetIds::kBroadcast);
}

float NetworkTransformSynchronizer::AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    // A quaternion and its negation are the same rotation, hence the absolute value. The minimum
    // keeps rounding above 1 out of acos, and it returns its first argument when that is NaN, so
    // NaN still reaches the check below.
    const float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // NaN compares false everywhere: a broken rotation counts as changed.
    if (!std::isfinite(dot)) return 180.0f;
    // A quarter turn has a dot of about 0.7071, whose acos of 0.7854 doubles to 1.5708 radians, or
    // 90 degrees. Near 1 rounding would show up as a false angle, so turns below roughly 0.16
    // degrees read as zero.
    return dot > 0.999999f ? 0.0f : 2.0f * std::acos(dot) * kDegreesPerRadian;
}

std::uint8_t NetworkTransformSynchronizer::FilterComponentsToSend() const {
    std::uint8_t parts = 0;
    const engine::Transform& own = transform();
    // Measuring from the last sent value lets slow drift add up: with a threshold of 0.1 and steps
    // of 0.04, the third update sends at 0.12. A threshold of zero sends on every update, even at
    // rest.
    if (glm::distance(own.localPosition(), m_lastSentPosition) >= m_positionSendThreshold) parts |= TransformMessage::Position;
    if (AngleBetween(own.localRotation(), m_lastSentRotation) >= m_rotationSendThreshold) parts |= TransformMessage::Rotation;
    if (glm::distance(own.localScale(), m_lastSentScale) >= m_scaleSendThreshold) parts |= TransformMessage::Scale;
    return parts;
}

std::vector<std::uint8_t> NetworkTransformSynchronizer::SerializeFilteredComponents() {
    TransformMessage message;
    message.parts = FilterComponentsToSend();
    std::vector<std::uint8_t> bytes;
    if (message.parts == 0) return bytes;
    // Numbered only once there is something to send, so quiet updates use up no numbers.
    message.number = ++m_lastTimeStamp;
    const engine::Transform& own = transform();
    if (message.parts & TransformMessage::Position) {
        // Only a part that is sent moves its reference value; the others go on accumulating their
        // change.
        m_lastSentPosition = own.localPosition();
        message.position = TransformFloats(m_lastSentPosition);
    }
    if (message.parts & TransformMessage::Rotation) {
        m_lastSentRotation = own.localRotation();
        message.rotation = {m_lastSentRotation.x, m_lastSentRotation.y, m_lastSentRotation.z, m_lastSentRotation.w};
    }
    if (message.parts & TransformMessage::Scale) {
        m_lastSentScale = own.localScale();
        message.scale = TransformFloats(m_lastSentScale);
    }
    KxMultiplayer::WriteTransformMessage(message, bytes);
    return bytes;
}

void NetworkTransformSynchronizer::OnNetworkMessageReceived(const std::string_view /*senderClientId*/,
                                                            const std::span<const std::uint8_t> data) {
    if (IsHost()) return;
    const std::optional<TransformMessage> message = KxMultiplayer::ParseTransformMessage(data);
    // After number 7, a second 7 or a late 6 is dropped, while 9 is accepted without waiting for
    // 8.
    if (!message || message->number <= m_lastTimeStamp) return;
    m_lastTimeStamp = message->number;
    const auto& p = message->position;
    const auto& r = message->rotation;
    const auto& s = message->scale;
    if (message->parts & TransformMessage::Position) m_samplePosition = {p[0], p[1], p[2]};
    // The message holds x, y, z, w but the constructor takes w first, so r[3] leads.
    if (message->parts & TransformMessage::Rotation) m_sampleRotation = engine::Quaternion(r[3], r[0], r[1], r[2]);
    if (message->parts & TransformMessage::Scale) m_sampleScale = {s[0], s[1], s[2]};
    m_interpolationTimer = 0.0f;
}

void NetworkTransformSynchronizer::InterpolateTransform(const float deltaTime) {
    // A strength of 10 and a frame of 0.02 seconds add 0.2; at the maximum the timer stays put
    // until an accepted message resets it.
    m_interpolationTimer = std::clamp(m_interpolationTimer + m_interpolationStrenght * deltaTime, 0.0f, kMaxInterpolation);
}

void NetworkTransformSynchronizer::CopyTo(NetworkEntityComponent& other) const {
    NetworkEntityComponent::CopyTo(other);
    auto* const copy = dynamic_cast<NetworkTransformSynchronizer*>(&other);
    // For a component of another type, only the base class part has been copied.
    if (!copy) return;
    copy->m_interpolationStrenght = m_interpolationStrenght;
    copy->m_interpolationTimer = m_interpolationTimer;
    copy->m_lastSentPosition = m_lastSentPosition;
    copy->m_lastSentRotation = m_lastSentRotation;
    copy->m_lastSentScale = m_lastSentScale;
    copy->m_positionSendThreshold = m_positionSendThreshold;
    copy->m_rotationSendThreshold = m_rotationSendThreshold;
    copy->m_scaleSendThreshold = m_scaleSendThreshold;
    copy->m_positionErrorThreshold = m_positionErrorThreshold;
    copy->m_rotationErrorThreshold = m_rotationErrorThreshold;
    copy->m_scaleErrorThreshold = m_scaleErrorThreshold;
    copy->m_samplePosition = m_samplePosition;
    copy->m_sampleRotation = m_sampleRotation;
    copy->m_sampleScale = m_sampleScale;
}
