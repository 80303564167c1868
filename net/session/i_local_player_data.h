#pragma once

#include <string>
#include <string_view>

#include "engine/core/service_registry.h"
#include "foundation/keys/board_type.h"
#include "foundation/keys/character_type.h"
#include "net/records/network_player_info.h"

// What the session reads of the local player from the inventory, the character presentation
// and the ad layer. The game installs its reader in the world's services; until then
// DefaultLocalPlayerData answers.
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

// Board 0, Ruv, no pickups, the neutral customisation, no country.
class DefaultLocalPlayerData final : public ILocalPlayerData {
public:
    static constexpr std::string_view kNeutralCustomization = "H000C000L000B000";

    BoardType selectedBoard() const override { return BoardType{}; }
    CharacterType selectedCharacter() const override { return CharacterType::Ruv; }
    NetworkPlayerInfo::Pickups equippedPickups() const override { return {}; }
    std::string customizationTemplate(CharacterType) const override { return std::string(kNeutralCustomization); }
    std::string currentCustomization(CharacterType) const override { return std::string(kNeutralCustomization); }
    std::string country(std::string_view fallback) const override { return std::string(fallback); }
};

template <>
struct engine::ServiceDefault<ILocalPlayerData> {
    using type = DefaultLocalPlayerData;
};
