/*
 * Asks the lists in turn, skipping empty references; a null answer moves on to the next list.
 */
#include "gui/widgets/lists/item_list_container.h"

engine::Object* ItemListContainer::GetObject(const std::string_view id) const {
    for (const auto& list : m_ItemLists) {
        if (engine::Object* const found = list ? list->GetObject(id) : nullptr) return found;
    }
    return nullptr;
}
