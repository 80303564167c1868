/*
 * Changes currency balances and runs the purchases paid with game currency. The Buy methods find
 * the product and its unit price, then meet in Purchase, which runs one transaction and hands the
 * outcome to OnPurchaseCompleted for the events, a bundle's contents and the save. A product that
 * was not found travels on as null with kNoPrice, so the caller still gets an answer through the
 * callback. Gifts take a separate path: GiveProduct runs a transaction at price 0, and
 * GivePremiumProduct adds a bundle's contents directly.
 */
#include <string>

#include "economy/inventory/inventory_texts.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/log.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

namespace ZK::Store {

namespace {

using KxLib::Store::TransactionVirtual;
using Events = TovoEvent::InventoryEvents;

// The outfit-token currencies buy parts at their defined price.
bool IsPartCurrency(const CurrencyType type) {
    return type == CurrencyType::hatCoin || type == CurrencyType::shoesCoin || type == CurrencyType::shirtCoin ||
           type == CurrencyType::pantCoin;
}

}  // namespace

bool TovoInventory::SetCurrencyStock(const CurrencyType type, const float stock) {
    return SetCurrencyStock(GetCurrency(type), stock);
}

bool TovoInventory::SetCurrencyStock(TovoCurrency* const currency, const float stock) {
    // The exact comparison keeps listeners quiet when nothing changes, and GiveCurrency relies on
    // the false result. A huge balance can swallow a small addition: as a float, 16777216 + 1
    // rounds back to 16777216, so neither the balance event nor the gift event is raised.
    if (!currency || currency->stock() == stock) return false;
    currency->SetStock(stock);
    // Sent after SetStock, so a listener that reads the currency finds the new balance.
    Messenger::Broadcast<TovoCurrency*>(Events::CurrencyStockChanged, currency);
    return true;
}

void TovoInventory::AddCurrencyStock(const CurrencyType type, const float add) {
    TovoCurrency* const currency = GetCurrency(type);
    if (add == 0.0F || !currency) return;
    // There is no clamp on this path: with a stock of 30 and an add of -50, SetStock is handed
    // -20. Callers that need a floor must check the balance first.
    SetCurrencyStock(currency, currency->stock() + add);
}

void TovoInventory::GiveCurrency(const CurrencyType type, const float add) { GiveCurrency(GetCurrency(type), add); }

void TovoInventory::GiveCurrency(TovoCurrency* const currency, const float add) {
    if (add <= 0.0F || !currency) return;
    // The balance event goes out first, from inside SetCurrencyStock. The gift event then carries
    // the amount added, not the new balance: a stock of 100 and a gift of 25 report 25.
    if (SetCurrencyStock(currency, currency->stock() + add)) {
        Messenger::Broadcast<KxLib::Store::Currency*, float>(Events::CurrencyGifted, currency, add);
    }
}

void TovoInventory::BuyPermanentProduct(TovoProduct* const product, const CurrencyType currencyType,
                                        const float quantity, const Delegate& callback) {
    // The null test must come first, because both other branches dereference the product. The part
    // currencies read GetPriceOrigi, all others GetPrice.
    const float price = !product                        ? TovoProduct::kNoPrice
                        : IsPartCurrency(currencyType) ? product->GetPriceOrigi(currencyType)
                                                       : product->GetPrice(currencyType);
    Purchase(product, nullptr, currencyType, price, quantity, true, callback);
}

void TovoInventory::BuyConsumableProduct(TovoProduct* const product, const CurrencyType currencyType,
                                         const float quantity, const Delegate& callback) {
    const float price = product ? product->GetPrice(currencyType) : TovoProduct::kNoPrice;
    Purchase(product, nullptr, currencyType, price, quantity, false, callback);
}

void TovoInventory::BuyPremiumProduct(TovoPremiumProduct* const premiumProduct, const CurrencyType currencyType,
                                      const float quantity, const Delegate& callback) {
    const float price = premiumProduct ? premiumProduct->GetPrice(currencyType) : TovoProduct::kNoPrice;
    // The product is passed twice: once as the item being bought, once as the bundle that
    // OnPurchaseCompleted opens after a success.
    Purchase(premiumProduct, premiumProduct, currencyType, price, quantity, false, callback);
}

void TovoInventory::BuyPremiumProduct(const std::string_view productId, const CurrencyType currencyType,
                                      const float quantity, const Delegate& callback) {
    BuyPremiumProduct(GetPremiumProduct(productId), currencyType, quantity, callback);
}

void TovoInventory::BuyProductNoIAP(const std::string_view id, const CurrencyType currencyType,
                                    const Delegate& callback) {
    // Whatever kind of product the id names, it is bought here as a permanent one, with buyOnce
    // set.
    BuyPermanentProduct(FindProduct<TovoProduct>(id), currencyType, 1.0F, callback);
}

void TovoInventory::BuyCharacter(const CharacterType characterType, const CurrencyType currencyType,
                                 const Delegate& callback) {
    BuyPermanentProduct(GetCharacterProduct(characterType), currencyType, 1.0F, callback);
}

void TovoInventory::BuyBoard(const BoardType boardType, const CurrencyType currencyType, const Delegate& callback) {
    BuyPermanentProduct(GetBoardProduct(boardType), currencyType, 1.0F, callback);
}

void TovoInventory::BuyConsumable(const ConsumableType consumableType, const CurrencyType currencyType,
                                  const Delegate& callback) {
    BuyConsumableProduct(GetConsumableProduct(consumableType), currencyType, 1.0F, callback);
}

void TovoInventory::BuyConsumable(const MultiplayerConsumableType consumableType, const CurrencyType currencyType,
                                  const Delegate& callback) {
    BuyConsumableProduct(GetMultiplayerConsumableProduct(consumableType), currencyType, 1.0F, callback);
}

void TovoInventory::BuyUpgrade(const PowerUpUpgradeType upgradeType, const CurrencyType currencyType,
                               const Delegate& callback) {
    // Upgrades share the consumable path, so buyOnce is false and the transaction is not told to
    // limit them to one purchase.
    BuyConsumableProduct(GetUpgradeProduct(upgradeType), currencyType, 1.0F, callback);
}

// A negative unit price means "no price in that currency": run through the transaction it would
// pass the balance check and pay the player, so it is refused before any change.
void TovoInventory::Purchase(TovoProduct* const product, TovoPremiumProduct* const bundle,
                             const CurrencyType currencyType, const float price, const float quantity,
                             const bool buyOnce, const Delegate& callback) {
    TovoCurrency* const currency = GetCurrency(currencyType);
    // Built before the price check because the callback expects a transaction even when the
    // purchase is refused.
    const TransactionVirtual transaction(price, quantity, product, currency, buyOnce);
    if (price < 0.0F) {
        engine::Log::Warning(std::string(InventoryTexts::kNegativePrice) + (product ? product->id() : std::string()));
        if (callback) callback(transaction, false);
        OnPurchaseCompleted(currency, bundle, product, false);
        return;
    }
    // The lambda captures this call's locals and the caller's callback by reference, so it is
    // valid only while Purchase is running and must not be kept for later.
    transaction.Excecute(*this, [&](const TransactionVirtual& done, const bool success) {
        // The callback runs before the save, so on success any inventory change it makes is
        // included. It does not yet see the contents of a bundle.
        if (callback) callback(done, success);
        OnPurchaseCompleted(currency, bundle, product, success);
    });
}

void TovoInventory::OnPurchaseCompleted(TovoCurrency* const currency, TovoPremiumProduct* const bundle,
                                        KxLib::Store::Product* const product, const bool success) {
    // Sent before the success test, so listeners are told after a refused purchase too, even
    // though the balance may be unchanged.
    if (currency) Messenger::Broadcast<TovoCurrency*>(Events::CurrencyStockChanged, currency);
    if (!success) return;
    if (bundle) GivePremiumProduct(bundle);
    // A bundle has already been saved by GivePremiumProduct, but for other products this is the
    // save that keeps the purchase. ProductPurchased follows it, so its listeners see the finished
    // state.
    Save();
    Messenger::Broadcast<KxLib::Store::Product*>(Events::ProductPurchased, product);
}

void TovoInventory::GiveProduct(KxLib::Store::Product* const product, const float quantity, const bool onlyOnce,
                                const Delegate& callback) {
    // The unit price is 0, so nothing is charged for any quantity; virtualCoin only fills the
    // currency argument.
    const TransactionVirtual transaction(0.0F, quantity, product, GetCurrency(CurrencyType::virtualCoin), onlyOnce);
    transaction.Excecute(*this, [&](const TransactionVirtual& done, const bool success) {
        if (callback) callback(done, success);
        Save();
        if (product) Messenger::Broadcast<KxLib::Store::Product*, float>(Events::ProductGifted, product, quantity);
    });
}

void TovoInventory::GivePremiumProduct(const std::string_view productId) {
    GivePremiumProduct(GetPremiumProduct(productId));
}

void TovoInventory::GivePremiumProduct(KxLib::Store::Product* const product) {
    const auto* const bundle = dynamic_cast<const TovoPremiumProduct*>(product);
    if (!bundle) return;
    // Uses AddCurrencyStock rather than GiveCurrency, so a bundle's coins raise
    // CurrencyStockChanged but not CurrencyGifted.
    for (const TovoPremiumProduct::Currency& entry : bundle->currencies()) AddCurrencyStock(entry.type, entry.value());
    for (const TovoPremiumProduct::Product& entry : bundle->products()) {
        // An id that finds no product is skipped and the remaining entries are still given. Give
        // is called on the product itself, so no ProductGifted is raised from here.
        if (KxLib::Store::Product* const given = FindProduct(entry.productId)) given->Give(entry.value());
    }
    Save();
}

}  // namespace ZK::Store
