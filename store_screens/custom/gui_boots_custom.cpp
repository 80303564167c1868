/*
 * Supplies the boots page with the selected runner's parts, or an empty list while there is no
 * inventory.
 */
#include "store_screens/custom/gui_boots_custom.h"

namespace ZK::UI {

Store::TovoInventory::PartList GUIBootsCustom::GetProducts() const {
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    return inventory ? inventory->GetCharacterCustomizationBootsProduct(inventory->selectedCharacter()) : Store::TovoInventory::PartList{};
}

}  // namespace ZK::UI
