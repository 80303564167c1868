#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "race/pickups/multiplayer_pickup.h"

namespace engine {
class GameObject;
}

// The protective bubble a race runner wears as a child object: while it is worn a hit pops it
// instead of slowing or stunning the runner. The host counts its time down, ends it at 0 and
// tells the clients (TimeOver), which then show its explosion.
class Bubble : public MultiplayerPickup {
    ENGINE_COMPONENT(Bubble)
public:
    static void Describe(engine::TypeBuilder<Bubble>& type);

    float timer() const { return m_timer; }
    void SetDuration(float seconds) { m_timer = seconds; }
    void AddDuration(float seconds) { m_timer += seconds; }

    // On the user's runner: the worn bubble restarts, or a new one is put on; its time is the
    // full duration at the user's place.
    MultiplayerPickup* ActivatePickup(PickupHandler& handler, std::string_view pickupId) override;
    // Sent by the host, or by the peer whose runner wears the bubble.
    void SendBubbleTimeOver();
    // The explosion on a client or a phone host, then the bubble goes.
    void DestroyBubble();
    void Update() override;

    // TimeOver comes from the host or from the wearer's peer.
    bool FilterNetworkMessage(std::string_view messageId, std::string_view senderId) override;
    bool ProcessMultiplayerPickupMessage(std::span<const std::uint8_t> data) override;

private:
    engine::Ref<engine::GameObject> m_bubbleExplosion;
    float m_invinbilityDuration = 10.0f;
    std::vector<float> m_effectDurationModifiers{1.0f, 0.75f, 0.5f};
    float m_timer = 0.0f;
};
