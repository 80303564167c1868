#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "race/pickups/multiplayer_pickup.h"

class LightningBolt;

// The orb: it flies from the user along the path, easing toward the centre lane, and strikes
// every rival runner it passes, each once, until its time ends.
class UltimateOrb : public MultiplayerPickup {
    ENGINE_COMPONENT(UltimateOrb)
public:
    static void Describe(engine::TypeBuilder<UltimateOrb>& type);

    const std::vector<engine::Ref<engine::Collider>>& hitColliders() const { return m_hitColliders; }

    MultiplayerPickup* ActivatePickup(PickupHandler& handler, std::string_view pickupId) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool ProcessMultiplayerPickupMessage(std::span<const std::uint8_t> data) override;

    virtual void SendCharacterActivation(std::string_view characterId);
    // The victim's hit: the bolt where it shows, the stun, and the floor effect on a client.
    void ActivateOnCharacter(ZorvikCharacter& victim);

private:
    float m_speed = 18.0f;
    float m_height = 2.5f;
    engine::Vector3 m_adjustSpeed{2.0f, 15.0f, 0.0f};
    float m_stunDuration = 1.0f;
    std::vector<float> m_effectDurationModifiers{1.0f, 0.75f, 0.5f};
    float m_duration = 10.0f;
    engine::Ref<LightningBolt> m_lightningBoltPrefab;
    std::vector<engine::Ref<engine::Collider>> m_hitColliders;
    float x = 0.0f;
};
