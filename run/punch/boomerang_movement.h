#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"

class CoinSpawnerFlatBoomerang;
class ObstacleController;

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

// A power-punch projectile: flies down its lane faster than the runner at a height over the
// floor, spinning, smashes destructible obstacles up to its quota and goes after its lifetime.
class BoomerangMovement : public engine::Component {
    ENGINE_COMPONENT(BoomerangMovement)
public:
    static constexpr float kRayLength = 20.0f;
    static constexpr float kFollowedFloorChange = 1.0f;
    static constexpr float kFloorClearance = 0.5f;
    static constexpr float kVisualTilt = -15.0f;
    static constexpr double kHitSoundSeconds = 2.0;

    static void Describe(engine::TypeBuilder<BoomerangMovement>& type);

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    int destroyLimit() const { return m_destroyLimit; }
    float duration() const { return m_duration; }

private:
    // A copy of the coin group in the obstacle's lane, in the obstacle's module.
    void LeaveCoinGroup(const ObstacleController& obstacle) const;
    void PrepareHitSound();
    void PlayHitSound(const engine::Vector3& position);

    float m_duration = 0.0f;
    float m_height = 3.0f;
    float m_velocity = 1.0f;
    engine::Ref<CoinSpawnerFlatBoomerang> coinSpawner;
    engine::Ref<engine::GameObject> m_audioSourceHitObtacles;
    engine::Ref<engine::Rigidbody> rb;
    int m_destroyLimit = 1;
    engine::Ref<engine::GameObject> m_audio;
    float m_previousPointHeight = 0.0f;
    engine::Ref<engine::GameObject> m_boomerangObject;
    engine::Vector3 m_rotateFactor{0.0f};
    engine::RaycastHit m_floorHit;
    int m_floorMask = 0;
    int m_obstacleLayer = -1;
};
