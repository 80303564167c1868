#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/multiplayer_consumable_type.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace ZK::UI {

class GUIButtonItemMultiplayer;

// One of the race home's three pickup slots: the kind it holds, its icon and the selection glow.
class GUIButtonPickup : public engine::Component {
    ENGINE_COMPONENT_NAMED(GUIButtonPickup, "ZK.UI.GUIButtonPickup")
public:
    static void Describe(engine::TypeBuilder<GUIButtonPickup>& type);

    // Gives the held entry its unit back, then holds `item` (taking one of its units), or
    // empties the slot for none.
    void SetItem(GUIButtonItemMultiplayer* item);
    // The first fill: releases nothing; none hides the icon and keeps the kind.
    void Setting(GUIButtonItemMultiplayer* item);
    void Reset();
    void Select();
    void UnSelect();

    int indexSlot() const { return m_indexSlot; }
    engine::ui::RectTransform* rectTranform() const;
    MultiplayerConsumableType multiplayerConsumableType() const { return m_multiplayerConsumableType; }
    GUIButtonItemMultiplayer* itemMultiplayer() const { return m_itemMultiplayer.Get(); }

private:
    void Hold(GUIButtonItemMultiplayer& item);
    void ShowIcon(bool visible) const;

    engine::Ref<engine::ui::Image> m_pickupIconSelected;
    int m_indexSlot = 0;
    engine::Ref<engine::ui::Image> m_bgSelect;
    MultiplayerConsumableType m_multiplayerConsumableType = MultiplayerConsumableType::None;
    engine::Ref<GUIButtonItemMultiplayer> m_itemMultiplayer;
};

}  // namespace ZK::UI
