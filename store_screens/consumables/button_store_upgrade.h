#pragma once

#include <vector>

#include "economy/store/transaction_virtual.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "foundation/keys/power_up_upgrade_type.h"
#include "store_screens/consumables/a_store_card.h"

namespace ZK::Store {
class TovoUpgradeProduct;
}

// An upgrades-store card: one lit image per level bought, the next level's price in coins, and
// the complete panel in place of the buy button and price once the last level is reached.
class ButtonStoreUpgrade : public AStoreCard {
    ENGINE_COMPONENT(ButtonStoreUpgrade)
public:
    static void Describe(engine::TypeBuilder<ButtonStoreUpgrade>& type);

    void Start() override;

    // Shows the level, price and state of the product now.
    void UpdateUpgrade();
    // One level for coins.
    void ButtonBuyOnClick();
    // Success: the purchase sound and the new level; failure: the coins page of screen 9.
    void CallBackBuy(const KxLib::Store::TransactionVirtual& transaction, bool success);

    PowerUpUpgradeType consumableType() const { return m_consumableType; }

private:
    PowerUpUpgradeType m_consumableType = PowerUpUpgradeType::JetpackTime;
    std::vector<engine::Ref<engine::ui::Image>> m_iconLevelUpgrade;
    engine::Ref<engine::ui::MeshText> m_textPrice;
    engine::Ref<engine::GameObject> m_buttonBuy;
    engine::Ref<engine::GameObject> m_panelPrice;
    engine::Ref<engine::GameObject> m_panelCompleteUpgrade;
    ZK::Store::TovoUpgradeProduct* m_upgradeProduct = nullptr;
};
