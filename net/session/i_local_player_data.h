#pragma once

#include <string>
#include <string_view>

#include "foundation/keys/board_type.h"
#include "foundation/keys/character_type.h"
#include "net/records/network_player_info.h"

// What the session reads of the local player from the inventory, the character presentation
// and the ad layer. The game installs its reader in the world's services; without one the
// session cannot make the local player's record (logged).
class ILocalPlayerData {
public:
    virtual ~ILocalPlayerData() = default;

    virtual BoardType selectedBoard() const = 0;
    virtual CharacterType selectedCharacter() const = 0;
    // The three equipped race pickups, each slot re-validated against the stock.
    virtual NetworkPlayerInfo::Pickups equippedPickups() const = 0;
    // The character's default four-part customisation string, from the character database.
    virtual std::string customizationTemplate(CharacterType character) const = 0;
    // The character's current customisation settings.
    virtual std::string currentCustomization(CharacterType character) const = 0;
    // The device's country code as the ad layer reports it, or `fallback`.
    virtual std::string country(std::string_view fallback) const = 0;
};
