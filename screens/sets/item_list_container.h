#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZK::UI {

// One sprite of a list keyed by id (a product id, a currency name).
struct ItemListEntry {
    std::string id;
    std::string sprite;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("id", &ItemListEntry::id).Field("sprite", &ItemListEntry::sprite);
    }
};

// The sprite path of the first entry with that id; empty when none has it.
inline std::string FindSprite(const std::vector<ItemListEntry>& list, const std::string_view id) {
    for (const ItemListEntry& entry : list) {
        if (entry.id == id) return entry.sprite;
    }
    return {};
}

}  // namespace ZK::UI
