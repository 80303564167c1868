/*
 * Takes real-money products from purchase to grant. Each Buy method looks up its product and sends
 * it through PurchaseIAP, which checks ownership and adds the stock; if accepted, the method
 * grants what that kind of product brings and answers true. GiveRemoveAds closes these grants and
 * does the save, so a grant must finish its own changes before calling it. Timed products are
 * started by StartTimedPeriod and ended by CheckTimeProduct, both using the local clock in ticks.
 */
#include <array>
#include <cmath>
#include <string>

#include "economy/inventory/ads_switch.h"
#include "economy/inventory/inventory_texts.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/remote/remote_utils.h"
#include "economy/store/entry_text.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

namespace ZK::Store {

namespace {

using KxLib::IAP::IAPProduct;
using KxLib::IAP::IAPType;
using Events = TovoEvent::InventoryEvents;

void LogEntry(const std::string_view name, const float value) {
    engine::Log::Info(engine::FormatText(InventoryTexts::kStarterPackEntry,
                                         {name, KxLib::Store::EntryText::FormatFloat(value)}));
}

}  // namespace

// False means the callback has already been answered and the caller must stop; true leaves both
// the grant and the answer to the caller. This way each Buy method runs the callback exactly once.
bool TovoInventory::PurchaseIAP(IAPProduct* const product, const PurchaseCallback& callback) {
    if (!product) {
        if (callback) callback(false);
        return false;
    }
    Messenger::Broadcast<KxLib::Store::Product*>(Events::IapTryBuyProduct, product);
    // Only a non-consumable can be refused; other kinds may be bought repeatedly. The result is
    // fixed before Give, because checking ownership afterwards could count the unit just added.
    const bool refused = product->iapType() == IAPType::NonConsumable && product->IsBought();
    if (!refused) {
        Give(product, 1.0F);
        UnlockOnPurchaseProducts();
        // Listeners hear of the purchase before the caller has granted the contents: for a coin
        // pack, the coins are not in the balance yet.
        Messenger::Broadcast<KxLib::Store::Product*>(Events::ProductPurchased, product);
    }
    engine::Log::Info(engine::FormatText(InventoryTexts::kProcessPurchase, {product->id()}));
    if (refused && callback) callback(false);
    return !refused;
}

void TovoInventory::BuyPackCoinsIAP(const std::string_view productId, const PurchaseCallback& callback) {
    // The typed lookup gives null for an id of another product kind as well, and PurchaseIAP then
    // answers false.
    auto* const pack = FindProductIAP<TovoPackCoinsProduct>(productId);
    if (!PurchaseIAP(pack, callback)) return;
    GivePackCoins(pack);
    if (callback) callback(true);
}

void TovoInventory::BuyPremiumCoinsIAP(const std::string_view productId, const PurchaseCallback& callback) {
    auto* const pack = FindProductIAP<TovoPremiumCoinsPackProduct>(productId);
    if (!PurchaseIAP(pack, callback)) return;
    GivePremiumCoinsPack(pack);
    if (callback) callback(true);
}

void TovoInventory::BuyStarterPackPackIAP(const std::string_view productId, const PurchaseCallback& callback) {
    auto* const pack = FindProductIAP<TovoStarterPackProduct>(productId);
    if (!PurchaseIAP(pack, callback)) return;
    GiveStarterPack(pack);
    if (callback) callback(true);
}

void TovoInventory::BuyEnhancePremiumIAP(const std::string_view productId, const PurchaseCallback& callback) {
    auto* const product = FindProductIAP<TovoIAPProduct>(productId);
    if (!PurchaseIAP(product, callback)) return;
    // Must come before GiveRemoveAds, whose save then includes the new end time.
    StartTimedPeriod(*product);
    GiveRemoveAds();
    if (callback) callback(true);
}

void TovoInventory::BuyVipRunnerSubcriptionIap(const std::string_view productId, const PurchaseCallback& callback) {
    IAPProduct* const product = FindProductIAP(productId);
    if (!PurchaseIAP(product, callback)) return;
    SetSubscriptionActive(productId, true);
    CheckStateVIPRunnerSubscription(productId);
    GiveRemoveAds();
    if (callback) callback(true);
}

void TovoInventory::GiveRemoveAds() {
    Give(FindProduct(InventoryTexts::kRemoveAds), 1.0F);
    AdsSwitch::SetAdsEnabled(false);
    Save();
}

void TovoInventory::StartTimedPeriod(IAPProduct& product) {
    // The activation time holds the end of the period, not its start. A new period replaces the
    // old one: with 5 hours left on a 24-hour product, it ends 24 hours from now, not 29.
    product.SetActivationTime(engine::Clock::NowTicks() + product.hours() * engine::Clock::kTicksPerHour);
}

void TovoInventory::GivePackCoins(KxLib::Store::Product* const product) {
    const auto* const pack = dynamic_cast<const TovoPackCoinsProduct*>(product);
    if (!pack) return;
    AddCurrencyStock(CurrencyType::virtualCoin, static_cast<float>(pack->quantityCoins()));
    GiveRemoveAds();
}

void TovoInventory::GivePremiumCoinsPack(KxLib::Store::Product* const product) {
    const auto* const pack = dynamic_cast<const TovoPremiumCoinsPackProduct*>(product);
    if (!pack) return;
    const KxLib::Store::Product* const multiplier = FindProduct(InventoryTexts::kIapMultiplier);
    const float factor = multiplier && multiplier->IsBought() ? RemoteUtils::iapMultiplier() : 1.0F;
    // The multiplier counts only while its product is owned; otherwise the factor is 1. Truncation
    // keeps the grant to whole coins: a factor of 1.5 on 25 coins gives 37.5, so 37 are added.
    AddCurrencyStock(CurrencyType::premiumCoin, std::trunc(factor * static_cast<float>(pack->quantityCoins())));
    GiveRemoveAds();
}

void TovoInventory::GiveStarterPack(KxLib::Store::Product* const product) {
    auto* const pack = dynamic_cast<TovoStarterPackProduct*>(product);
    if (!pack) return;
    Give(pack, 1.0F);
    for (const TovoStarterPackProduct::Currency& entry : pack->currencies()) {
        LogEntry(CurrencyTypeName(entry.type), entry.value());
        AddCurrencyStock(entry.type, entry.value());
    }
    for (const TovoStarterPackProduct::Product& entry : pack->products()) {
        // Logged before the lookup, so an entry whose id finds no product still appears in the log
        // although nothing is given.
        LogEntry(entry.productId, entry.value());
        if (KxLib::Store::Product* const given = FindProduct(entry.productId)) given->Give(entry.value());
    }
    GiveRemoveAds();
}

void TovoInventory::GivePackCoins(const std::string_view productId) {
    GivePremiumCoinsPack(FindProductIAP<TovoPackCoinsProduct>(productId));
}

void TovoInventory::GivePremiumCoinsPack(const std::string_view productId) {
    GivePremiumCoinsPack(FindProductIAP<TovoPremiumCoinsPackProduct>(productId));
}

void TovoInventory::GiveStarterPack(const std::string_view productId) {
    GiveStarterPack(FindProductIAP<TovoStarterPackProduct>(productId));
}

void TovoInventory::GiveEnhancePremiumIAP(const std::string_view productId) {
    IAPProduct* const product = FindProductIAP(productId);
    if (!product) return;
    // Sets the stock instead of adding to it, so repeated grants leave it at 1 and only restart
    // the period.
    product->SetStock(1.0F);
    StartTimedPeriod(*product);
    Save();
}

void TovoInventory::GiveSubscriptionProduct(const std::string_view productId) {
    // The lookup serves only as a check of the kind: any id that is not a subscription stops here,
    // before ads are switched off.
    if (!FindProductIAP<TovoSubscriptionProduct>(productId)) return;
    CheckStateVIPRunnerSubscription(productId);
    GiveRemoveAds();
}

void TovoInventory::UnlockOnPurchaseProducts() {
    for (TovoProduct* const product : GetUnlockOnPurchaseProducts()) {
        // The stock test lets this run after every purchase without giving a product twice. Each
        // gift goes through GiveProduct, which saves and raises ProductGifted for it.
        if (product->stock() <= 0.0F) GiveProduct(product, 1.0F, false, {});
    }
}

void TovoInventory::CheckTimeProduct() {
    // Read once, so all products are judged against the same moment.
    const std::int64_t now = engine::Clock::NowTicks();
    for (TovoIAPProduct* const product : m_iapProducts) {
        if (product->isPermanent() || !product->isAvailable()) continue;
        // An end equal to now counts as passed: with now at 1000, an end of 1000 expires and an
        // end of 1001 stays.
        if (product->activationTime() - now > 0) continue;
        product->SetStock(0.0F);
        product->SetActivationTime(IAPProduct::kExpired);
    }
    // One save after the loop covers all changes, and it also runs when nothing expired.
    Save();
}

}  // namespace ZK::Store
