/*
 * Shows and sells the levels of one upgrade. UpdateUpgrade draws the whole card from the product's
 * current level, and runs in Start and again after each successful purchase made here. The card
 * listens to no events, so a level changed elsewhere is not shown until one of these runs.
 * Reaching the last level replaces the price and buy button with the completion panel.
 */
#include "store_screens/consumables/button_store_upgrade.h"

#include <cstddef>

#include "economy/inventory/tovo_inventory.h"
#include "economy/store/entry_text.h"
#include "store_screens/store_button_actions.h"

namespace {

using ZK::Store::TovoInventory;

}  // namespace

void ButtonStoreUpgrade::Describe(engine::TypeBuilder<ButtonStoreUpgrade>& type) {
    type.Base<AStoreCard>()
        .Field("m_consumableType", &ButtonStoreUpgrade::m_consumableType)
        .Field("m_iconLevelUpgrade", &ButtonStoreUpgrade::m_iconLevelUpgrade)
        .Field("m_textPrice", &ButtonStoreUpgrade::m_textPrice)
        .Field("m_buttonBuy", &ButtonStoreUpgrade::m_buttonBuy)
        .Field("m_panelPrice", &ButtonStoreUpgrade::m_panelPrice)
        .Field("m_panelCompleteUpgrade", &ButtonStoreUpgrade::m_panelCompleteUpgrade)
        .Method("ButtonBuyOnClick", &ButtonStoreUpgrade::ButtonBuyOnClick);
}

void ButtonStoreUpgrade::Start() {
    AStoreCard::Start();
    const TovoInventory* const inventory = TovoInventory::Instance();
    m_upgradeProduct = inventory ? inventory->GetUpgradeProduct(m_consumableType) : nullptr;
    UpdateUpgrade();
}

void ButtonStoreUpgrade::UpdateUpgrade() {
    // An unknown upgrade leaves the card as it was set up.
    if (!m_upgradeProduct) return;
    const int level = m_upgradeProduct->currentLevel();
    if (engine::ui::MeshText* const price = m_textPrice.Get()) {
        price->text = KxLib::Store::EntryText::FormatFloat(m_upgradeProduct->GetPrice(CurrencyType::virtualCoin));
    }
    for (std::size_t i = 0; i < m_iconLevelUpgrade.size(); ++i) {
        if (engine::ui::Image* const icon = m_iconLevelUpgrade[i].Get()) {
            // Icons count from 0, so level 2 of four icons enables 0 and 1 and disables 2 and 3.
            // An empty slot is skipped but still takes up its level.
            icon->SetEnabled(static_cast<int>(i) < level);
        }
    }
    // Goes one way only: nothing here brings the buy button back, so the level is expected not to
    // drop while the card lives.
    if (level == m_upgradeProduct->maxLevel()) {
        StoreButtonActions::SetActive(m_panelCompleteUpgrade, true);
        StoreButtonActions::SetActive(m_buttonBuy, false);
        StoreButtonActions::SetActive(m_panelPrice, false);
    }
}

void ButtonStoreUpgrade::ButtonBuyOnClick() {
    TovoInventory* const inventory = TovoInventory::Instance();
    if (!inventory) return;
    // The card may be destroyed before the result arrives; the callback then finds no card and
    // does nothing.
    const engine::Ref<ButtonStoreUpgrade> self(this);
    inventory->BuyConsumableProduct(inventory->GetUpgradeProduct(m_consumableType), CurrencyType::virtualCoin, 1.0F,
                                    [self](const KxLib::Store::TransactionVirtual& transaction, const bool success) {
                                        if (ButtonStoreUpgrade* const card = self.Get()) card->CallBackBuy(transaction, success);
                                    });
}

void ButtonStoreUpgrade::CallBackBuy(const KxLib::Store::TransactionVirtual& /*transaction*/, const bool success) {
    if (!success) {
        ShowNoCoins();
        return;
    }
    PlayBuyComplete();
    // The level and price are read from the product again, so this belongs only on the success
    // path.
    UpdateUpgrade();
}
