#pragma once

#include "character/effects/powerup_grab_effect.h"
#include "engine/core/object.h"
#include "run/pickups/collectable_handler.h"

// The base of the power-up handlers: the runner's grab effect, played on every pickup, and the
// runner's loss, which the timed ones hear through OnLose.
class PowerupHandler : public CollectableHandler {
    ENGINE_COMPONENT(PowerupHandler)
public:
    // Takes the grab effect among the runner's children, or makes one from its template.
    void Awake() override;
    // Plays the grab effect.
    void OnCollectableEvent(Collectable* collectable) override;

    PowerupGrabEffect* grabEffect() const { return m_grabEffect.Get(); }
    // The grab effect among the runner's children, else a new one from its template under the
    // runner; none when the template is missing.
    static PowerupGrabEffect* GrabEffectOf(engine::GameObject& runner);

protected:
    // Subscribes or unsubscribes OnLose to the run's loss.
    void ListenToLose(bool listen);
    virtual void OnLose() {}
    // The pickup is used up: its object goes at the end of the frame.
    static void DestroyPickup(Collectable* collectable);

private:
    engine::Ref<PowerupGrabEffect> m_grabEffect;
};
