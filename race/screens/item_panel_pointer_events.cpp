/*
 * Forwards pointer events to the home screen unchanged and keeps no state of its own; without a
 * home screen set, they are dropped.
 */
#include "race/screens/item_panel_pointer_events.h"

#include "engine/ui/events/pointer_event_data.h"
#include "race/screens/gui_multiplayer_home.h"

namespace ZK::UI::Multiplayer {

void ItemPanelPointerEvents::Describe(engine::TypeBuilder<ItemPanelPointerEvents>& type) {
    type.Field("m_home", &ItemPanelPointerEvents::m_home);
}

void ItemPanelPointerEvents::OnPointerClick(engine::ui::PointerEventData& eventData) {
    // A drag that ends over the panel is no tap.
    if (eventData.dragging) return;
    if (GUIMultiplayerHome* const home = m_home.Get()) home->Select(eventData);
}

void ItemPanelPointerEvents::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    // The drag events pass without a filter, unlike the click, so the home screen gets the begin,
    // the moves and the end of a drag in the order they arrive.
    if (GUIMultiplayerHome* const home = m_home.Get()) home->OnBeginDrag(eventData);
}

void ItemPanelPointerEvents::OnDrag(engine::ui::PointerEventData& eventData) {
    if (GUIMultiplayerHome* const home = m_home.Get()) home->OnDrag(eventData);
}

void ItemPanelPointerEvents::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (GUIMultiplayerHome* const home = m_home.Get()) home->OnEndDrag(eventData);
}

}  // namespace ZK::UI::Multiplayer
