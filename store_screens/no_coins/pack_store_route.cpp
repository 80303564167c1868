/*
 * Wraps the GUI manager for the pages that lead to the pack store, so they share one set of
 * extras. Without a manager the store counts as closed and the other calls do nothing.
 */
#include "store_screens/no_coins/pack_store_route.h"

#include <string>

#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "store_screens/no_coins/no_coins_texts.h"
#include "store_screens/store_screens_texts.h"

namespace PackStoreRoute {

bool StoreOpen() {
    const UI::GUIManager* const manager = UI::GUIManager::instance();
    return manager && manager->Contains(UI::ConstGUI::inapStore);
}

void ShowStore(const std::string_view removeChilds, const bool hideRewarded) {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    // The extras alternate key and value, so an entry must be added or removed as a pair. The
    // views are turned into strings that own their text.
    manager->ShowPopup(UI::ConstGUI::inapStore,
                       UI::ExtraPairs{std::string(StoreScreensTexts::kFocusChildKey), std::string(NoCoinsTexts::kFocusedPanel),
                                      std::string(StoreScreensTexts::kRemoveChildsKey), std::string(removeChilds),
                                      std::string(StoreScreensTexts::kHideRewardedKey), hideRewarded});
}

void Close() {
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI();
}

}  // namespace PackStoreRoute
