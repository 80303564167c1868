#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "foundation/keys/multiplayer_consumable_type.h"
#include "net/entity/network_entity_component.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine
class PickupEffect;
class PickupHandler;
class ZorvikCharacter;

// The networked base of the race pickups. A kind's template creates the live object on every
// peer when the user's handler activates it (ActivatePickup); the live object is addressed by
// the pickup id, which all peers derive alike. The host decides every hit; a peer takes pickup
// messages only from the host, and the host announces the object's destruction.
class MultiplayerPickup : public NetworkEntityComponent {
    ENGINE_COMPONENT(MultiplayerPickup)
public:
    static void Describe(engine::TypeBuilder<MultiplayerPickup>& type);

    const std::string& ownerId() const { return m_ownerId; }
    void SetOwnerId(std::string_view id) { m_ownerId = id; }
    MultiplayerConsumableType type() const { return m_type; }
    void SetType(MultiplayerConsumableType type) { m_type = type; }
    bool syncDestroy() const { return m_syncDestroy; }
    float localStartTime() const { return m_localStartTime; }
    float remoteStartTime() const { return m_remoteStartTime; }
    float lastRemoteTimeStamp() const { return m_lastRemoteTimeStamp; }
    engine::Rigidbody* rigidbody() const { return m_rigidbody.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Creates the live object of this template for the handler's runner; null in the base.
    virtual MultiplayerPickup* ActivatePickup(PickupHandler& handler, std::string_view pickupId);
    // Host only: kind 1 with the world or local position.
    virtual void SendPosition(bool local);
    virtual void SendInitialization();
    virtual void SendPositionAndVelocity();
    // True when the message's kind is one of the base's.
    virtual bool ProcessMultiplayerPickupMessage(std::span<const std::uint8_t> data);
    virtual void OnTriggerPlayer(engine::Collider& /*other*/) {}
    virtual void OnTriggerObstacle(engine::Collider& /*other*/) {}
    virtual void OnTriggerOther(engine::Collider& /*other*/) {}

    // Only frames the host sent (the empty sender id), and none on the host.
    bool FilterNetworkMessage(std::string_view messageId, std::string_view senderId) override;
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;

protected:
    // After one frame (a live copy's fields are set by then), waits `seconds` of game time, read
    // at that point, and destroys this object.
    engine::Routine DestroyAfter(const float& seconds);
    // A live copy of this template under the pickup id, owned by the handler's runner.
    template <class T>
    T* CreateLive(const PickupHandler& handler, std::string_view pickupId, const engine::Vector3& position,
                  const engine::Quaternion& rotation) const;
    // Reliable, to every peer.
    void Broadcast(std::span<const std::uint8_t> body) const;
    // The runner of a contact that counts as a hit: a non-trigger collider tagged "Player" whose
    // runner is not the owner's; null otherwise.
    ZorvikCharacter* RivalOf(const engine::Collider& other) const;

private:
    static engine::World& WorldOf(const PickupHandler& handler);
    void SetIds(const PickupHandler& handler, std::string_view pickupId);
    void RefreshStartTimes();

    std::string m_ownerId;
    MultiplayerConsumableType m_type = MultiplayerConsumableType::None;
    engine::Ref<PickupEffect> m_onHitCharacterEffect;
    engine::Ref<PickupEffect> m_onHitObstacleEffect;
    engine::Ref<PickupEffect> m_onHitOtherEffect;
    bool m_syncDestroy = true;
    float m_localStartTime = 0.0f;
    float m_remoteStartTime = 0.0f;
    float m_lastRemoteTimeStamp = 0.0f;
    engine::Ref<engine::Rigidbody> m_rigidbody;
};

template <class T>
T* MultiplayerPickup::CreateLive(const PickupHandler& handler, const std::string_view pickupId,
                                 const engine::Vector3& position, const engine::Quaternion& rotation) const {
    engine::World& world = WorldOf(handler);
    engine::GameObject* const copy = world.Instantiate(gameObject(), position, rotation);
    T* const live = copy->GetComponent<T>();
    if (live) static_cast<MultiplayerPickup*>(live)->SetIds(handler, pickupId);
    return live;
}
