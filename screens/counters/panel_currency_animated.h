#pragma once

#include <string>

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/currency_type.h"

namespace ZK::Store {
class TovoCurrency;
}
class CurrencyCounterAnimated;

// A panel that slides in when its currency's stock changes, counts to the latest stock and
// slides out again. Changes during a show only update the number it will count to.
class PanelCurrencyAnimated : public engine::Component {
    ENGINE_COMPONENT(PanelCurrencyAnimated)
public:
    static void Describe(engine::TypeBuilder<PanelCurrencyAnimated>& type);

    void Start() override;
    // A show cut short by switching the object off ends hidden.
    void OnEnable() override;
    void OnDestroy() override;

    void OnCurrencyChanged(ZK::Store::TovoCurrency* currency);

    bool isShowing() const { return m_isShowing; }
    float currentStock() const { return m_currentStock; }

private:
    engine::Routine Show();
    void Listen(bool listen);

    CurrencyType m_currencyType = CurrencyType::virtualCoin;
    engine::Ref<engine::Animation> m_animation;
    std::string m_showName;
    std::string m_hideName;
    float m_timeBeforeToSum = 1.0f;
    float m_timeToSum = 1.0f;
    float m_timeAfterToSum = 1.0f;
    engine::Ref<CurrencyCounterAnimated> m_currencyCounterAnimated;
    float m_currentStock = 0.0f;
    bool m_isShowing = false;
    bool m_listening = false;
};
