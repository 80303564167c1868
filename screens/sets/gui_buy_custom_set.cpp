/*
 * Turns the part products handed over as a screen extra into one total per currency and acts on
 * those totals when the buy button is pressed. Start reads the products, fills m_prices and draws
 * the price panels from it; BtnBuyOnClick later compares the same totals with the inventory's
 * stock. Buying goes ahead only when no currency is short, otherwise ShowNoCoins opens the popup.
 * The totals are computed in Start alone, so they reflect prices and bought state at that moment.
 */
#include "screens/sets/gui_buy_custom_set.h"

#include <algorithm>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/format_text.h"
#include "engine/core/record_codec.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/sound/sound_manager.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/language_settings.h"
#include "gui/language/language_utils.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "screens/sets/sets_screen_texts.h"

namespace ZK::UI {

namespace {
using ::UI::ConstGUI;

// The currency of the product's first price definition.
std::optional<CurrencyType> FirstCurrency(const Store::TovoProduct& product) {
    // front() on an empty list is undefined, so a product without prices yields no currency, and
    // callers skip it.
    if (product.priceDefinitions().empty()) return std::nullopt;
    return product.priceDefinitions().front().currencyType();
}

// The name comes from the first product only, so the list is taken to hold parts of one set. An
// empty list or a null first entry formats the id with an empty name instead of dereferencing
// null.
std::string SetNameId(const PartProducts& products) {
    const std::string_view name =
        products.empty() || !products.front() ? std::string_view{} : CharacterCustomizationSetName(products.front()->set());
    return engine::FormatText(SetsScreenTexts::kSetNameId, {name});
}
}  // namespace

// The quoted names are separate from the C++ identifiers: renaming a member alone leaves its
// registered name as it was.
void GUIBuyCustomSet::Describe(engine::TypeBuilder<GUIBuyCustomSet>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_CurrencyIcons", &GUIBuyCustomSet::m_CurrencyIcons)
        .Field("m_PartsIconsList", &GUIBuyCustomSet::m_PartsIconsList)
        .Field("m_objsToShowPart", &GUIBuyCustomSet::m_objsToShowPart)
        .Field("m_titleText", &GUIBuyCustomSet::m_titleText)
        .Field("m_priceBasePanelPivot", &GUIBuyCustomSet::m_priceBasePanelPivot)
        .Field("m_pricePanelsContent", &GUIBuyCustomSet::m_pricePanelsContent)
        .Method("BtnBuyOnClick", &GUIBuyCustomSet::BtnBuyOnClick)
        .Method("OnCancel", &GUIBuyCustomSet::OnCancel);
}

void GUIBuyCustomSet::Start() {
    ::UI::GUIBase::Start();
    m_products = GetObjectExtra<PartProducts>(std::string(SetsScreenTexts::kProducts), {});
    // Totals are added up below, so leftovers from an earlier run would be counted twice.
    m_prices.clear();
    ShowParts(m_objsToShowPart, m_PartsIconsList, m_products, true);
    for (const Store::TovoCharacterCustomizationPartProduct* const product : m_products) {
        const std::optional<CurrencyType> currency = product ? FirstCurrency(*product) : std::nullopt;
        // A set currency implies a non-null product, which makes the IsBought call valid here.
        // Null, unpriced and already bought products add nothing to the totals.
        if (!currency || product->IsBought()) continue;
        // A linear search in a vector keeps the currencies in order of first use. Unbought parts
        // at 100 and 250 virtualCoin and 5 premiumCoin give two entries, 350 and 5.
        auto total = std::ranges::find(m_prices, *currency, &Prices::value_type::first);
        // insert may reallocate the vector, so the iterator it returns replaces the old one before
        // the price is added.
        if (total == m_prices.end()) total = m_prices.insert(m_prices.end(), {*currency, 0.0f});
        total->second += product->GetPrice(*currency);
    }
    if (StringTMSettings* const title = m_titleText.Get()) title->SetIdString(SetNameId(m_products));
    ShowPricePanels();
}

// Makes one copy of the template panel per entry of m_prices, so it has to run after Start has
// filled them. With no entries, no panel is made.
void GUIBuyCustomSet::ShowPricePanels() {
    const engine::GameObject* const panel = m_priceBasePanelPivot.Get();
    engine::GameObject* const content = m_pricePanelsContent.Get();
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    if (!panel || !content) return;
    for (const auto& [currency, total] : m_prices) {
        engine::GameObject* const made = gameObject().world().Instantiate(*panel, &content->transform());
        // The copy is switched on explicitly, so the template itself may be inactive in the scene.
        made->SetActive(true);
        const Store::TovoCurrency* const kind = inventory ? inventory->GetCurrency(currency) : nullptr;
        if (engine::Transform* const icon = made->transform().Find(SetsScreenTexts::kCurrencyIcon)) {
            if (auto* const image = icon->gameObject().GetComponent<engine::ui::Image>()) {
                // An unknown currency, or no inventory, clears the sprite, so the template's own
                // icon doesn't stay on the panel.
                image->sprite = kind ? FindSprite(m_CurrencyIcons, kind->id()) : std::string();
            }
        }
        if (engine::Transform* const price = made->transform().Find(SetsScreenTexts::kPriceText)) {
            if (auto* const text = price->gameObject().GetComponent<engine::ui::MeshText>()) {
                // The cast drops any fraction for display: a total of 349.5 is shown as 349, while
                // the stock check uses the float.
                text->text = Language::LanguageUtils::ConvertNumberToCurrency(
                    static_cast<int>(total), Language::LanguageSettings::currentLanguage());
            }
        }
    }
    // The rebuild comes after the loop so that one pass lays out all the new panels.
    if (auto* const rect = content->GetComponent<engine::ui::RectTransform>()) {
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void GUIBuyCustomSet::BtnBuyOnClick() {
    Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    if (!inventory) return;
    bool shortOf = false;
    bool virtualMissing = false;
    bool premiumMissing = false;
    // Every currency is checked before anything is bought, so a shortage in one stops the whole
    // purchase. With totals of 350 virtualCoin and 5 premiumCoin against stocks of 400 and 3, only
    // premiumMissing is set and nothing is spent.
    for (const auto& [currency, total] : m_prices) {
        if (inventory->GetCurrencyStock(currency) >= total) continue;
        // Kept apart from the two flags below because a currency of another kind can be short as
        // well.
        shortOf = true;
        virtualMissing = virtualMissing || currency == CurrencyType::virtualCoin;
        premiumMissing = premiumMissing || currency == CurrencyType::premiumCoin;
    }
    if (shortOf) {
        ShowNoCoins(virtualMissing, premiumMissing);
        return;
    }
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayBuyComplete();
    // Iterating over a copy keeps the loop valid even if m_products changes while the purchases
    // run.
    const PartProducts products = m_products;
    for (const Store::TovoCharacterCustomizationPartProduct* const product : products) {
        const std::optional<CurrencyType> currency = product ? FirstCurrency(*product) : std::nullopt;
        if (currency) inventory->BuyProductNoIAP(product->id(), *currency, {});
    }
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    // The page closes itself only when the manager does not contain customizerStore.
    if (manager && !manager->Contains(ConstGUI::customizerStore)) manager->BackUI();
}

void GUIBuyCustomSet::ShowNoCoins(const bool virtualMissing, const bool premiumMissing) {
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    // Both kinds short picks the combined page, premium alone the gems page, and anything else the
    // coins page, including a shortage of neither kind.
    const int page = virtualMissing && premiumMissing ? ConstGUI::NoCoins::noAvailableCoinsGems
                     : premiumMissing                 ? ConstGUI::NoCoins::noAvailableGems
                                                      : ConstGUI::NoCoins::noAvailableCoins;
    const bool onlyVirtual = virtualMissing && !premiumMissing;
    // The popup has to open first, because the second extra is put on whatever currentGUI()
    // returns afterwards. That extra is false only when virtualCoin alone is missing.
    manager->ShowPopup(ConstGUI::noCoins, ::UI::ExtraPairs{SetsScreenTexts::kIndex, page});
    ::UI::GUISubGUIBase::PutExtra(manager->currentGUI(), ::UI::ExtraPairs{SetsScreenTexts::kForceRewardOff, !onlyVirtual});
}

void GUIBuyCustomSet::OnCancel() {
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

}  // namespace ZK::UI
