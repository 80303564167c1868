#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "net/entity/network_entity_component.h"

class ZorvikCharacter;

// A timed invincibility on a runner: when its time has run out the host removes the component
// and tells the clients, which destroy the object that carries it.
class InvincibilityHandler : public NetworkEntityComponent {
    ENGINE_COMPONENT(InvincibilityHandler)
public:
    enum class Message : std::uint8_t { Destroy = 0 };
    static constexpr std::size_t kMessageBytes = 2;

    static void Describe(engine::TypeBuilder<InvincibilityHandler>& type);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Client side: only frames of the host (sender "") are taken; the host takes none.
    bool FilterNetworkMessage(std::string_view messageId, std::string_view senderId) override;
    void OnNetworkMessageReceived(std::string_view senderClientId, std::span<const std::uint8_t> data) override;

    void ResetDuration() { m_timer = m_duration; }
    // On the host: destroys this component.
    virtual void RemoveInvincibility();

    float timer() const { return m_timer; }
    float duration() const { return m_duration; }

private:
    bool OnHost() const;

    float m_obstacleDestroyRadius = 10.0f;
    float m_duration = 10.0f;
    float m_timer = 0.0f;
    engine::Ref<ZorvikCharacter> m_character;
};
