#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "net/entity/network_entity_component.h"

// The host sends an object's local position, rotation and scale whenever one of them moved by
// more than its threshold; the other peers keep the received values as samples, which are
// never written to the object's transform.
class NetworkTransformSynchronizer : public NetworkEntityComponent {
    ENGINE_COMPONENT(NetworkTransformSynchronizer)
public:
    static constexpr float kMaxInterpolation = 1.25f;

    static void Describe(engine::TypeBuilder<NetworkTransformSynchronizer>& type);

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    virtual void Send();
    // The message of the changed parts; empty when none changed.
    virtual std::vector<std::uint8_t> SerializeFilteredComponents();
    // The part flags: 1 position, 2 rotation, 4 scale.
    virtual std::uint8_t FilterComponentsToSend() const;
    virtual void InterpolateTransform(float deltaTime);
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;
    void CopyTo(NetworkEntityComponent& other) const override;

    // The angle in degrees between two rotations; a rotation that is not finite reads as 180.
    static float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b);

    const engine::Vector3& samplePosition() const { return m_samplePosition; }
    const engine::Quaternion& sampleRotation() const { return m_sampleRotation; }
    const engine::Vector3& sampleScale() const { return m_sampleScale; }
    std::int32_t lastTimeStamp() const { return m_lastTimeStamp; }
    float interpolationTimer() const { return m_interpolationTimer; }

private:
    bool IsHost() const;

    engine::Vector3 m_lastSentPosition{0.0f};
    engine::Vector3 m_lastSentScale{0.0f};
    engine::Quaternion m_lastSentRotation{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 m_samplePosition{0.0f};
    engine::Vector3 m_sampleScale{0.0f};
    engine::Quaternion m_sampleRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_interpolationTimer = 0.0f;
    float m_positionSendThreshold = 0.01f;
    float m_rotationSendThreshold = 0.1f;
    float m_scaleSendThreshold = 0.01f;
    float m_positionErrorThreshold = 0.1f;
    float m_rotationErrorThreshold = 0.5f;
    float m_scaleErrorThreshold = 0.05f;
    float m_interpolationStrenght = 15.0f;
    std::int32_t m_lastTimeStamp = -1;
    std::vector<std::uint8_t> m_buffer;
};
