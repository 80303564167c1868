#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "race/pickups/multiplayer_pickup.h"

namespace engine {
class Animation;
class AudioSource;
}  // namespace engine

// The mine: dropped at the user's feet onto the floor, it lies on the track for its lifetime
// and stuns the first rival runner that steps on it; the owner runs over it unharmed. The
// host decides the hit and names the victim to the clients.
class Banana : public MultiplayerPickup {
    ENGINE_COMPONENT(Banana)
public:
    static void Describe(engine::TypeBuilder<Banana>& type);

    bool used() const { return m_used; }

    MultiplayerPickup* ActivatePickup(PickupHandler& handler, std::string_view pickupId) override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerPlayer(engine::Collider& other) override;
    bool ProcessMultiplayerPickupMessage(std::span<const std::uint8_t> data) override;

    // Host: names the victim to the clients.
    virtual void SendCharacterActivation(std::string_view characterId);
    // The victim steps on the mine: its sound on a client, the step and the stun, and the mine
    // goes shortly after.
    void ActivateOnCharacter(ZorvikCharacter& victim);

private:
    // The step animation on the mine's visual, detached from the mine.
    void PlayStep();

    float m_duration = 15.0f;
    float m_stunDuration = 1.0f;
    std::vector<float> m_effectDurationModifiers{1.0f, 0.75f, 0.5f};
    engine::Ref<engine::Animation> m_animation;
    float m_timeToDestroyBanana = 0.9f;
    engine::Ref<engine::AudioSource> m_audioBanana;
    bool m_used = false;
};
