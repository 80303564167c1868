/*
 * Supplies the coin-specific parts of a pack button: the quantity label and the purchase call. The
 * base class decides when each runs and whether the id is the pack's or its offer product's.
 */
#include "store_screens/coins_pack_button.h"

#include "economy/inventory/tovo_inventory.h"
#include "engine/ui/text.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"

void CoinsPackButton::Describe(engine::TypeBuilder<CoinsPackButton>& type) {
    type.Base<APackButton>().Field("m_quantityText", &CoinsPackButton::m_quantityText);
}

void CoinsPackButton::ShowQuantity(const ZK::Store::TovoPackCoinsProduct& pack) {
    if (engine::ui::Text* const label = m_quantityText.Get()) {
        label->text = Language::LanguageUtils::ConvertNumberToCurrency(pack.quantityCoins(),
                                                                       Language::LanguageSettings::currentLanguage());
    }
}

// Without an inventory nothing is bought and the callback is not called, so no purchase result
// appears.
void CoinsPackButton::Buy(const std::string& id, const PurchaseCallback& callback) {
    if (ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance()) {
        inventory->BuyPackCoinsIAP(id, callback);
    }
}
