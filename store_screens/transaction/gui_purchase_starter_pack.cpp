/*
 * Shows what a bought starter pack gave and leads on to the customisation store. Start takes the
 * pack and the close handler from the extras and fills in the description; the pack is needed no
 * longer than that. The page is then left either by OnCancel, which passes the handler on, or by
 * the choose button, which does not.
 */
#include "store_screens/transaction/gui_purchase_starter_pack.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "economy/products/tovo_starter_pack_product.h"
#include "engine/core/world.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/screens_texts.h"
#include "platform/remote_config/remote_value.h"
#include "store_screens/gui_iap_store.h"
#include "store_screens/transaction/gui_purchase_result.h"
#include "store_screens/transaction/transaction_texts.h"

namespace {

using ZK::Store::TovoStarterPackProduct;

// The pack from "product", given as a real-money product or as the pack itself.
TovoStarterPackProduct* ProductExtra(const UI::GUIBase& page) {
    // The key is tried as a pack pointer first, then as a general product pointer. A missing extra
    // or another kind of product ends as null through the cast, which PantCoins counts as 0.
    const std::string key(TransactionTexts::kProduct);
    if (auto* const pack = page.GetObjectExtra<TovoStarterPackProduct*>(key, nullptr)) return pack;
    return dynamic_cast<TovoStarterPackProduct*>(page.GetObjectExtra<KxLib::IAP::IAPProduct*>(key, nullptr));
}

}  // namespace

void GUIPurchaseStarterPack::Describe(engine::TypeBuilder<GUIPurchaseStarterPack>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_descriptionText", &GUIPurchaseStarterPack::m_descriptionText)
        .Method("ChooseButtonOnClick", &GUIPurchaseStarterPack::ChooseButtonOnClick)
        .Method("OnCancel", &GUIPurchaseStarterPack::OnCancel);
}

int GUIPurchaseStarterPack::PantCoins(const TovoStarterPackProduct* const pack) {
    const TovoStarterPackProduct::Currency* const pants = pack ? pack->GetCurrency(CurrencyType::pantCoin) : nullptr;
    // The fraction is dropped, not rounded: 250.9 counts as 250.
    return pants ? platform::TruncateSaturated<std::int32_t>(std::trunc(static_cast<double>(pants->value()))) : 0;
}

void GUIPurchaseStarterPack::Start() {
    GUIBase::Start();
    starterpackProduct = ProductExtra(*this);
    m_callbackOnClose = GUIPurchaseResult::CallbackOnClose(*this);
    if (StringTMSettings* const description = m_descriptionText.Get()) {
        description->SetAttribute({1, PantCoins(starterpackProduct)});
    }
    // The pointer served only the text above; clearing it keeps the page from holding a product
    // while it stays open.
    starterpackProduct = nullptr;
}

void GUIPurchaseStarterPack::OnCancel() {
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI(m_callbackOnClose);
}

void GUIPurchaseStarterPack::ChooseButtonOnClick() {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    if (!manager->Contains(UI::ConstGUI::customizerStore)) {
        // No customisation store is open underneath, so this page is replaced by one that starts
        // at character selection.
        manager->ReplaceUI(UI::ConstGUI::customizerStore, UI::ExtraPairs{std::string(ScreensTexts::kIndexKey),
                                                                         UI::ConstGUI::CustomizerStore::characterSelection});
        return;
    }
    // The store is already open: the flag is set before going back, so it is in place when this
    // popup closes.
    if (GUIIAPStore* const store = gameObject().world().FindObjectOfType<GUIIAPStore>()) store->SetCloseByFocus(true);
    manager->BackUI();
}
