/*
 * Holds a product's stock and equipped flag, announces stock assignments and converts both values
 * to and from entries. The constructor, Deserialize, Give and Take all assign the stock through
 * SetStock, so none of them skips the broadcast.
 */
#include "economy/store/product.h"

#include <utility>

#include "economy/store/entry_text.h"
#include "economy/store/store_texts.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

namespace KxLib::Store {

Product::Product(std::string id, std::string name, std::string description, const float quantity)
    : m_id(std::move(id)) {
    SetStock(quantity);
    m_name = std::move(name);
    m_description = std::move(description);
}

void Product::SetStock(const float stock) {
    m_stock = stock;
    // Sent after the assignment, so a listener that calls stock() reads the new value.
    Messenger::Broadcast<Product*>(TovoEvent::InventoryEvents::ProductStockChanged, this);
}

bool Product::IsBought() const { return m_stock > 0.0F; }

EntryMap Product::Serialize() const {
    EntryMap map;
    map.Reserve(4);  // room for the entries subclasses append
    map.Set(std::string(StoreTexts::kStock), EntryText::FormatFloat(m_stock));
    map.Set(std::string(StoreTexts::kEquipped), std::string(EntryText::FormatBool(m_equipped)));
    return map;
}

ReadResult Product::Deserialize(const EntryMap* const map) {
    if (!map) return ReadResult::Done(false);
    if (const std::string* const text = map->Find(StoreTexts::kStock)) {
        const std::optional<float> stock = EntryText::ParseFloat(*text);
        if (!stock) return ReadResult::FormatError(EntryText::UnreadableEntry(StoreTexts::kStock, *text));
        // Listeners run here, before "Equipped" is read, and still see the old flag. If that entry
        // then fails to parse, the new stock remains.
        SetStock(*stock);
    }
    if (const std::string* const text = map->Find(StoreTexts::kEquipped)) {
        const std::optional<bool> equipped = EntryText::ParseBool(*text);
        if (!equipped) return ReadResult::FormatError(EntryText::UnreadableEntry(StoreTexts::kEquipped, *text));
        m_equipped = *equipped;
    }
    return ReadResult::Done(true);
}

void Product::Give(const float quantity) { SetStock(m_stock + quantity); }

// The result may fall below 0: taking 3 from a stock of 1 leaves -2, which IsBought treats as not
// owned.
void Product::Take(const float quantity) { SetStock(m_stock - quantity); }

}  // namespace KxLib::Store
