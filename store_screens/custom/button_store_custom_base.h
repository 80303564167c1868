#pragma once

#include <string>

#include "economy/store/transaction_virtual.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/keys/currency_type.h"
#include "gui/screens/extras.h"
#include "gui/widgets/lists/item_list.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "store_screens/custom/i_gui_custom_store.h"
namespace ZK::Store {
class TovoProduct;
}

namespace ZK::UI {

// What every item button of the customisation store shares whatever icon it shows: the product
// it stands for, its six visual states, the purchase in game currency with its failure popups,
// the select and gift handlers and the centring of its card in the list.
class ButtonStoreCustomCore : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    template <class D>
    static void DescribeCore(engine::TypeBuilder<D>& type);

    // Binds the buy, secondary buy and free buttons to ButtonBuyOnClick, the select button to
    // ButtonSelectOnClick and the gift button to ButtonFacebookOnClick.
    void Start() override;

    // Centres this card in the list.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    virtual void ButtonBuyOnClick();
    virtual void ButtonFacebookOnClick();
    // The state for the product's stock now; nothing without a product.
    virtual void UpdateGui(bool isEquipped);
    void ButtonSelectOnClick();

    const std::string& id() const { return m_id; }
    Store::TovoProduct* product() const { return m_product; }
    CurrencyType currencyPrimary() const { return m_currencyPrimary; }
    CurrencyType currencySecondary() const { return m_currencySecondary; }
    // The list and the page above the button, found on first use.
    HorizontalScrollSnap* scrollSnap();
    IGUICustomStore* _interface();

protected:
    // The product, its currencies and the primary currency's icon.
    void SettingProduct(const std::string& id);
    // The page does not take input (or there is none).
    bool InputBlocked();
    // The second currency when it is a currency and some is held.
    bool HoldsSecondary() const;
    // Success: the purchase sound; then the variant's own steps.
    static void PlayBuyComplete();
    // Screen 9 on that page, then the pairs to the popup's current page.
    static void ShowNoCoins(int page, const ::UI::ExtraPairs& extras);

private:
    void Bought(const KxLib::Store::TransactionVirtual& transaction, bool success, CurrencyType currency);
    void BuyFailed(const KxLib::Store::TransactionVirtual& transaction, CurrencyType currency) const;
    // Opens the set popup for a part of a special set not owned yet; false for other parts.
    bool OpenSpecialSet() const;
    bool SpecialSetPart() const;

protected:
    std::string m_id;
    Store::TovoProduct* m_product = nullptr;
    CurrencyType m_currencyPrimary = CurrencyType::virtualCoin;
    CurrencyType m_currencySecondary = CurrencyType::max;

    engine::Ref<engine::ui::Button> m_buttonBuy;
    engine::Ref<engine::ui::Button> m_buyButtonSecondary;
    engine::Ref<engine::ui::Button> m_buttonSelect;
    engine::Ref<engine::ui::Button> m_buttonFree;
    engine::Ref<engine::GameObject> m_buttonSelected;
    engine::Ref<engine::ui::Button> m_buttonFacebookGift;
    engine::Ref<engine::GameObject> m_freeDisplay;
    engine::Ref<engine::ui::MeshText> m_priceText;
    engine::Ref<engine::ui::Image> m_currencyIconImage;
    engine::Ref<ItemList> m_currencyIconsUI;

private:
    engine::Ref<HorizontalScrollSnap> m_scrollSnap;
    engine::Ref<engine::Component> m_interface;
};

// The item button showing an icon of kind T.
template <class T>
class ButtonStoreCustomBase : public ButtonStoreCustomCore {
public:
    // Called once by the page after cloning the template.
    virtual void Setting(const std::string& id, T obj) = 0;
};

template <class D>
void ButtonStoreCustomCore::DescribeCore(engine::TypeBuilder<D>& type) {
    using ButtonRef = engine::Ref<engine::ui::Button>;
    using ObjectRef = engine::Ref<engine::GameObject>;
    type.template Field<ButtonRef>("m_buttonBuy", &D::m_buttonBuy)
        .template Field<ButtonRef>("m_buyButtonSecondary", &D::m_buyButtonSecondary)
        .template Field<ButtonRef>("m_buttonSelect", &D::m_buttonSelect)
        .template Field<ButtonRef>("m_buttonFree", &D::m_buttonFree)
        .template Field<ObjectRef>("m_buttonSelected", &D::m_buttonSelected)
        .template Field<ButtonRef>("m_buttonFacebookGift", &D::m_buttonFacebookGift)
        .template Field<ObjectRef>("m_freeDisplay", &D::m_freeDisplay)
        .template Field<engine::Ref<engine::ui::MeshText>>("m_priceText", &D::m_priceText)
        .template Field<engine::Ref<engine::ui::Image>>("m_currencyIconImage", &D::m_currencyIconImage)
        .template Field<engine::Ref<ItemList>>("m_currencyIconsUI", &D::m_currencyIconsUI);
}

}  // namespace ZK::UI
