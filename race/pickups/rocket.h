#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "race/pickups/multiplayer_pickup.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

// The rocket: fired from beside the user along the path, it stuns the first rival runner it
// reaches or blows up the first obstacle; the host ends it after its lifetime. The host keeps
// the clients' copies on course with its position and velocity every half second.
class Rocket : public MultiplayerPickup {
    ENGINE_COMPONENT(Rocket)
public:
    static void Describe(engine::TypeBuilder<Rocket>& type);

    MultiplayerPickup* ActivatePickup(PickupHandler& handler, std::string_view pickupId) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerPlayer(engine::Collider& other) override;
    void OnTriggerObstacle(engine::Collider& other) override;
    void OnTriggerOther(engine::Collider& other) override;
    bool ProcessMultiplayerPickupMessage(std::span<const std::uint8_t> data) override;

    virtual void SendObstacleActivation(const engine::Vector3& position);
    virtual void SendCharacterActivation(std::string_view characterId);
    // The victim's hit: sound and effect where they show, the stun, and the rocket goes.
    void ActivateOnCharacter(ZorvikCharacter& victim);
    // Ends the rocket where it is and tells the clients to show the blast there.
    void DestroyObject();

private:
    engine::Routine LifeRoutine();
    void ShowPlayerHit();
    void ShowObstacleHit();
    // The rocket goes once; later contacts of the same frame are ignored.
    void End();

    float m_speed = 30.0f;
    float m_duration = 5.0f;
    float m_stunDuration = 1.0f;
    std::vector<float> m_effectDurationModifiers{1.0f, 0.75f, 0.5f};
    engine::Ref<engine::AudioSource> m_audioSourceHitObtacles;
    engine::Ref<engine::AudioSource> m_audioSourceHitPlayer;
    engine::Ref<engine::GameObject> m_effectHitObstacles;
    engine::Ref<engine::GameObject> m_effectHitPlayer;
    std::vector<std::string> m_floorLayers;
    float m_syncTime = 0.5f;
    float m_elapsedTime = 0.0f;
    float m_distanceFromFloor = 1.0f;
    bool m_ended = false;
};
