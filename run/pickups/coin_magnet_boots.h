#pragma once

#include "engine/core/object.h"
#include "engine/physics/capsule_collider.h"
#include "run/pickups/coin_magnet_base.h"

class ZorvikCharacter;

// The boots' pull: a thin trigger capsule from the runner down to the floor (at most 5 units)
// catches the coins under a high jump, and each flies to the runner's chest in the grab time.
// It catches nothing while disabled, as it is while a coin magnet works on the same object.
class CoinMagnetBoots : public CoinMagnetBase {
    ENGINE_COMPONENT(CoinMagnetBoots)
public:
    // The longest reach of the capsule below the runner.
    static constexpr float kReach = 5.0f;

    void StartMagnet(ZorvikCharacter& character, float coinGrabTime);
    void OnTriggerEnter(engine::Collider& other) override;

    engine::CapsuleCollider* capsuleTrigger() const { return m_capsuleTrigger.Get(); }
    float capsuleTriggerRadius() const { return m_capsuleTriggerRadius; }
    // Fits the capsule between the runner and the floor below it.
    void ShapeCapsule();

private:
    engine::Routine Pull(engine::Ref<engine::GameObject> coin) override;
    // After every physics step while enabled.
    engine::Routine ShapeAfterPhysics();

    engine::Ref<engine::CapsuleCollider> m_capsuleTrigger;
    engine::Ref<engine::CapsuleCollider> m_characterCollider;
    float m_capsuleTriggerRadius = 0.0f;
};
