#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/events/event_interfaces.h"

namespace ZK::UI::Multiplayer {

class GUIMultiplayerHome;

// Hands the pointer events of the race home's item panel (tap, drag begin, drag, drag end) to
// the home screen.
class ItemPanelPointerEvents : public engine::Component,
                               public engine::ui::IPointerClickHandler,
                               public engine::ui::IBeginDragHandler,
                               public engine::ui::IDragHandler,
                               public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT_NAMED(ItemPanelPointerEvents, "ZK.UI.Multiplayer.ItemPanelPointerEvents")
public:
    static void Describe(engine::TypeBuilder<ItemPanelPointerEvents>& type);

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

private:
    engine::Ref<GUIMultiplayerHome> m_home;
};

}  // namespace ZK::UI::Multiplayer
