#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"

namespace ZK::UI {

// The consumables and upgrades store (screen 3): two snapping lists of cards bought with coins.
// On the first visit ever both lists start on their last card and glide slowly back to the
// first for a few seconds, which a tap on either list ends early.
class GUIConsumableStore : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIConsumableStore, "ZK.UI.GUIConsumableStore")
public:
    static void Describe(engine::TypeBuilder<GUIConsumableStore>& type);

    // On the first visit both lists jump to their last card.
    void Start() override;
    // On the first visit: the showcase, and the flag that it ran.
    void Focus() override;
    // The fade back to the main menu.
    void OnCancel() override;

    void CancelConsumableAutoDrag();
    void CancelUpgradeAutoDrag();

    HorizontalScrollSnap* horizontalConsumable() const { return m_HorizontalConsumable.Get(); }
    HorizontalScrollSnap* horizontalUpgrade() const { return m_HorizontalUpgrade.Get(); }

private:
    // The list's saved speed back, the card nearest the list's x less the offset centred, the
    // list's showcase button hidden.
    static void CancelAutoDrag(HorizontalScrollSnap* list, float speed, const engine::Ref<engine::GameObject>& button);
    // The slow glide from the last card to the first.
    static void StartShowcase(HorizontalScrollSnap* list, float speed, float factor,
                              const engine::Ref<engine::GameObject>& button);
    engine::Routine EndShowcase();

    engine::Ref<HorizontalScrollSnap> m_HorizontalConsumable;
    float m_ConsumableSpeedScrollFirstEnter = 0.25F;
    engine::Ref<engine::GameObject> m_ConsumableAutoCancelDragButton;
    engine::Ref<HorizontalScrollSnap> m_HorizontalUpgrade;
    float m_UpgradeSpeedScrollFirstEnter = 0.25F;
    engine::Ref<engine::GameObject> m_UpgradeAutoCancelDragButton;
    float m_ConsumableTransitionSpeed = 0.0F;
    float m_UpgradeTransitionSpeed = 0.0F;
};

}  // namespace ZK::UI
