/*
 * Saves the inventory as bytes or as JSON text and restores it from either form. Both directions
 * meet in the same middle: saving gathers each item's map by id, and loading turns the input into
 * such records before one shared step applies them. Input that is unreadable as a whole is refused
 * before any item is touched, while a single bad item is logged and skipped. Restoring also
 * announces currency stocks and may switch ads off.
 */
#include <string>
#include <utility>

#include "economy/inventory/ads_switch.h"
#include "economy/inventory/inventory_texts.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/store/store_inventory_serializer.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

namespace ZK::Store {

namespace {

using KxLib::Store::EntryMap;
using KxLib::Store::ReadResult;
using KxLib::Store::RecordMap;
using engine::Json;

// Hands the map to the item; a value that does not parse puts the item back as it was.
template <class Item>
bool ApplyWhole(Item& item, const std::string& id, const EntryMap& map) {
    // Taken before Deserialize, because a bad value may turn up after other fields have already
    // been set.
    const EntryMap before = item.Serialize();
    const ReadResult result = item.Deserialize(&map);
    if (!result.IsFormatError()) return true;
    // The result is not checked, since this map was just produced by the same item.
    item.Deserialize(&before);
    engine::Log::Warning(std::string(InventoryTexts::kSnapshotItemSkipped) + id + " " + result.error());
    return false;
}

Json ToJson(const RecordMap& records) {
    Json object = Json::object();
    for (const auto& [id, map] : records) {
        Json entries = Json::object();
        for (const auto& [key, value] : map) entries[key] = value;
        object[id] = std::move(entries);
    }
    return object;
}

// The records of one member: an object of objects of texts. An item of another shape is
// skipped (logged); false when the member is there but not an object.
bool FromJson(const Json& snapshot, const std::string_view member, RecordMap& records) {
    const auto found = snapshot.find(std::string(member));
    // A missing member is accepted and leaves the records empty, so the items of that kind keep
    // their current state.
    if (found == snapshot.end()) return true;
    if (!found->is_object()) return false;
    for (const auto& [id, entries] : found->items()) {
        EntryMap map;
        bool readable = entries.is_object();
        // Stops at the first value that is not text, and the whole item is then dropped:
        // {"a":"1","b":2} does not restore "a" alone.
        for (auto entry = entries.begin(); readable && entry != entries.end(); ++entry) {
            readable = entry->is_string();
            if (readable) map.Set(entry.key(), entry->get<std::string>());
        }
        if (readable) {
            records.Set(id, std::move(map));
        } else {
            engine::Log::Warning(std::string(InventoryTexts::kSnapshotItemSkipped) + id);
        }
    }
    return true;
}

// Every product's map, then every currency's, in list order.
KxLib::Store::StoreInventorySerializer TakeSnapshot(const KxLib::Store::Inventory& inventory) {
    KxLib::Store::StoreInventorySerializer snapshot;
    // Records are keyed by id, the same id ApplySnapshot uses to find the item again.
    for (const auto& product : inventory.products()) snapshot.SetProduct(product->id(), product->Serialize());
    for (const auto& currency : inventory.currencies()) snapshot.SetCurrency(currency->id(), currency->Serialize());
    return snapshot;
}

void LogSnapshotRefused(const std::string_view reason) {
    engine::Log::Warning(std::string(InventoryTexts::kSnapshotRefused).append(reason));
}

}  // namespace

std::vector<std::uint8_t> TovoInventory::Serialize() const { return TakeSnapshot(*this).SerializeToByteArray(); }

// Decoded into a scratch serializer first, so bytes that end part way change nothing.
bool TovoInventory::Deserialize(const std::span<const std::uint8_t> data) {
    KxLib::Store::StoreInventorySerializer snapshot;
    const ReadResult result = snapshot.DeserializeFromByteArray(data);
    if (result.IsFormatError()) {
        LogSnapshotRefused(result.error());
        return false;
    }
    ApplySnapshot(snapshot.products(), snapshot.currencies());
    // True means the snapshot could be read, not that every item took its values; items refused by
    // ApplyWhole are only logged.
    return true;
}

std::string TovoInventory::SerializeToString() const {
    const KxLib::Store::StoreInventorySerializer snapshot = TakeSnapshot(*this);
    Json text = Json::object();
    text[std::string(InventoryTexts::kProductsDataStore)] = ToJson(snapshot.products());
    text[std::string(InventoryTexts::kCurrencyDataStore)] = ToJson(snapshot.currencies());
    return text.dump();
}

bool TovoInventory::Deserialize(const std::string_view text) {
    const Json snapshot = Json::parse(text, nullptr, false);
    RecordMap products;
    RecordMap currencies;
    // Both members are read before anything is applied, so a malformed currency member cannot
    // leave the products restored and the currencies not.
    if (!snapshot.is_object() || !FromJson(snapshot, InventoryTexts::kProductsDataStore, products) ||
        !FromJson(snapshot, InventoryTexts::kCurrencyDataStore, currencies)) {
        LogSnapshotRefused("not a snapshot object");
        return false;
    }
    ApplySnapshot(products, currencies);
    return true;
}

// Merges rather than replaces: ids the inventory does not know are ignored, and items the snapshot
// does not mention stay as they are.
void TovoInventory::ApplySnapshot(const RecordMap& products, const RecordMap& currencies) {
    for (const auto& [id, map] : products) {
        if (KxLib::Store::Product* const product = FindProduct(id)) ApplyWhole(*product, id, map);
    }
    for (const auto& [id, map] : currencies) {
        TovoCurrency* const currency = GetCurrency(std::string_view(id));
        // Listeners hear only of currencies that took their new values; one that was rolled back
        // is not announced.
        if (currency && ApplyWhole(*currency, id, map)) {
            Messenger::Broadcast<TovoCurrency*>(TovoEvent::InventoryEvents::CurrencyStockChanged, currency);
        }
    }
    // Looks at the product after the restore, not at the snapshot, so an ad removal already owned
    // counts even if the snapshot leaves it out. This step only ever switches ads off; a stock of
    // 0 does not switch them on.
    const KxLib::Store::Product* const removeAds = FindProduct(InventoryTexts::kRemoveAds);
    if (removeAds && removeAds->stock() > 0.0F) AdsSwitch::SetAdsEnabled(false);
}

}  // namespace ZK::Store
