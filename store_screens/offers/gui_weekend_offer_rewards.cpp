/*
 * Fills and shows one weekend pack's reward panel. Activate uses the pack's name for three
 * lookups: the starter pack product for coin amounts, the offer manager's content for other items,
 * and the discount for the badge. Each lookup yields an optional, and an empty one hides its text
 * or badge. The weekend page deactivates its panels before it activates the matching one.
 */
#include "store_screens/offers/gui_weekend_offer_rewards.h"

#include <optional>

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_tovo_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "gui/language/components/string_tm_settings.h"
#include "store_screens/offers/offer_prices.h"

namespace {

using ZK::Store::TovoStarterPackProduct;

constexpr std::string_view kVirtualCoinKey = "VirtualCoin";
constexpr std::string_view kPremiumCoinKey = "PremiumCoin";

// A missing pack and a pack without this currency both end as no value, so the caller needs no
// null check of its own.
std::optional<float> CoinValue(const TovoStarterPackProduct* pack, const CurrencyType type) {
    const TovoStarterPackProduct::Currency* const entry = pack ? pack->GetCurrency(type) : nullptr;
    if (!entry) return std::nullopt;
    return entry->value();
}

// Searches the content list for the pack and then its entries for the key. A null manager or an
// unknown pack gives no value, just as a missing key does.
std::optional<int> ContentValue(const OfferTovoManager* offers, const std::string_view pack, const std::string& key) {
    if (!offers) return std::nullopt;
    for (const auto& [id, content] : offers->weekendOffersContent()) {
        if (id != pack) continue;
        for (const auto& [entry, quantity] : content) {
            if (entry == key) return static_cast<int>(quantity);
        }
    }
    return std::nullopt;
}

// The item's text shows the value; an item without one is hidden.
template <class T>
void ShowItem(StringTMSettings& text, const std::optional<T> value) {
    text.gameObject().SetActive(value.has_value());
    // Only a missing value hides the item: an entry of 0 is still a value and is shown as 0.
    if (value) text.SetAttribute({*value});
}

}  // namespace

void GUIWeekendOfferRewards::Describe(engine::TypeBuilder<GUIWeekendOfferRewards>& type) {
    type.Field("weekendOfferPack", &GUIWeekendOfferRewards::weekendOfferPack)
        .Field("weekendOfferItems", &GUIWeekendOfferRewards::weekendOfferItems)
        .Field("m_discountBadge", &GUIWeekendOfferRewards::m_discountBadge);
}

void GUIWeekendOfferRewards::Activate() {
    gameObject().SetActive(true);
    const std::string_view name = WeekendOfferPackNames::NameOf(weekendOfferPack);
    const OfferTovoManager* const offers = OfferTovoManager::Instance();
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const TovoStarterPackProduct* const pack = inventory ? inventory->FindProductIAP<TovoStarterPackProduct>(name) : nullptr;
    for (const WeekendOfferItem& item : weekendOfferItems) {
        StringTMSettings* const text = item.text.Get();
        // An item whose text reference no longer resolves is skipped, and the rest are still
        // filled.
        if (!text) continue;
        if (item.key == kVirtualCoinKey) {
            ShowItem(*text, CoinValue(pack, CurrencyType::virtualCoin));
        } else if (item.key == kPremiumCoinKey) {
            ShowItem(*text, CoinValue(pack, CurrencyType::premiumCoin));
        } else {
            ShowItem(*text, ContentValue(offers, name, item.key));
        }
    }
    engine::ui::Text* const badge = m_discountBadge.Get();
    if (!badge) return;
    const std::optional<int> discount = OfferPrices::WeekendDiscount(name);
    badge->gameObject().SetActive(discount.has_value());
    // The badge gets the bare number, so a discount of 60 is written as "60".
    if (discount) badge->text = std::to_string(*discount);
}

void GUIWeekendOfferRewards::Deactivate() { gameObject().SetActive(false); }
