#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/collectable_type.h"
#include "run/rules/subscription.h"
#include "foundation/events/tovo_event.h"

class IPowerUp;

namespace ZK::GUI {

// A HUD timer of one timed power-up kind: shown while the runner's handler of that kind runs,
// updated every frame from the handler's remaining time.
class PowerUpTimer : public engine::Component {
    ENGINE_COMPONENT_NAMED(PowerUpTimer, "ZK.GUI.PowerUpTimer")
public:
    static void Describe(engine::TypeBuilder<PowerUpTimer>& type);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    virtual void UpdateGUI() = 0;
    virtual void DisablePowerUp();
    virtual void PowerUpActive(CollectableType collectableType, float time);

    // The runner's first handler of this kind in component order, looked up once and kept
    // until the timer runs out; null without one.
    IPowerUp* powerUp();
    CollectableType collectableType() const { return m_collectableType; }
    bool isActive() const { return m_isActive; }

protected:
    CollectableType m_collectableType = CollectableType::Jetpack;
    bool m_isActive = false;

private:
    IPowerUp* m_powerUp = nullptr;
    engine::Ref<engine::Component> m_powerUpComponent;
    Subscription<CollectableType, float> m_timerSet{
        TovoEvent::CollectableEvents::CollectableTimerSet,
        Callback<CollectableType, float>::Bind<&PowerUpTimer::PowerUpActive>(this)};
};

}  // namespace ZK::GUI
