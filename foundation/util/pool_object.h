#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "foundation/util/i_pooleable.h"

class Pool;

// The pool membership of a pooled instance: its in-use flag, its pool, and its pool-aware
// behaviours. Free is this flag only: the object stays active, and its behaviours hide it. A
// free instance destroys itself after `timeToLive` seconds of game time unless taken again.
class PoolObject : public engine::Component {
    ENGINE_COMPONENT(PoolObject)
public:
    float timeToLive = 15.0f;

    // Leaves its pool also when it never woke (an instance made switched off).
    ~PoolObject() override;

    static void Describe(engine::TypeBuilder<PoolObject>& type);

    bool IsActive() const { return m_isActive; }
    // Taken (true): records the take time, tells the behaviours last to first, cancels the
    // pending destruction. Given back (false): tells the behaviours last to first and
    // schedules the destruction after `timeToLive`.
    void SetIsActive(bool active);
    float LastActivationTime() const { return m_lastActivationTime; }
    Pool* pool() const { return m_pool; }

    void SetInactive() { SetIsActive(false); }
    void SetInactiveInTime(float timeSeconds);
    // Parents the instance to its pool's holder (recreated when it was destroyed).
    void ResetParent();
    // Destroys the instance's object.
    void Destroy();

    void Awake() override;
    void OnDestroy() override;

private:
    friend class Pool;

    struct Behaviour {
        engine::Ref<engine::Component> component;
        IPooleable* hooks;
    };
    template <class Hook>
    void TellBehaviours(Hook hook);

    Pool* m_pool = nullptr;  // cleared by the pool when it goes first
    bool m_isActive = true;
    float m_lastActivationTime = 0.0f;
    std::vector<Behaviour> m_poolableBehaviours;
};
