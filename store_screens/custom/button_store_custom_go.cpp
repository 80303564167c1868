/*
 * Places a given object under the button's pivot and replaces the shared buy click with a shorter
 * one. This version goes straight from the input check to the inventory, without the set popup
 * step or centring the card first. After a success it selects the item through the shared handler.
 */
#include "store_screens/custom/button_store_custom_go.h"

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/game_object.h"
#include "engine/ui/events/pointer_event_data.h"
#include "gui/screens/const_gui.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"

namespace ZK::UI {

void ButtonStoreCustomGO::Describe(engine::TypeBuilder<ButtonStoreCustomGO>& type) {
    DescribeCore(type);
    type.Field("m_iconPivot", &ButtonStoreCustomGO::m_iconPivot);
}

void ButtonStoreCustomGO::Setting(const std::string& id, engine::GameObject* const obj) {
    SettingProduct(id);
    engine::GameObject* const pivot = m_iconPivot.Get();
    if (obj && pivot) obj->transform().SetParent(&pivot->transform(), false);
}

void ButtonStoreCustomGO::ButtonBuyOnClick() {
    if (InputBlocked()) return;
    // Without a held token the price is asked in virtualCoin, whatever primary currency
    // SettingProduct found.
    const CurrencyType currency = HoldsSecondary() ? currencySecondary() : CurrencyType::virtualCoin;
    Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    if (!inventory) return;
    const engine::Ref<engine::Component> self(this);
    inventory->BuyProductNoIAP(id(), currency, [self, this](const KxLib::Store::TransactionVirtual&, const bool success) {
        if (!self) return;
        if (!success) {
            ShowNoCoins(::UI::ConstGUI::NoCoins::noAvailableCoins, {});
            return;
        }
        PlayBuyComplete();
        // Plays the click sound, centres the card and reports the id to the page.
        ButtonSelectOnClick();
        engine::ui::PointerEventData click;
        OnPointerClick(click);
    });
}

}  // namespace ZK::UI
