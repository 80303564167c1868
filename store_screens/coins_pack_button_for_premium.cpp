/*
 * Sells one bundle for premium coins. Start looks the bundle up once and keeps the pointer, and
 * the labels and the click both work from it. The labels are written only in Start, so a later
 * price change does not reach them. The outcome of a purchase goes to OnBought, which shows either
 * the purchase result or the popup for missing gems.
 */
#include "store_screens/coins_pack_button_for_premium.h"

#include "economy/inventory/tovo_inventory.h"
#include "engine/resources/asset.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "gui/widgets/lists/item_list.h"
#include "store_screens/store_button_actions.h"
#include "store_screens/store_screens_texts.h"

namespace {

using ZK::Store::TovoInventory;

// The cast drops the fraction rather than rounding: 4.9 is shown as 4.
std::string WholeNumber(const float value) {
    return Language::LanguageUtils::ConvertNumberToCurrency(static_cast<int>(value),
                                                            Language::LanguageSettings::currentLanguage());
}

// Uses no button state, so the result can still be shown when the button is gone by the time it
// arrives.
void OnBought(const bool success) {
    if (success) {
        StoreButtonActions::ShowPurchaseResult(true);
        return;
    }
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    manager->ShowPopup(UI::ConstGUI::noCoins,
                       UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), UI::ConstGUI::NoCoins::noAvailableGems});
    // currentGUI() is read after ShowPopup, so the extra goes to the screen that is current once
    // the popup was requested.
    UI::GUISubGUIBase::PutExtra(manager->currentGUI(),
                                UI::ExtraPairs{std::string(StoreScreensTexts::kForceRewardOffKey), true});
}

}  // namespace

void CoinsPackButtonForPremium::Describe(engine::TypeBuilder<CoinsPackButtonForPremium>& type) {
    type.Field("m_productId", &CoinsPackButtonForPremium::m_productId)
        .Field("m_currencyImage", &CoinsPackButtonForPremium::m_currencyImage)
        .Field("m_currencyIcon", &CoinsPackButtonForPremium::m_currencyIcon)
        .Field("m_PriceText", &CoinsPackButtonForPremium::m_PriceText)
        .Field("m_QuantityText", &CoinsPackButtonForPremium::m_QuantityText)
        .Field("glow", &CoinsPackButtonForPremium::glow)
        .Method("ButtonOnClick", &CoinsPackButtonForPremium::ButtonOnClick);
}

void CoinsPackButtonForPremium::Start() {
    const TovoInventory* const inventory = TovoInventory::Instance();
    m_product = inventory && !m_productId.empty() ? inventory->GetPremiumProduct(m_productId) : nullptr;
    const ItemList* const icons = m_currencyIcon.Get();
    const auto* const icon = icons ? icons->GetObject<engine::Asset>(StoreScreensTexts::kPremiumCoinIcon) : nullptr;
    // The icon does not depend on the bundle, so it is set before the product check and appears
    // for an unknown bundle id too.
    if (engine::ui::Image* const image = m_currencyImage.Get(); image && icon) image->sprite = icon->resourcePath();
    if (!m_product) return;
    if (engine::ui::MeshText* const price = m_PriceText.Get()) {
        price->text = WholeNumber(m_product->GetPrice(CurrencyType::premiumCoin));
    }
    engine::ui::MeshText* const quantity = m_QuantityText.Get();
    // front() on an empty list is undefined, hence the check; a bundle without currencies keeps
    // its label unchanged. Further currencies are not shown.
    if (quantity && !m_product->currencies().empty()) quantity->text = WholeNumber(m_product->currencies().front().value());
}

void CoinsPackButtonForPremium::Update() { StoreButtonActions::RotateGlow(glow); }

void CoinsPackButtonForPremium::ButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    TovoInventory* const inventory = TovoInventory::Instance();
    if (!inventory || !m_product) return;
    inventory->BuyPremiumProduct(m_product, CurrencyType::premiumCoin, 1.0F,
                                 [](const KxLib::Store::TransactionVirtual& /*transaction*/, const bool success) {
                                     OnBought(success);
                                 });
}
