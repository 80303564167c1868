/*
 * Supplies the hat page with the selected runner's head parts, or an empty list without an
 * inventory.
 */
#include "store_screens/custom/gui_hat_custom.h"

namespace ZK::UI {

Store::TovoInventory::PartList GUIHatCustom::GetProducts() const {
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    return inventory ? inventory->GetCharacterCustomizationHeadProduct(inventory->selectedCharacter()) : Store::TovoInventory::PartList{};
}

}  // namespace ZK::UI
