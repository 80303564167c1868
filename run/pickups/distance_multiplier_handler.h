#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "run/pickups/powerup_handler.h"

class DistanceCounter;

// The distance-multiplier power-up: the runner's distance counter counts at the pickup's ratio
// for a period of game time, then at its ratio of before.
class DistanceMultiplierHandler : public PowerupHandler {
    ENGINE_COMPONENT(DistanceMultiplierHandler)
public:
    // Takes the distance counter of the runner; without one the handler removes itself.
    void Initialize(float duration);

    static void Describe(engine::TypeBuilder<DistanceMultiplierHandler>& type);

    void Awake() override;
    // Placed on the runner's template: takes the counter the rules added meanwhile, with the
    // template's period.
    void Start() override;
    void OnDestroy() override;
    void OnCollectableEvent(Collectable* collectable) override;

    DistanceCounter* distanceCounter() const { return m_distanceCounter.Get(); }

private:
    // The run is lost: the ratio goes back and the pending reset is called off.
    void OnLose() override;
    void SetDefaultValue();

    float m_distMultiplierTime = 10.0f;
    engine::Coroutine m_pendingReset;
    float m_initialDistanceRatio = 1.0f;
    engine::Ref<DistanceCounter> m_distanceCounter;
};
