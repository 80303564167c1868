/*
 * Extends a product's stored state with its activation time and ties its real-money status to its
 * store identifiers. Serialize and Deserialize handle that one extra entry here and leave the
 * stock and equipped flag to Product.
 */
#include "economy/store/iap_product.h"

#include <utility>

#include "economy/store/entry_text.h"
#include "economy/store/store_texts.h"

namespace KxLib::IAP {

IAPProduct::IAPProduct(std::string id, std::string name, std::string description, const float quantity,
                       const IAPType iapType, IAPIdProvider iapIdProvider)
    : Product(std::move(id), std::move(name), std::move(description), quantity),
      m_iapIdProvider(std::move(iapIdProvider)),
      m_iapType(iapType) {}

Store::EntryMap IAPProduct::Serialize() const {
    Store::EntryMap map = Product::Serialize();
    map.Set(std::string(Store::StoreTexts::kActivationTime), Store::EntryText::FormatInt64(m_activationTime));
    return map;
}

Store::ReadResult IAPProduct::Deserialize(const Store::EntryMap* const map) {
    if (!map) return Store::ReadResult::Done(false);
    if (const std::string* const text = map->Find(Store::StoreTexts::kActivationTime)) {
        const std::optional<std::int64_t> activationTime = Store::EntryText::ParseInt64(*text);
        // Stopping here leaves the activation time, stock and equipped flag untouched.
        if (!activationTime) {
            return Store::ReadResult::FormatError(
                Store::EntryText::UnreadableEntry(Store::StoreTexts::kActivationTime, *text));
        }
        // Set before the base call, whose SetStock broadcasts, so listeners already see the new
        // activation time. It stays set if the base then reports a format error.
        m_activationTime = *activationTime;
    }
    return Product::Deserialize(map);
}

bool IAPProduct::IsIAP() const { return m_iapIdProvider.AnyValidId(); }

}  // namespace KxLib::IAP
