/*
 * Picks a prize table by weighted chance and adds prizes to the stocks of an inventory that the
 * caller owns; the choice and the payment are separate calls.
 */
#include "track/bonus/prize_payment.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "foundation/keys/consumable_type.h"
#include "foundation/keys/currency_type.h"

namespace PrizePayment {

namespace {

using ZK::Store::TovoInventory;

void AddToConsumable(const ConsumableType type, const int amount, TovoInventory& inventory) {
    // A product that is not found is passed over silently. The amount is added as given, so a
    // negative one would lower the stock.
    if (ZK::Store::TovoConsumableProduct* product = inventory.GetConsumableProduct(type)) {
        product->SetStock(product->stock() + static_cast<float>(amount));
    }
}

}  // namespace

std::optional<std::size_t> ChooseTable(const std::span<const PrizesChances> tables, const float r) {
    float sum = 0.0f;
    // With chances 0.5, 0.3, 0.2 and r = 0.4, the sum is 0.2 at index 2, then 0.5 at index 1, so 1
    // is returned.
    for (std::size_t i = tables.size(); i-- > 0;) {
        sum += tables[i].m_percentage;
        if (r <= sum) return i;
    }
    // Also reached with no tables, so callers must handle an empty result.
    return std::nullopt;
}

void Pay(const BoxPrizes& prize, ZK::Store::TovoInventory& inventory) {
    const float amount = static_cast<float>(prize.m_amount);
    switch (prize.m_type) {
        case PrizeType::VirtualCoin: inventory.AddCurrencyStock(CurrencyType::virtualCoin, amount); return;
        case PrizeType::PremiumCoin: inventory.AddCurrencyStock(CurrencyType::premiumCoin, amount); return;
        case PrizeType::Jetpack:
        case PrizeType::Board: AddToConsumable(ConsumableType::Board, prize.m_amount, inventory); return;
        case PrizeType::MultiplayerPickup: AddToConsumable(ConsumableType::PickupBox, prize.m_amount, inventory); return;
    }
}

void PayAll(const std::span<const BoxPrizes> prizes, ZK::Store::TovoInventory& inventory) {
    for (std::size_t i = prizes.size(); i-- > 0;) Pay(prizes[i], inventory);
}

}  // namespace PrizePayment
