/*
 * Ties the visibility of a HUD object to the time left on the runner's matching handler. A
 * timer-set event switches the object on, and Update then calls UpdateGUI while time remains. The
 * first frame without time left calls DisablePowerUp and drops the cached handler.
 */
#include "screens/ingame/power_up_timer.h"

#include <vector>

#include "engine/core/game_object.h"
#include "run/pickups/i_power_up.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"

namespace ZK::GUI {

void PowerUpTimer::Describe(engine::TypeBuilder<PowerUpTimer>& type) {
    type.Field("m_collectableType", &PowerUpTimer::m_collectableType);
}

void PowerUpTimer::Awake() {
    // Subscribed until OnDestroy, not OnDisable, so that an event can switch on an object that
    // this method has just switched off.
    m_timerSet.Add();
    const IPowerUp* const handler = powerUp();
    m_isActive = handler && handler->isActive();
    gameObject().SetActive(m_isActive);
}

void PowerUpTimer::OnDestroy() { m_timerSet.Remove(); }

void PowerUpTimer::Update() {
    if (!m_isActive) return;
    const IPowerUp* const handler = powerUp();
    if (handler && handler->time() > 0.0f) {
        UpdateGUI();
        return;
    }
    // Cleared before the virtual call, as the counter's EndHide hides nothing while the flag is
    // set.
    m_isActive = false;
    DisablePowerUp();
    m_powerUp = nullptr;
    m_powerUpComponent = nullptr;
}

IPowerUp* PowerUpTimer::powerUp() {
    // The interface pointer is used only while the component reference beside it still tests true.
    if (m_powerUp && m_powerUpComponent) return m_powerUp;
    m_powerUp = nullptr;
    const GameRules* const rules = GameRules::current();
    const ZorvikCharacter* const runner = rules ? rules->character() : nullptr;
    if (!runner) return nullptr;
    for (const auto& component : runner->gameObject().components()) {
        IPowerUp* const handler = engine::ComponentAs<IPowerUp>(*component);
        if (handler && handler->powerUpType() == m_collectableType) {
            m_powerUp = handler;
            m_powerUpComponent = component.get();
            break;
        }
    }
    return m_powerUp;
}

void PowerUpTimer::PowerUpActive(const CollectableType collectableType, float /*time*/) {
    if (collectableType != m_collectableType) return;
    m_isActive = true;
    gameObject().SetActive(true);
}

void PowerUpTimer::DisablePowerUp() { gameObject().SetActive(false); }

}  // namespace ZK::GUI
