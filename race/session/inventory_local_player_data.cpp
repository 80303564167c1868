/*
 * Answers the session's questions about the local player by asking the inventory, the character
 * database, the saved preferences and the ad layer at the moment of the call. Nothing is cached,
 * so a changed selection shows in the next answer. The inventory, database and ad layer are
 * checked for null on each call, and a fallback stands in for a missing one.
 */
#include "race/session/inventory_local_player_data.h"

#include "character/customization/character_customization.h"
#include "engine/core/game_object.h"
#include "economy/inventory/tovo_inventory.h"
#include "foundation/data/character_data_base.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/runner/zorvik_character.h"
#include "services/ads/kx_ads.h"

namespace {

// The customisation's save key: the character's name and "Customization".
std::string SavedCustomizationKey(const CharacterType character) {
    // A character named "X" is saved under "XCustomization"; a new spelling of either part would
    // lose sight of the saved look.
    return std::string(CharacterTypeName(character)) + "Customization";
}

}  // namespace

BoardType InventoryLocalPlayerData::selectedBoard() const {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    return inventory ? inventory->selectedBoard() : BoardType{};
}

CharacterType InventoryLocalPlayerData::selectedCharacter() const {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    return inventory ? inventory->selectedCharacter() : CharacterType::Ruv;
}

NetworkPlayerInfo::Pickups InventoryLocalPlayerData::equippedPickups() const {
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    if (!inventory) return {};
    const auto& slots = inventory->equippedMultiplayerConsumables();
    NetworkPlayerInfo::Pickups pickups{};
    // Stops at the shorter of the two lists: with three places and two slots the third place keeps
    // its value-initialised kind, and slots beyond the last place are left out.
    for (std::size_t i = 0; i < pickups.size() && i < slots.size(); ++i) pickups[i] = slots[i];
    return pickups;
}

std::string InventoryLocalPlayerData::customizationTemplate(const CharacterType character) const {
    Tovo::DAO::CharacterDataBase* const database = Tovo::DAO::CharacterDataBase::Instance();
    const ZorvikCharacter* const runner =
        database ? database->GetZorvikCharacterById<ZorvikCharacter>(static_cast<int>(character)) : nullptr;
    // A template is never awoken, so its rig handles are unset: look the component up.
    const ZK::CharacterCustomization* const customization =
        runner ? runner->gameObject().GetComponentInChildren<ZK::CharacterCustomization>(true) : nullptr;
    if (!customization) return std::string(kNeutralCustomization);
    return customization->customizationTemplate();
}

std::string InventoryLocalPlayerData::currentCustomization(const CharacterType character) const {
    // The template is worked out before the preferences are read, since it is passed as the
    // default, so the database lookup runs even when a saved look exists.
    return FilePlayerPrefs::GetString(SavedCustomizationKey(character), customizationTemplate(character));
}

std::string InventoryLocalPlayerData::country(const std::string_view fallback) const {
    KxLib::KxAds* const ads = KxLib::KxAds::instance();
    return ads ? ads->GetCountry(fallback) : std::string(fallback);
}
