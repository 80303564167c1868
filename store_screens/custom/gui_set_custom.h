#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/character_customization_set.h"
#include "foundation/keys/character_type.h"
#include "gui/screens/gui_base.h"
#include "store_screens/custom/button_store_custom_sets.h"
#include "store_screens/custom/page_activations.h"

class HorizontalScrollSnap;
class ItemList;
class ZorvikCharacter;

namespace ZK::GUI {
class ScaleItemCenter;
}

namespace ZK::UI {

class UIObjectRotator;

// Page 6 of the customisation store: one card per outfit set of the selected runner. The centred
// set is tried on the preview runner as a whole; a card's button opens the set popup. The cards
// are rebuilt whenever the selected runner changes. A runner without sets shows an empty list.
class GUISetCustom : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUISetCustom, "ZK.UI.GUISetCustom")
public:
    static void Describe(engine::TypeBuilder<GUISetCustom>& type);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Focus() override;
    void LostFocus() override;

    // The list settled: the set of the card at index goes on the preview runner.
    void ItemShown(int index);
    // Saves every part id as the runner's part, last to first, then refreshes the cards.
    void ItemSelected(const std::vector<std::string>& idsParts);
    // Position among the list's children of the first card of the set; -1 when none.
    int GetIndexbyId(CharacterCustomizationSet set) const;
    void CharacterChanged(CharacterType type);
    // Every card's bought and worn state, last to first.
    void UpdateStateButtons();

    const std::vector<engine::Ref<ButtonStoreCustomSets>>& buttonsInstances() const { return m_buttonsInstances; }
    HorizontalScrollSnap* horizontal() const { return m_horizontal.Get(); }

private:
    void Subscribe(bool add);
    void LoadProducts();
    void InitCharacter();
    ZorvikCharacter* PreviewRunner() const;
    // Scrolls to the first card and tries its set on.
    void ShowFirstSet();
    void ShowPatsInCharacter(int index);
    engine::Routine RestoreSavedAfterFixedStep();

    engine::Ref<ButtonStoreCustomSets> m_buttonBasic;
    engine::Ref<HorizontalScrollSnap> m_horizontal;
    engine::Ref<GUI::ScaleItemCenter> m_scaleItemCenter;
    engine::Ref<ItemList> m_itemsIcons;
    engine::Ref<engine::GameObject> m_goCamera;
    engine::Ref<UIObjectRotator> m_uiObjectRotator;
    engine::Ref<engine::GameObject> m_pivotCharacter;
    std::vector<engine::Ref<ButtonStoreCustomSets>> m_buttonsInstances;
    // The list was built once: later runner changes rebuild it at once.
    bool m_loaded = false;
    PageActivations m_activations;
};

}  // namespace ZK::UI
