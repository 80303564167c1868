#pragma once

#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/currency_type.h"
#include "gui/screens/gui_base.h"
#include "screens/sets/item_list_container.h"
#include "screens/sets/set_part_slot.h"

class StringTMSettings;

namespace ZK::UI {

// Page 0 of the set screen: the parts of a set not fully bought, one price panel per currency
// summing the unbought parts, and a buy button that buys them all or opens the no-coins popup.
class GUIBuyCustomSet : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIBuyCustomSet, "ZK.UI.GUIBuyCustomSet")
public:
    using Prices = std::vector<std::pair<CurrencyType, float>>;

    static void Describe(engine::TypeBuilder<GUIBuyCustomSet>& type);

    void Start() override;
    void OnCancel() override;

    // Buys the missing parts when every total is covered, else opens the no-coins popup.
    void BtnBuyOnClick();

    // The totals of the unbought parts per currency, in order of first use.
    const Prices& prices() const { return m_prices; }

private:
    void ShowPricePanels();
    // Opens the no-coins popup for the missing coin kinds.
    static void ShowNoCoins(bool virtualMissing, bool premiumMissing);

    PartProducts m_products;
    Prices m_prices;
    std::vector<ItemListEntry> m_CurrencyIcons;
    std::vector<ItemListEntry> m_PartsIconsList;
    std::vector<SetPartSlot> m_objsToShowPart;
    engine::Ref<StringTMSettings> m_titleText;
    engine::Ref<engine::GameObject> m_priceBasePanelPivot;
    engine::Ref<engine::GameObject> m_pricePanelsContent;
};

}  // namespace ZK::UI
