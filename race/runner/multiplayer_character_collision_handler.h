#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "net/entity/network_entity_component.h"

namespace engine {
class Collider;
}
class MultiplayerGameRules;
class ZorvikCharacter;

// The runner-against-runner contact of an online race, on a trigger below each runner: on the
// host a contact with another runner's trigger decides the outcome for this component's runner
// (stun, velocity change or a popped bubble), tells every peer with a 2-byte message and applies
// it; clients apply what the host sends.
class MultiplayerCharacterCollisionHandler : public NetworkEntityComponent {
    ENGINE_COMPONENT(MultiplayerCharacterCollisionHandler)
public:
    enum class Message : std::uint8_t { Stun = 0, VelocityChange = 1, RemoveShield = 2 };
    static constexpr std::size_t kMessageBytes = 2;
    // Lanes are this far apart along x.
    static constexpr float kLaneWidth = 3.0f;
    // Height difference beyond which one runner is above the other.
    static constexpr float kAboveHeight = 1.5f;

    // What the host knows of one side of a contact.
    struct Side {
        bool boosted = false;
        bool shielded = false;
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        float lane = 0.0f;
    };
    enum class Outcome : std::uint8_t { None, Stun, VelocityChange, RemoveShield };
    struct Decision {
        Outcome outcome = Outcome::None;
        // The log line's pattern ({0}: self's client id); empty when nothing is logged.
        std::string_view log;
    };
    // The outcome for `self` of touching `other`, by the cases in order.
    static Decision Decide(const Side& self, const Side& other);
    // a equals b within the float tolerance.
    static bool Approximately(float a, float b);

    static void Describe(engine::TypeBuilder<MultiplayerCharacterCollisionHandler>& type);

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Client side: only frames of the host (sender "") are taken; the host takes none.
    bool FilterNetworkMessage(std::string_view messageId, std::string_view senderId) override;
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;

    void SendActivation(Message kind);
    void ApplyStun();
    void ApplyVelocityChange();
    void ApplyRemoveShield();
    void DisableCollider(float time);

    float lastInputTime() const { return m_lastInputTime; }
    float stunDuration() const { return m_stunDuration; }
    bool sendCollisionMessages() const { return m_sendCollisionMessages; }
    ZorvikCharacter* character() const { return m_character.Get(); }
    // The runner's side as the host judges it.
    Side SideOf() const;

private:
    bool OnHost() const;
    // On the host: false (nothing to do) within the gate after the last accepted hit; otherwise
    // the hit is accepted now.
    bool PassGate();
    void Apply(Outcome outcome);
    void SetColliderOn(bool on);
    engine::Routine EnableColliderAfter(float time);
    engine::Routine EndStunAfter(float time);

    float m_lastInputTime = 0.0f;
    float m_stunDuration = 1.0f;
    float m_velocityChangeValue = 0.5f;
    float m_velocityChangeDuration = 1.0f;
    engine::Ref<ZorvikCharacter> m_character;
    engine::Ref<MultiplayerGameRules> m_networkGameRules;
    engine::Ref<engine::Collider> m_collider;
    float m_minTimeBetweenCollisions = 0.5f;
    float m_lastCollisionTime = -1000.0f;
    bool m_sendCollisionMessages = false;
};
