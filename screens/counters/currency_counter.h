#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/text.h"
#include "foundation/keys/currency_type.h"

namespace ZK::Store {
class TovoCurrency;
}

// Keeps the stock of one currency on screen as a whole number with group separators. It
// listens to stock changes while enabled and reads the stock again on every enable, so it is
// never stale after being switched off and on.
class CurrencyCounter : public engine::Component {
    ENGINE_COMPONENT(CurrencyCounter)
public:
    static void Describe(engine::TypeBuilder<CurrencyCounter>& type);

    // A stock rounded to the nearest int, halves away from zero, held inside the int range.
    static int ConvertStock(float stock);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A change of this counter's currency redraws the new stock.
    virtual void UpdateCurrency(ZK::Store::TovoCurrency* currency);

    CurrencyType currencyType() const { return m_currencyType; }
    engine::ui::Text* text() const { return m_text.Get(); }
    int stock() const { return m_stock; }
    void SetStock(int stock) { m_stock = stock; }

protected:
    // Whether the change is of this counter's currency.
    bool IsMine(const ZK::Store::TovoCurrency* currency) const;
    void Draw() const;

    CurrencyType m_currencyType = CurrencyType::virtualCoin;
    engine::Ref<engine::ui::Text> m_text;
    int m_stock = 0;

private:
    void Listen(bool listen);
    // The inventory's stock, when there is an inventory.
    void ReadStock();

    bool m_listening = false;
};
