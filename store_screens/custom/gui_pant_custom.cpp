/*
 * Supplies the legs parts for the runner currently selected in the inventory; without an inventory
 * the list is empty.
 */
#include "store_screens/custom/gui_pant_custom.h"

namespace ZK::UI {

Store::TovoInventory::PartList GUIPantCustom::GetProducts() const {
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    return inventory ? inventory->GetCharacterCustomizationLegsProduct(inventory->selectedCharacter()) : Store::TovoInventory::PartList{};
}

}  // namespace ZK::UI
