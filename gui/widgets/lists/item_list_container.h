/*
 * Joins several item lists into one lookup, where the order of the lists decides between equal
 * ids.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/widgets/lists/item_list.h"

// Several item lists asked in order; the first that has the id answers.
class ItemListContainer : public engine::Component {
    ENGINE_COMPONENT(ItemListContainer)
public:
    static void Describe(engine::TypeBuilder<ItemListContainer>& type) {
        type.Field("m_ItemLists", &ItemListContainer::m_ItemLists);
    }

    engine::Object* GetObject(std::string_view id) const;
    template <class T>
    T* GetObject(std::string_view name) const {
        // The type is checked after the search: if the first answer is of another type, it is
        // logged and gives null, and later lists are not asked.
        return ItemList::As<T>(GetObject(name), name);
    }

    std::vector<engine::Ref<ItemList>>& itemLists() { return m_ItemLists; }

private:
    std::vector<engine::Ref<ItemList>> m_ItemLists;
};
