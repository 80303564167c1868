/*
 * Opens a screen as a popup on a given page and hands any further extras to it.
 */
#include "store_screens/custom/store_custom_popup.h"

#include <string>

#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "store_screens/custom/store_custom_texts.h"

namespace ZK::UI::StoreCustomPopup {

void ShowPopupPage(const int screen, const int page, const ::UI::ExtraPairs& extras) {
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    manager->ShowPopup(screen, ::UI::ExtraPairs{std::string(StoreCustomTexts::kIndex), page});
    // This has to follow ShowPopup, since currentGUI() is the popup's page only once the popup is
    // up.
    if (!extras.empty()) ::UI::GUISubGUIBase::PutExtra(manager->currentGUI(), extras);
}

}  // namespace ZK::UI::StoreCustomPopup
