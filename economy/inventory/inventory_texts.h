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

// Real-money products with a fixed meaning.
inline constexpr std::string_view kRemoveAds = "removeads";
inline constexpr std::string_view kIapMultiplier = "iapMultiplier";

// Plain log lines of real-money purchases and grants.
inline constexpr std::string_view kProcessPurchase = "ProcessPurchaseIAP:productId{0}";
inline constexpr std::string_view kStarterPackEntry = "{0} {1}";

// The subscription state last reported to analytics, and its user property.
inline constexpr std::string_view kSubscriptionProperty = "subscription_property";
inline constexpr std::string_view kSubscriptionsUserProperty = "Subscriptions";
inline constexpr std::string_view kSubscribed = "Subscribed";
inline constexpr std::string_view kUnsubscribed = "Unsubscribed";
// Whether a subscription is active, kept per product id across app starts; outside the item
// namespaces of the store library ("prd", "crry").
inline constexpr std::string_view kSubscriptionActivePrefix = "subscription_active_";

// The remote store configuration and its member that orders the promotional panels.
inline constexpr std::string_view kStoreConfiguration = "store_configuration";
inline constexpr std::string_view kPanelsFeaturePriority = "panels_feature_priority";

// Members of the text snapshot.
inline constexpr std::string_view kProductsDataStore = "productsDataStore";
inline constexpr std::string_view kCurrencyDataStore = "currencyDataStore";

inline constexpr std::string_view kNoStorage = "TovoInventory - no preference storage is set; items are not loaded or saved";
inline constexpr std::string_view kUnreadableItem = "TovoInventory - stored item refused: ";
inline constexpr std::string_view kSnapshotRefused = "TovoInventory - snapshot refused, nothing applied: ";
inline constexpr std::string_view kSnapshotItemSkipped = "TovoInventory - snapshot item skipped: ";
inline constexpr std::string_view kNegativePrice = "TovoInventory - purchase refused, no price in that currency: ";

}  // namespace ZK::Store::InventoryTexts
