#pragma once

#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "foundation/keys/character_customization_set.h"

class HorizontalScrollSnap;

namespace ZK::UI {

class GUISetCustom;

// A card of the outfit-sets page: the set's icon and its parts for the selected runner. The card
// buys nothing itself: its set and select buttons open the set popup on the page that buys the
// missing parts, or on the page that puts the complete set on.
class ButtonStoreCustomSets : public engine::Component, public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT_NAMED(ButtonStoreCustomSets, "ZK.UI.ButtonStoreCustomSets")
public:
    static void Describe(engine::TypeBuilder<ButtonStoreCustomSets>& type);

    // Binds the set and select buttons to SetButtonOnClick.
    void Start() override;
    // Logs "SetButtonOnClick <position>" and centres the card in the list.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    // Called once by the page after cloning the template.
    void Setting(CharacterCustomizationSet set, const engine::ui::Image* icon, Store::TovoInventory::PartList parts);
    // Bought: the select button unless worn, the worn marker when worn; otherwise the set button.
    void UpdateGui(bool isBought, bool equipped);
    // Nothing while the page takes no input; otherwise centres the card, plays the click sound
    // and a frame later opens the set popup on the page the set's state calls for.
    void SetButtonOnClick();

    CharacterCustomizationSet characterCustomizationSet() const { return m_characterCustomizationSet; }
    const Store::TovoInventory::PartList& Products() const { return m_products; }
    // The ids of the parts in order, built on first use.
    const std::vector<std::string>& partsIds();
    // True when every part of the card has stock.
    bool AllBought() const;
    engine::ui::Image* iconSprite() const { return m_iconSprite.Get(); }

private:
    GUISetCustom* _interface();
    HorizontalScrollSnap* scrollSnap();
    engine::Routine OpenSetPopupNextFrame(bool allBought);

    CharacterCustomizationSet m_characterCustomizationSet = CharacterCustomizationSet::None;
    engine::Ref<engine::ui::Image> m_iconSprite;
    engine::Ref<engine::ui::Button> m_setButton;
    engine::Ref<engine::ui::Button> m_selectButton;
    engine::Ref<engine::ui::Image> m_buttonSelected;
    Store::TovoInventory::PartList m_products;
    std::vector<std::string> m_partsIds;
    engine::Ref<GUISetCustom> m_interface;
    engine::Ref<HorizontalScrollSnap> m_scrollSnap;
};

}  // namespace ZK::UI
