/*
 * Supplies the chest parts for the runner currently selected in the inventory; without an
 * inventory the list is empty.
 */
#include "store_screens/custom/gui_shirt_custom.h"

namespace ZK::UI {

Store::TovoInventory::PartList GUIShirtCustom::GetProducts() const {
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    return inventory ? inventory->GetCharacterCustomizationChestProduct(inventory->selectedCharacter()) : Store::TovoInventory::PartList{};
}

}  // namespace ZK::UI
