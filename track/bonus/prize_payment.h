#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "track/bonus/box_prizes.h"
#include "track/bonus/prizes_chances.h"

namespace ZK::Store {
class TovoInventory;
}

namespace PrizePayment {

// The table that a draw r in [0, 1] picks: walking from the last table to the first and
// summing their chances, the first one at which r is at most the sum; none when r exceeds the
// sum of all chances.
std::optional<std::size_t> ChooseTable(std::span<const PrizesChances> tables, float r);

// Pays one prize into the inventory: coins and premium coins to their currency's stock,
// jetpacks and boards to the board consumable's stock, multiplayer pickups to the pickup box's.
// The amount is added to the stock; a type outside PrizeType, or a missing product, pays
// nothing. Nothing is saved.
void Pay(const BoxPrizes& prize, ZK::Store::TovoInventory& inventory);

// Pays the prizes from the last to the first.
void PayAll(std::span<const BoxPrizes> prizes, ZK::Store::TovoInventory& inventory);

}  // namespace PrizePayment
