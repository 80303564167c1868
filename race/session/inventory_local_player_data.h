#pragma once

#include <string>
#include <string_view>

#include "net/session/i_local_player_data.h"

// The local player as the session sends it: the selection and the equipped race pickups of the
// world's inventory, the default customisation of the character database's runner template, the
// saved customisation and the ad layer's country. Without an inventory it answers Ruv, board 0
// and no pickups; without a database record the neutral customisation. The game installs one in
// the world's services (app/runner).
class InventoryLocalPlayerData final : public ILocalPlayerData {
public:
    static constexpr std::string_view kNeutralCustomization = "H000C000L000B000";

    BoardType selectedBoard() const override;
    CharacterType selectedCharacter() const override;
    NetworkPlayerInfo::Pickups equippedPickups() const override;
    std::string customizationTemplate(CharacterType character) const override;
    std::string currentCustomization(CharacterType character) const override;
    std::string country(std::string_view fallback) const override;
};
