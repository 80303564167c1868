// Feeds arbitrary bytes to the store snapshot reader and to the items' entry-map parsers.
// Checks: no crash or read past the input; a snapshot that reads completely writes back to
// bytes that read to the same maps; every text read is valid UTF-8.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "economy/store/currency.h"
#include "economy/store/iap_product.h"
#include "economy/store/store_inventory_serializer.h"
#include "economy/store/utf8_text.h"

namespace {

using KxLib::Store::EntryMap;
using KxLib::Store::StoreInventorySerializer;

void Require(const bool condition) {
    if (!condition) std::abort();
}

bool IsUtf8(const std::string& text) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return KxLib::Store::Utf8Text::Decode(bytes) == text;
}

void CheckTexts(const KxLib::Store::RecordMap& records) {
    for (const auto& [id, map] : records) {
        Require(IsUtf8(id));
        for (const auto& [key, value] : map) Require(IsUtf8(key) && IsUtf8(value));
    }
}

void FuzzSnapshot(const std::span<const std::uint8_t> bytes) {
    StoreInventorySerializer serializer;
    const bool complete = serializer.DeserializeFromByteArray(bytes).value();
    CheckTexts(serializer.products());
    CheckTexts(serializer.currencies());
    if (!complete) return;
    StoreInventorySerializer copy;
    Require(copy.DeserializeFromByteArray(serializer.SerializeToByteArray()).value());
    Require(copy.products() == serializer.products());
    Require(copy.currencies() == serializer.currencies());
}

// The input split at NUL bytes gives the three entry values of a real-money product.
void FuzzEntryMaps(const std::string_view text) {
    static constexpr std::string_view kKeys[] = {"activationtime", "Stock", "Equipped"};
    EntryMap map;
    std::size_t start = 0;
    for (const std::string_view key : kKeys) {
        if (start > text.size()) break;
        const std::size_t end = std::min(text.find('\0', start), text.size());
        map.Set(std::string(key), std::string(text.substr(start, end - start)));
        start = end + 1;
    }
    KxLib::IAP::IAPProduct product("p", "", "", 0.0F, KxLib::IAP::IAPType::Consumable, {});
    if (product.Deserialize(&map).value()) {
        // What was read writes back to text that reads to the same state.
        const EntryMap written = product.Serialize();
        KxLib::IAP::IAPProduct copy("p", "", "", 0.0F, KxLib::IAP::IAPType::Consumable, {});
        Require(copy.Deserialize(&written).value());
        Require(copy.Serialize() == written);
    }
    KxLib::Store::Currency currency("c", 0.0F, "");
    currency.Deserialize(&map);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    FuzzSnapshot(bytes);
    FuzzEntryMaps(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
