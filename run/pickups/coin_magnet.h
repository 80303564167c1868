#pragma once

#include "engine/core/object.h"
#include "engine/physics/sphere_collider.h"
#include "run/pickups/coin_magnet_base.h"

// The coin-magnet power-up's pull: a trigger sphere around the runner catches every coin that
// is not behind the floor from the magnet point, and each flies to the magnet in the grab time.
class CoinMagnet : public CoinMagnetBase {
    ENGINE_COMPONENT(CoinMagnet)
public:
    void Awake() override;
    // Catches coins within radius from now on and sends them to target; a boots magnet on the
    // same object stops catching meanwhile.
    void StartMagnet(float radius, float coinGrabTime, engine::GameObject* target);
    void OnTriggerEnter(engine::Collider& other) override;

    engine::SphereCollider* sphereTrigger() const { return m_sphereTrigger.Get(); }

private:
    engine::Routine Pull(engine::Ref<engine::GameObject> coin) override;
    // The boots magnet catches again unless another coin magnet of the object still does.
    void OnStopped() override;
    bool BehindFloor(const engine::Collider& coin) const;

    engine::Ref<engine::SphereCollider> m_sphereTrigger;
};
