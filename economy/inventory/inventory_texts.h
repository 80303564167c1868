#pragma once

#include <string_view>

// The game inventory's own texts: preference keys, id markers and log lines.
namespace ZK::Store::InventoryTexts {

// The race-pickup slot i is saved under this prefix followed by i ("EquippedConsumable0").
inline constexpr std::string_view kEquippedConsumablePrefix = "EquippedConsumable";

// Premium-coin packs whose id holds this text belong to offers, not to the pack store.
inline constexpr std::string_view kOfferMarker = "offer";

// Remote texts of the start-up overrides: a global pack factor, and per-product keys made of a
// prefix and the product id.
inline constexpr std::string_view kCoinPackQuantityMultiplier = "coin_pack_quantity_multiplier";
inline constexpr std::string_view kPricePrefix = "price_";
inline constexpr std::string_view kCoinPackQuantityPrefix = "coin_pack_quantity_";
inline constexpr std::string_view kStarterPackCoinQuantityPrefix = "starter_pack_coin_quantity_";
inline constexpr char kUpgradePriceSeparator = ';';
inline constexpr int kUpgradePriceCount = 5;

inline constexpr std::string_view kNoStorage = "TovoInventory - no preference storage is set; items are not loaded or saved";
inline constexpr std::string_view kUnreadableItem = "TovoInventory - stored item refused: ";
inline constexpr std::string_view kNegativePrice = "TovoInventory - purchase refused, no price in that currency: ";

}  // namespace ZK::Store::InventoryTexts
