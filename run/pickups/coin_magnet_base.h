#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

// What the two coin magnets share: the child object holding their trigger, the pulls under
// way and the stop that finishes them. A pull moves a caught coin to the magnet point, frame by
// frame, and on arrival broadcasts the coin's collectable event as if the runner had touched it.
class CoinMagnetBase : public engine::Component {
    ENGINE_COMPONENT(CoinMagnetBase)
public:
    // The physics layer of the magnets' triggers.
    static constexpr int kTriggerLayer = 13;

    bool active() const { return m_active; }
    int pullCount() const { return m_pullCount; }
    float coinGrabTime() const { return m_coinGrabTime; }
    engine::GameObject* child() const { return m_child.Get(); }

    // No coin is caught any more and the pulls under way jump to the magnet; once they have
    // arrived the child and the component are destroyed. Start it on this component.
    engine::Routine StopMagnet();

protected:
    // Resets the pulls, makes the trigger's child (identity pose, layer 13) and starts catching.
    engine::GameObject& Begin(engine::GameObject* target, float coinGrabTime);
    // True for an enabled collider tagged "Coin" while catching.
    bool Catches(const engine::Collider& other) const;
    // The point coins fly to: the target, or this object once the target is gone.
    engine::Vector3 MagnetPoint() const;
    // Disables the coin's collider and starts its pull.
    void StartPull(engine::Collider& coin);
    // A pull's routine: counted from its start; it calls EndPull when it ends.
    virtual engine::Routine Pull(engine::Ref<engine::GameObject> coin) = 0;
    // The pull's end. A coin still there has arrived: its collectable event is broadcast with
    // it. A coin destroyed on the way counts nothing.
    void EndPull(const engine::Ref<engine::GameObject>& coin);
    // Runs once the last pull has arrived, before the component goes.
    virtual void OnStopped() {}

    float m_coinGrabTime = 0.0f;
    bool m_forceFinish = false;
    int m_floorMask = 0;

private:
    bool m_active = false;
    int m_pullCount = 0;
    engine::Ref<engine::GameObject> m_child;
    engine::Ref<engine::GameObject> m_magnetTarget;
};
