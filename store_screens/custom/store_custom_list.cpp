/*
 * Finds, scrolls to and removes the item buttons of a scrolling store list, recognising them by
 * the ButtonStoreCustomCore component on the list's children.
 */
#include "store_screens/custom/store_custom_list.h"

#include <string>

#include "engine/core/log.h"
#include "store_screens/custom/button_store_custom_base.h"
#include "store_screens/custom/store_custom_texts.h"

namespace ZK::UI::StoreCustomList {

void LogNoProduct(const std::string_view id) {
    engine::Log::Warning(std::string(StoreCustomTexts::kNoProduct) + std::string(id));
}

int IndexOfId(const HorizontalScrollSnap* const list, const std::string_view id) {
    if (!list) return -1;
    const std::vector<engine::GameObject*> items = list->ChildObjects();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto* const button = items[i]->GetComponent<ButtonStoreCustomCore>();
        // Children without a button are skipped but still counted, so the index fits GoToScreen:
        // with a plain child at 0 and the match at 1, the result is 1.
        if (button && button->id() == id) return static_cast<int>(i);
    }
    return -1;
}

void ScrollToId(HorizontalScrollSnap* const list, const std::string_view id) {
    if (!list) return;
    const int index = IndexOfId(list, id);
    list->GoToScreen(index == -1 ? 0 : index);
}

void Clear(engine::World& world, HorizontalScrollSnap& list) {
    while (list.itemCount() > 0) {
        // Taken out of the list before it is destroyed, so the list keeps no object that is about
        // to go.
        if (engine::GameObject* const removed = list.RemoveChild(0)) world.Destroy(removed);
    }
}

}  // namespace ZK::UI::StoreCustomList
