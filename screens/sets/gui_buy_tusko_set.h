#pragma once

#include <vector>

#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"
#include "screens/sets/item_list_container.h"
#include "screens/sets/set_part_slot.h"

namespace ZK::UI {

// Page 2 of the set screen: the Tusko set, won on the missions map or bought as a pack; its
// parts with their bought markers and the ways to the map and the in-app store.
class GUIBuyTuskoSet : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIBuyTuskoSet, "ZK.UI.GUIBuyTuskoSet")
public:
    static void Describe(engine::TypeBuilder<GUIBuyTuskoSet>& type);

    void Start() override;
    void OnCancel() override;

    // Fades over to the missions map, in missions mode.
    void ShowLevelsMenuButtonOnClick();
    // Closes the popup and opens the in-app store over the screen under it.
    void ShowStoreButtonOnClick();

private:
    std::vector<ItemListEntry> m_PartsIconsList;
    std::vector<SetPartSlot> m_objsToShowPart;
    PartProducts m_products;
};

}  // namespace ZK::UI
