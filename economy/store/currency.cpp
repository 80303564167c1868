/*
 * Holds a currency and saves its stock as text. The id and name do not go into the entry map, so
 * reading a saved state leaves them as they are.
 */
#include "economy/store/currency.h"

#include <utility>

#include "economy/store/entry_text.h"
#include "economy/store/store_texts.h"

namespace KxLib::Store {

Currency::Currency(std::string id, const float stock, std::string name)
    : m_id(std::move(id)), m_stock(stock), m_name(std::move(name)) {}

EntryMap Currency::Serialize() const {
    EntryMap map;
    map.Set(std::string(StoreTexts::kStock), EntryText::FormatFloat(m_stock));
    return map;
}

ReadResult Currency::Deserialize(const EntryMap* const map) {
    if (!map) return ReadResult::Done(false);
    if (const std::string* const text = map->Find(StoreTexts::kStock)) {
        // Parsed into a local first, so an unreadable text leaves the old stock in place.
        const std::optional<float> stock = EntryText::ParseFloat(*text);
        if (!stock) return ReadResult::FormatError(EntryText::UnreadableEntry(StoreTexts::kStock, *text));
        m_stock = *stock;
    }
    return ReadResult::Done(true);
}

}  // namespace KxLib::Store
